#pragma once

#include "hostlink/AW_RO_Record.h"

namespace XQRO {

[[noreturn]] void ThrowNoRecord();

/// A pointer to one of the host's record objects that offers the operations of `T` on it.
///
/// The host makes its objects in whatever class the database offers, at times a plain `AW::CRoRecord`, so a downcast
/// would be undefined. Instead each `->` lends the object's handle to a temporary `T`.
///
///     XQRO::GRef<XQRO::AwCDevice> device = database.LoadRecord(XQRO::AwCDevice::kClassId, key, fieldNos);
///     if (device) { device->Set_DEV_NO(number); }
template <class T>
class GRef {
    class CLoan;

public:
    GRef(AW::ARoObject* object = nullptr) : object_(object) {}

    /// The host's object, or null.
    operator AW::ARoObject*() const { return object_; }

    /// Raises for null.
    CLoan operator->() const {
        if (!object_) {
            ThrowNoRecord();
        }
        return CLoan(object_->GetHandle());
    }

private:
    AW::ARoObject* object_;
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
