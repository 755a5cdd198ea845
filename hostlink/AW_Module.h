#pragma once

#include <cstdint>

#include "hostlink/AW_Link.h"
#include "platform/rtl/Strings.h"

namespace BTL {
class CInStream;
class COutStream;
}  // namespace BTL

namespace AW {

class ADetectionHandler;

/// An add-in object that the host can write to a stream and read back.
class AObject : public ALink {
public:
    virtual ~AObject();

    virtual void Write(BTL::COutStream&) {}
    virtual void Read(BTL::CInStream&) {}

    /// The host's number for the object's most derived class.
    std::int32_t GetAddInCID() const;

protected:
    AObject() = default;
};

/// A plug-in unit in the host's list of modules. It is made through a `GMetaModule`, and the host owns it.
class AModule : public AObject {
public:
    virtual void UserCancel() {}
    virtual UnicodeString GetCaption() = 0;
    virtual UnicodeString GetVersionText() = 0;
    virtual void Init() {}
    /// Announces the module's test functions: after `Init`, and again whenever the host asks.
    virtual void AddFunctions() {}
    virtual bool HasHelp() { return false; }
    virtual void ExecuteHelp(THostValue /*context*/) {}
    virtual bool HasOptionsDialog() { return false; }
    virtual bool ReservedQuery() { return false; }
    virtual void ExecuteOptionsDialog() {}
    virtual void ReservedAction() {}
};

/// A module that can detect devices.
class AM_Device : public AModule {
public:
    AM_Device(THandle handle, ELinkMode mode);

    /// True when a device was found. The handler is valid only during the call.
    virtual bool DetectDevices(ADetectionHandler& handler) = 0;
};

}  // namespace AW
