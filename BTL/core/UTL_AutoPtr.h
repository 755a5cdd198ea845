#pragma once

#include <utility>

namespace UTL {

/// The base of objects that several GAutoPtr share. The count is not atomic.
class AAutoObj {
public:
    AAutoObj() = default;
    /// A copy has owners of its own, so the count is neither copied nor assigned.
    AAutoObj(const AAutoObj&) {}
    AAutoObj& operator=(const AAutoObj&) { return *this; }
    /// Reports an object that is still held. A destructor cannot throw, so destruction goes on after either answer.
    virtual ~AAutoObj();

    void Retain() { ++refCount_; }
    /// Deletes the object when the count goes from 1 to 0.
    void Release();
    int getRefCount() const { return refCount_; }

private:
    int refCount_ = 0;
};

/// The mix-in form: a class that inherits it several times still has one count.
class MAutoObj : public virtual AAutoObj {};

/// Reports the use of an empty GAutoPtr, and throws XAssert whatever the answer.
[[noreturn]] void ThrowNullPointerAccess();

/// Shares the ownership of an AAutoObj.
template <class T>
class GAutoPtr {
public:
    GAutoPtr() = default;
    GAutoPtr(T* object) { Assign(object); }
    GAutoPtr(const GAutoPtr& other) { Assign(other.object_); }
    ~GAutoPtr() { Assign(nullptr); }

    GAutoPtr& operator=(T* object) {
        Assign(object);
        return *this;
    }
    GAutoPtr& operator=(const GAutoPtr& other) { return *this = other.object_; }

    void Assign(T* object) {
        // The new object is retained first, because the old one may be its last owner.
        if (object) {
            object->Retain();
        }
        if (T* old = std::exchange(object_, object)) {
            old->Release();
        }
    }

    T* get() const { return object_; }
    T* operator->() const {
        if (!object_) {
            ThrowNullPointerAccess();
        }
        return object_;
    }

private:
    T* object_ = nullptr;
};

}  // namespace UTL
