#pragma once

#include <utility>

#include "platform/rtl/Memory.h"
#include "platform/rtl/Strings.h"

class TMetaClass;
using TClass = const TMetaClass*;

/// Gives a class a metaclass of its own: put it into the public section, and DEFINE_CLASS (MetaClass.h) into the
/// unit. A class without one reports that of its nearest ancestor.
#define DECLARE_CLASS()                 \
    TClass ClassType() const override { \
        return Class();                 \
    }                                   \
    static TClass Class()

/// The root of the platform's classes. Objects have an identity, and are not copied.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    static void* operator new(std::size_t size) { return GetMem(size); }
    static void operator delete(void* storage) { FreeMem(storage); }

    static TClass Class();
    virtual TClass ClassType() const { return Class(); }
    UnicodeString ClassName() const;
    bool InheritsFrom(TClass ancestor) const;

    /// Run by the factories (platform::Create, TMetaClass::Create) once the object is whole; a bare `new` does not.
    virtual void AfterConstruction() {}
};

/// An object that can take over the contents of another.
class TPersistent : public TObject {
public:
    DECLARE_CLASS();

    /// Raises EConvertError for a source of a kind that the class does not know.
    virtual void Assign(const TPersistent* source);
};

namespace platform {

/// Constructs an object and runs its after-construction steps. The caller, or the owner it was given, frees it.
template <class T, class... Arguments>
T* Create(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    try {
        object->AfterConstruction();
    } catch (...) {
        delete object;
        throw;
    }
    return object;
}

}  // namespace platform
