#pragma once

#include "hostlink/AW_RO_Record.h"

namespace XQRO {

[[noreturn]] void ThrowNoRecord();
[[noreturn]] void ThrowFreedRecord();

/// A pointer to one of the host's record objects that offers the operations of `T` on it.
///
/// The host makes its objects in whatever class the database offers, at times a plain `AW::CRoRecord`, so a downcast
/// would be undefined. Instead each `->` lends the object's handle to a temporary `T`.
///
/// A reference lives no longer than the host's objects: once the host has freed any record object, every reference
/// made before raises when it is used, even one to an object that the add-in made itself. Keep ids, not references,
/// across `CRoDatabase::ClearCaches`.
///
///     XQRO::GRef<XQRO::AwCDevice> device = database.LoadRecord(XQRO::AwCDevice::kClassId, key, fieldNos);
///     if (device) { device->Set_DEV_NO(number); }
template <class T>
class GRef {
    class CLoan;

public:
    GRef(AW::ARoObject* object = nullptr) : object_(object), freedBefore_(AW::ARoObject::GetFreedCount()) {}

    /// The host's object, or null. Raises when the host may have freed it.
    operator AW::ARoObject*() const { return Checked(); }

    /// Raises for null, and when the host may have freed the object.
    CLoan operator->() const {
        if (!object_) {
            ThrowNoRecord();
        }
        return CLoan(Checked()->GetHandle());
    }

private:
    AW::ARoObject* Checked() const {
        if (object_ && freedBefore_ != AW::ARoObject::GetFreedCount()) {
            ThrowFreedRecord();
        }
        return object_;
    }

    AW::ARoObject* object_;
    std::uint64_t freedBefore_;
};

template <class T>
class GRef<T>::CLoan {
public:
    explicit CLoan(AW::THandle handle) : view_(handle, AW::ELinkMode::Adopt) {}
    ~CLoan() { view_.ForgetHandle(); }

    T* operator->() { return &view_; }

private:
    T view_;
};

}  // namespace XQRO
