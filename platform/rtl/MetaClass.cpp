#include "platform/rtl/MetaClass.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

const char16_t* WithoutScope(const char16_t* name) {
    // npos + 1 is 0.
    return name + (std::u16string_view(name).rfind(u':') + 1);
}

template <class Info>
const Info* FindByName(const std::vector<Info>& infos, const UnicodeString& name) {
    const auto found = std::ranges::find_if(infos, [&](const Info& info) { return SameText(info.Name, name); });
    return found == infos.end() ? nullptr : &*found;
}

std::vector<TClass>& RegisteredClasses() {
    static std::vector<TClass> classes;
    return classes;
}

}  // namespace

TMetaClass::TMetaClass(const char16_t* name, TClass parent, Factory factory, std::initializer_list<Member> members)
    : name_(WithoutScope(name)), parent_(parent), factory_(factory) {
    for (const Member& member : members) {
        if (member.property.Name) {
            properties_.push_back(member.property);
        } else if (member.method.Name) {
            methods_.push_back(member.method);
        } else {
            fields_.push_back(member.field);
        }
    }
}

bool TMetaClass::InheritsFrom(TClass ancestor) const {
    return this == ancestor || (parent_ && parent_->InheritsFrom(ancestor));
}

TObject* TMetaClass::Create(TComponent* owner) const {
    if (!factory_) {
        throw EInvalidOperation(u"Cannot create an object of class " + ClassName());
    }
    return factory_(owner);
}

void* TMetaClass::MethodAddress(const UnicodeString& name) const {
    if (const TMethodInfo* method = FindByName(methods_, name)) {
        return method->Code;
    }
    return parent_ ? parent_->MethodAddress(name) : nullptr;
}

const TFieldInfo* TMetaClass::FindField(const UnicodeString& name) const {
    const TFieldInfo* field = FindByName(fields_, name);
    return field || !parent_ ? field : parent_->FindField(name);
}

void RegisterClass(TClass metaClass) {
    UnRegisterClass(metaClass);
    RegisteredClasses().push_back(metaClass);
}

void UnRegisterClass(TClass metaClass) {
    std::erase(RegisteredClasses(), metaClass);
}

TClass GetClass(const UnicodeString& name) {
    const auto& classes = RegisteredClasses();
    const auto found = std::ranges::find_if(classes, [&](TClass each) { return SameText(each->ClassName(), name); });
    return found == classes.end() ? nullptr : *found;
}

TMethod platform::BindPublished(TObject* object, const void* code, const std::type_info& eventType) {
    for (TClass metaClass = object->ClassType(); metaClass; metaClass = metaClass->ClassParent()) {
        for (const TMethodInfo& method : metaClass->getMethods()) {
            if (method.Code == code && *method.EventType == eventType) {
                return {method.Code, method.DataOf(object)};
            }
        }
    }
    throw EPropertyError(u"A " + object->ClassName() + u" has no such method that fits the event");
}

void platform::ThrowWrongClass(const TObject* object, TClass needed) {
    throw EPropertyError(u"A " + object->ClassName() + u" is no " + needed->ClassName());
}
