#pragma once

// The types of published properties, and access to such properties. MetaClass.h publishes them.

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/rtl/Object.h"
#include "platform/rtl/Set.h"

class Variant;

enum TTypeKind {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkVariant,
    tkInt64,
    tkUString,
};
using TTypeKinds = TSet<TTypeKind>;

enum TFloatType { ftSingle, ftDouble };

struct TTypeInfo {
    TTypeKind Kind = tkUnknown;
    /// Empty for sets, events and classes; TypeName gives that of a class.
    const char16_t* Name = u"";
    /// Of an enumeration, or of a set's elements: the names of the values from 0 on, as comma text.
    const char16_t* ValueNames = u"";
    TFloatType FloatType = ftDouble;
    TClass (*Class)() = nullptr;
    /// Of an event: its TEvent type.
    const std::type_info* EventType = nullptr;

    UnicodeString TypeName() const;
};

/// Lets properties of an enumeration be published. It stands beside the enumeration and lists the values from 0 on.
#define ENUM_NAMES(Type, ...)                                 \
    [[maybe_unused]] constexpr TTypeInfo DescribeType(Type) { \
        return {tkEnumeration, u"" #Type, u"" #__VA_ARGS__};  \
    }

/// Declares an enumeration of one byte together with its names.
#define PUBLISHED_ENUM(Type, ...)             \
    enum Type : std::uint8_t { __VA_ARGS__ }; \
    ENUM_NAMES(Type, __VA_ARGS__)             \
    static_assert(true)

/// An event of any signature.
struct TMethod {
    void* Code = nullptr;
    void* Data = nullptr;

    bool operator==(const TMethod&) const = default;
};

struct TPropInfo {
    const char16_t* Name;
    TTypeInfo PropType;
    /// For the functions below. `value` points to the type that they use for the property's kind.
    void (*read)(TObject* object, void* value);
    void (*write)(TObject* object, const void* value);  ///< Null for a read-only property.
    /// False for a property that only shows another one in another form: whatever stores an object's properties
    /// passes it over, so that reading them back does not overwrite the one it shows.
    bool Stored = true;
};

/// Without regard to case; null when the class and its ancestors publish no such property.
const TPropInfo* GetPropInfo(TClass metaClass, const UnicodeString& name);
/// The ancestors' first, each class's in the order of their declaration.
std::vector<const TPropInfo*> GetPropList(TClass metaClass);

/// Empty for a value without a name.
UnicodeString GetEnumName(const TTypeInfo& type, int value);
/// Without regard to case; -1 for an unknown name.
int GetEnumValue(const TTypeInfo& type, const UnicodeString& name);

// These raise EPropertyError for a property of another kind, for an object whose class lacks the property, and for
// writing a read-only property.

/// Integers, characters, enumerations, and sets as their bits. A value that an enumeration lacks raises too.
std::int64_t GetOrdProp(TObject* object, const TPropInfo* property);
void SetOrdProp(TObject* object, const TPropInfo* property, std::int64_t value);
double GetFloatProp(TObject* object, const TPropInfo* property);
void SetFloatProp(TObject* object, const TPropInfo* property, double value);
UnicodeString GetStrProp(TObject* object, const TPropInfo* property);
void SetStrProp(TObject* object, const TPropInfo* property, const UnicodeString& value);
TObject* GetObjectProp(TObject* object, const TPropInfo* property);
void SetObjectProp(TObject* object, const TPropInfo* property, TObject* value);
/// The caller answers for the method's signature.
TMethod GetMethodProp(TObject* object, const TPropInfo* property);
void SetMethodProp(TObject* object, const TPropInfo* property, const TMethod& value);
Variant GetVariantProp(TObject* object, const TPropInfo* property);
