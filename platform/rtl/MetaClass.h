#pragma once

#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/rtl/Event.h"
#include "platform/rtl/TypeInfo.h"

class TComponent;

/// A published method. platform::BindPublished makes an event of it.
struct TMethodInfo {
    const char16_t* Name;
    void* Code;
    const std::type_info* EventType;
    /// The object as the code expects it.
    void* (*DataOf)(TObject* object);
};

/// A published field: a pointer to a component.
struct TFieldInfo {
    const char16_t* Name;
    TClass (*FieldClass)();
    /// Stores a component of the field's class in an object of the class that has the field.
    void (*Assign)(TObject* object, TObject* component);
};

/// Describes one class. It lies in the module that holds the class's code, and lives until that is unloaded.
class TMetaClass : public TObject {
public:
    using Factory = TObject* (*)(TComponent* owner);

    /// One line of DEFINE_CLASS.
    struct Member {
        TPropInfo property{};
        TMethodInfo method{};
        TFieldInfo field{};
    };

    TMetaClass(const char16_t* name, TClass parent, Factory factory, std::initializer_list<Member> members);

    /// Without namespace or enclosing class.
    UnicodeString ClassName() const { return name_; }
    /// Null for TObject.
    TClass ClassParent() const { return parent_; }
    /// Also true for the class itself.
    bool InheritsFrom(TClass ancestor) const;

    /// A new object, as platform::Create makes it. Raises EInvalidOperation when the class has no public constructor
    /// that takes just an owner.
    TObject* Create(TComponent* owner) const;

    /// What this class publishes itself, without its ancestors.
    std::span<const TPropInfo> getProperties() const { return properties_; }
    std::span<const TMethodInfo> getMethods() const { return methods_; }
    std::span<const TFieldInfo> getFields() const { return fields_; }

    /// These search the ancestors too, without regard to case. Null when there is none.
    void* MethodAddress(const UnicodeString& name) const;
    const TFieldInfo* FindField(const UnicodeString& name) const;

private:
    const char16_t* name_;
    TClass parent_;
    Factory factory_;
    std::vector<TPropInfo> properties_;
    std::vector<TMethodInfo> methods_;
    std::vector<TFieldInfo> fields_;
};

/// The classes that GetClass finds. A class leaves the registry with UnRegisterClass before its module is unloaded.
void RegisterClass(TClass metaClass);
void UnRegisterClass(TClass metaClass);
/// Without regard to case; null when there is none.
TClass GetClass(const UnicodeString& name);

