/*
 * Finds the published properties of a class by name and reads or writes them through untyped
 * accessors. GetPropInfo and GetPropList walk the chain of parent classes, and their results are
 * handed to the Get and Set functions. These check the property's kind first, because it decides
 * what type of variable the accessor expects behind its pointer. GetPropInfo returns null for an
 * unknown name, and the accessors do not test for that, so callers must.
 */
#include "platform/rtl/TypeInfo.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

namespace {

// Properties of these kinds all travel as std::int64_t, and those of the string kinds below as
// UnicodeString.
constexpr TTypeKinds kOrdinalKinds{tkInteger, tkInt64, tkChar, tkWChar, tkEnumeration, tkSet};
constexpr TTypeKinds kStringKinds{tkLString, tkUString};

[[noreturn]] void Fail(const TPropInfo* property, const UnicodeString& reason) {
    throw EPropertyError(u"Property " + UnicodeString(property->Name) + u" " + reason);
}

void CheckKind(const TPropInfo* property, TTypeKinds kinds) {
    if (!kinds.Contains(property->PropType.Kind)) {
        Fail(property, u"is of another type");
    }
}

template <class Carrier>
Carrier Read(TObject* object, const TPropInfo* property, TTypeKinds kinds) {
    CheckKind(property, kinds);
    Carrier value{};
    // The accessor gets a bare address, so Carrier must be exactly the type used for the checked
    // kinds; the compiler cannot notice a mismatch.
    property->read(object, &value);
    return value;
}

template <class Carrier>
void Write(TObject* object, const TPropInfo* property, TTypeKinds kinds, const Carrier& value) {
    CheckKind(property, kinds);
    if (!property->write) {
        Fail(property, u"is read-only");
    }
    property->write(object, &value);
}

}  // namespace

UnicodeString TTypeInfo::TypeName() const {
    return Class ? Class()->ClassName() : Name;
}

const TPropInfo* GetPropInfo(TClass metaClass, const UnicodeString& name) {
    // Starts at the class itself, so a property that is declared again hides the inherited one.
    for (; metaClass; metaClass = metaClass->ClassParent()) {
        for (const TPropInfo& property : metaClass->getProperties()) {
            if (SameText(property.Name, name)) {
                return &property;
            }
        }
    }
    return nullptr;
}

std::vector<const TPropInfo*> GetPropList(TClass metaClass) {
    if (!metaClass) {
        return {};
    }
    // Ancestors come first. A property declared again takes over the inherited one's place, so
    // each name appears once and the order stays.
    std::vector<const TPropInfo*> list = GetPropList(metaClass->ClassParent());
    for (const TPropInfo& property : metaClass->getProperties()) {
        const auto inherited =
            std::ranges::find_if(list, [&](const TPropInfo* each) { return SameText(each->Name, property.Name); });
        if (inherited == list.end()) {
            list.push_back(&property);
        } else {
            *inherited = &property;
        }
    }
    return list;
}

UnicodeString GetEnumName(const TTypeInfo& type, int value) {
    TStringList names;
    // The place of a name in the list is its value, so the names must cover the values from 0
    // upwards without gaps.
    names.setCommaText(type.ValueNames);
    return value >= 0 && value < names.getCount() ? names.getString(value) : UnicodeString();
}

int GetEnumValue(const TTypeInfo& type, const UnicodeString& name) {
    TStringList names;
    names.setCommaText(type.ValueNames);
    return names.IndexOf(name);
}

std::int64_t GetOrdProp(TObject* object, const TPropInfo* property) {
    return Read<std::int64_t>(object, property, kOrdinalKinds);
}

void SetOrdProp(TObject* object, const TPropInfo* property, std::int64_t value) {
    // The range is tested before the cast, or 4294967296 would wrap to 0 and pass as the first
    // value. Only enumerations are checked against their names.
    if (property->PropType.Kind == tkEnumeration &&
        (!std::in_range<int>(value) || GetEnumName(property->PropType, static_cast<int>(value)).IsEmpty())) {
        Fail(property, u"has no such value");
    }
    Write(object, property, kOrdinalKinds, value);
}

double GetFloatProp(TObject* object, const TPropInfo* property) {
    return Read<double>(object, property, {tkFloat});
}

void SetFloatProp(TObject* object, const TPropInfo* property, double value) {
    Write(object, property, {tkFloat}, value);
}

UnicodeString GetStrProp(TObject* object, const TPropInfo* property) {
    return Read<UnicodeString>(object, property, kStringKinds);
}

void SetStrProp(TObject* object, const TPropInfo* property, const UnicodeString& value) {
    Write(object, property, kStringKinds, value);
}

TObject* GetObjectProp(TObject* object, const TPropInfo* property) {
    return Read<TObject*>(object, property, {tkClass});
}

void SetObjectProp(TObject* object, const TPropInfo* property, TObject* value) {
    // Carrier is deduced from the argument, so the parameter's type settles what the accessor
    // finds at the address.
    Write(object, property, {tkClass}, value);
}

TMethod GetMethodProp(TObject* object, const TPropInfo* property) {
    return Read<TMethod>(object, property, {tkMethod});
}

void SetMethodProp(TObject* object, const TPropInfo* property, const TMethod& value) {
    Write(object, property, {tkMethod}, value);
}

Variant GetVariantProp(TObject* object, const TPropInfo* property) {
    return Read<Variant>(object, property, {tkVariant});
}
