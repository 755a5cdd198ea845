#pragma once

// The functions that the add-in looks up in the host. They work on Host::Get().

#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "hostlink/boundary/HostFunctions.h"
#include "standins/host/Host.h"

namespace host {

/// Null when there is none.
AW::TAnyFunction FindHostFunction(const char* className, const char* methodName);

template <class T>
T& Get(AW::THandle handle) {
    return Host::Get().objects.Get<T>(handle);
}

/// A record, list or definition that has a class.
template <class T>
T& GetBound(AW::THandle handle) {
    T& object = Get<T>(handle);
    if (!object.type) {
        ReportMisuse(u"An object that the host has not handed out was used as a record.");
    }
    return object;
}

/// The host, for a function that takes the link block's context.
Host& HostOf(AW::THandle context);

class FunctionTable {
public:
    template <class Signature>
    void Offer(const AW::GFunction<Signature>& function, std::type_identity_t<Signature*> body) {
        functions_[{function.ClassName, function.MethodName}] = reinterpret_cast<AW::TAnyFunction>(body);
    }

    template <class T>
    void OfferNewLink(const AW::GFunction<AW::THandle(AW::THandle, void*)>& newLink) {
        Offer(newLink,
              [](AW::THandle context, void* wrapper) { return HostOf(context).objects.Add<T>(wrapper).handle; });
    }

    template <class T>
    void OfferDelLink(const AW::GFunction<void(AW::THandle)>& delLink) {
        Offer(delLink, [](AW::THandle handle) { Host::Get().objects.Remove(Get<T>(handle).handle); });
    }

    template <class T>
    void OfferLinks(const AW::GFunction<AW::THandle(AW::THandle, void*)>& newLink,
                    const AW::GFunction<void(AW::THandle)>& delLink) {
        OfferNewLink<T>(newLink);
        OfferDelLink<T>(delLink);
    }

    AW::TAnyFunction Find(const char* className, const char* methodName) const;

private:
    std::map<std::pair<std::string, std::string>, AW::TAnyFunction> functions_;
};

/// The bytes behind one of the add-in's input streams.
struct Stream : Object {
    std::string bytes;
    std::int32_t position = 0;
};

void OfferApplication(FunctionTable& table);
void OfferDatabase(FunctionTable& table);
void OfferRecords(FunctionTable& table);
void OfferCopier(FunctionTable& table);
void OfferTesters(FunctionTable& table);

}  // namespace host