/// Defines the metaclass that DECLARE_CLASS announced, with what the class publishes:
///
///     DEFINE_CLASS(TMyForm, TForm, PROPERTY(Limit), FIELD(fBtn_Ok), METHOD(OkClick))
#define DEFINE_CLASS(Type, Parent, ...)                                                                            \
    TClass Type::Class() {                                                                                         \
        using Self = Type;                                                                                         \
        static_assert(std::is_base_of_v<Parent, Self>);                                                            \
        static const TMetaClass metaClass(u"" #Type, Parent::Class(), platform::FactoryOf<Self>(), {__VA_ARGS__}); \
        return &metaClass;                                                                                         \
    }

/// A property with the accessors getName and setName.
#define PROPERTY(Name) platform::PublishProperty<Self, &Self::get##Name, &Self::set##Name>(u"" #Name)
/// A property with only getName, such as an object that is changed in place.
#define READONLY_PROPERTY(Name) platform::PublishProperty<Self, &Self::get##Name, nullptr>(u"" #Name)
/// A property with accessors of other names.
#define PROPERTY_BY(Name, Getter, Setter) platform::PublishProperty<Self, &Self::Getter, &Self::Setter>(u"" #Name)
/// A property with the accessors getName and setName that shows another property in another form, so that it is not
/// stored (TPropInfo::Stored).
#define VIEW_PROPERTY(Name) platform::Unstored(PROPERTY(Name))
/// A property that is a plain data member.
#define MEMBER_PROPERTY(Name) platform::PublishProperty<Self, &Self::Name, &Self::Name>(u"" #Name)
#define METHOD(Name) platform::PublishMethod<&Self::Name>(u"" #Name)
#define FIELD(Name) platform::PublishField<Self, &Self::Name>(u"" #Name)

namespace platform {

/// Binds the method at this address (TMetaClass::MethodAddress) to the object. Raises EPropertyError unless the
/// object's class publishes the method, with the signature of this TEvent type.
TMethod BindPublished(TObject* object, const void* code, const std::type_info& eventType);

template <class T>
constexpr TMetaClass::Factory FactoryOf() {
    if constexpr (std::is_constructible_v<T, TComponent*>) {
        return [](TComponent* owner) -> TObject* { return Create<T>(owner); };
    } else {
        return nullptr;
    }
}

/// Raises the EPropertyError for an object that is not of the class that a property or field needs.
[[noreturn]] void ThrowWrongClass(const TObject* object, TClass needed);

template <class T>
T* CheckedCast(TObject* object) {
    T* typed = dynamic_cast<T*>(object);
    if (object && !typed) {
        ThrowWrongClass(object, T::Class());
    }
    return typed;
}

/// How values of a type are described, and the form (Carrier) in which they pass through TPropInfo.
template <class T>
struct PropertyType;

template <class T, class CarrierType>
struct CastPropertyType {
    using Carrier = CarrierType;
    static Carrier Pack(const T& value) { return static_cast<Carrier>(value); }
    static T Unpack(const Carrier& value) { return static_cast<T>(value); }
};

template <std::integral T>
struct PropertyType<T> : CastPropertyType<T, std::int64_t> {
    static constexpr TTypeInfo kInfo = std::same_as<T, bool>       ? TTypeInfo{tkEnumeration, u"Boolean", u"False,True"}
                                       : std::same_as<T, char>     ? TTypeInfo{tkChar, u"AnsiChar"}
                                       : std::same_as<T, char16_t> ? TTypeInfo{tkWChar, u"Char"}
                                       : sizeof(T) == 8            ? TTypeInfo{tkInt64, u"Int64"}
                                                                   : TTypeInfo{tkInteger, u"Integer"};
};

template <class T>
requires std::is_enum_v<T>
struct PropertyType<T> : CastPropertyType<T, std::int64_t> {
    static constexpr TTypeInfo kInfo = DescribeType(T{});
};

template <std::floating_point T>
struct PropertyType<T> : CastPropertyType<T, double> {
    static constexpr TTypeInfo kInfo =
        std::same_as<T, float> ? TTypeInfo{tkFloat, u"Single", u"", ftSingle} : TTypeInfo{tkFloat, u"Double"};
};

template <class Char>
struct PropertyType<TBasicString<Char>> : CastPropertyType<TBasicString<Char>, UnicodeString> {
    static constexpr TTypeInfo kInfo =
        sizeof(Char) == 1 ? TTypeInfo{tkLString, u"AnsiString"} : TTypeInfo{tkUString, u"UnicodeString"};
};

template <std::same_as<Variant> T>
struct PropertyType<T> : CastPropertyType<T, T> {
    static constexpr TTypeInfo kInfo{tkVariant, u"Variant"};
};

template <class Enum>
struct PropertyType<TSet<Enum>> {
    using Carrier = std::int64_t;
    static constexpr TTypeInfo kInfo{tkSet, u"", DescribeType(Enum{}).ValueNames};
    static Carrier Pack(TSet<Enum> value) { return value.ToBits(); }
    static TSet<Enum> Unpack(Carrier value) { return TSet<Enum>::FromBits(static_cast<std::uint32_t>(value)); }
};

template <class T>
struct PropertyType<T*> {
    using Carrier = TObject*;
    static constexpr TTypeInfo kInfo{.Kind = tkClass, .Class = &T::Class};
    static Carrier Pack(T* value) { return value; }
    static T* Unpack(Carrier value) { return CheckedCast<T>(value); }
};

template <class Signature>
struct PropertyType<TEvent<Signature>> {
    using Carrier = TMethod;
    static constexpr TTypeInfo kInfo{.Kind = tkMethod, .EventType = &typeid(TEvent<Signature>)};
    static Carrier Pack(TEvent<Signature> value) {
        return {reinterpret_cast<void*>(value.getThunk()), value.getObject()};
    }
    static TEvent<Signature> Unpack(Carrier value) {
        return {value.Data, reinterpret_cast<typename TEvent<Signature>::Thunk>(value.Code)};
    }
};

template <auto Getter, class Self>
auto ReadMember(Self* self) {
    if constexpr (std::is_member_object_pointer_v<decltype(Getter)>) {
        return self->*Getter;
    } else {
        return (self->*Getter)();
    }
}

template <class Self, auto Getter, auto Setter>
TMetaClass::Member PublishProperty(const char16_t* name) {
    using Type = PropertyType<decltype(ReadMember<Getter, Self>(nullptr))>;
    using Carrier = typename Type::Carrier;

    TPropInfo property{name, Type::kInfo, nullptr, nullptr};
    property.read = [](TObject* object, void* value) {
        *static_cast<Carrier*>(value) = Type::Pack(ReadMember<Getter>(CheckedCast<Self>(object)));
    };
    if constexpr (!std::is_null_pointer_v<decltype(Setter)>) {
        property.write = [](TObject* object, const void* value) {
            auto unpacked = Type::Unpack(*static_cast<const Carrier*>(value));
            if constexpr (std::is_member_object_pointer_v<decltype(Setter)>) {
                CheckedCast<Self>(object)->*Setter = unpacked;
            } else {
                (CheckedCast<Self>(object)->*Setter)(unpacked);
            }
        };
    }
    return {.property = property};
}

inline TMetaClass::Member Unstored(TMetaClass::Member member) {
    member.property.Stored = false;
    return member;
}

template <auto Method>
TMetaClass::Member PublishMethod(const char16_t* name) {
    using Bound = BoundMethod<Method>;
    const auto dataOf = [](TObject* object) -> void* { return dynamic_cast<typename Bound::Class*>(object); };
    return {.method = {name, reinterpret_cast<void*>(&Bound::Call), &typeid(typename Bound::Event), dataOf}};
}

template <class Self, auto Field>
TMetaClass::Member PublishField(const char16_t* name) {
    using Component = std::remove_pointer_t<decltype(ReadMember<Field, Self>(nullptr))>;
    const auto assign = [](TObject* object, TObject* component) {
        CheckedCast<Self>(object)->*Field = CheckedCast<Component>(component);
    };
    return {.field = {name, &Component::Class, assign}};
}

}  // namespace platform
