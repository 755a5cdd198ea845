#pragma once

#include "platform/vcl/Reader.h"

namespace PASO {

/// Reads the form resource of a class (platform/vcl/Reader.h): the RT_RCDATA resource of the class's name, in the
/// module that holds the class.
///
/// Each component is made by the first of these that makes one: the class's published method CreateComponentByDesigner,
/// which has the signature of TCreateComponentEvent; the process-wide event; the platform.
class CReader {
public:
    explicit CReader(TClass cls);
    virtual ~CReader() = default;

    /// Returns the root. Raises EResNotFound, and what TReader raises; the after-read event is then not called.
    TComponent* ReadComponentRes(TComponent* root);

    static void SetCreateComponentEvent(TCreateComponentEvent event) { smCreateComponentByDesigner = event; }
    static void SetAfterReadEvent(TNotifyEvent event) { smAfterReadEvent = event; }
    static void ClearEvents();

    // The hooks of the platform's reader.
    void CreateComponent(TReader* reader, TClass cls, TComponent*& component);
    /// Among the classes of the published fields, then those registered with the platform, then with the base library.
    void FindComponentClass(TReader* reader, const UnicodeString& className, TClass& cls);
    void FindMethod(TReader* reader, const UnicodeString& name, void*& address, bool& error);
    /// Handles nothing. Where a derived class handles the fault that ended the reading, the result is null.
    virtual void Error(TReader* /*reader*/, const UnicodeString& /*message*/, bool& /*handled*/) {}

    static inline TCreateComponentEvent smCreateComponentByDesigner;
    static inline TNotifyEvent smAfterReadEvent;

private:
    TClass class_;
    void* designerMethod_;
    TComponent* root_ = nullptr;
};

}  // namespace PASO
