#pragma once

#include <type_traits>
#include <typeinfo>

#include "hostlink/AW_Link.h"
#include "platform/rtl/Strings.h"

namespace AW {

struct CLinkBlock;

/// The qualified name of a type, such as "AW::CScript".
AnsiString GetTypeName(const std::type_info& type);

struct CRegisteredClass {
    AnsiString TypeName;
    TFactory Factory;
};

/// The classes that the host may create. They queue up while the module loads, and go to the host once.
class CRegisteredClasses {
public:
    static void Add(const char* typeName, TFactory factory);
    /// Offers the classes in the order of their `Add` and ends the queue. Without a queue it fails a precondition.
    static void ReportToHost(CLinkBlock* block);
};

/// A new `T` over the handle: `T(handle, ELinkMode::Link)` where there is such a constructor, else `T(handle)`.
template <class T>
void* NewLinkedObject(THandle handle) {
    if constexpr (std::is_constructible_v<T, THandle, ELinkMode>) {
        return new T(handle, ELinkMode::Link);
    } else {
        return new T(handle);
    }
}

/// Queues `T` under its type name. The host takes the object for its link class, so that must be its first base.
///
///     const bool registered = AW::RegisterClass<CSafetyTester>();
template <class T>
bool RegisterClass(TFactory factory = &NewLinkedObject<T>) {
    CRegisteredClasses::Add(GetTypeName(typeid(T)).c_str(), factory);
    return true;
}

/// Describes one module class. Descriptors are static objects, and stay in their list until the module is unloaded.
class AMetaModule {
public:
    AMetaModule(const AMetaModule&) = delete;
    AMetaModule& operator=(const AMetaModule&) = delete;

    /// Asks every descriptor, the one constructed last first.
    static void CreateModules();
    virtual void CreateModule() = 0;

protected:
    AMetaModule();
    ~AMetaModule() = default;

private:
    AMetaModule* next_;
};

/// Offers `Module` to the host, and makes one at the first initialisation unless the host has. The host owns it.
template <class Module>
class GMetaModule : public AMetaModule {
public:
    GMetaModule() { RegisterClass<Module>(&Make); }

    void CreateModule() override {
        if (!made_) {
            Make(nullptr);
        }
    }

private:
    static void* Make(THandle handle) {
        made_ = true;
        return NewLinkedObject<Module>(handle);
    }

    static inline bool made_ = false;
};

}  // namespace AW
