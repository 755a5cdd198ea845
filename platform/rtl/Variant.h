#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

/// A type code, possibly combined with varArray. Stored texts hold these numbers.
using TVarType = std::uint16_t;

inline constexpr TVarType varEmpty = 0;
inline constexpr TVarType varNull = 1;
inline constexpr TVarType varSmallint = 2;
inline constexpr TVarType varInteger = 3;
inline constexpr TVarType varSingle = 4;
inline constexpr TVarType varDouble = 5;
inline constexpr TVarType varCurrency = 6;
inline constexpr TVarType varDate = 7;
inline constexpr TVarType varOleStr = 8;
inline constexpr TVarType varBoolean = 11;
inline constexpr TVarType varVariant = 12;  ///< Only as the element type of an array.
inline constexpr TVarType varDecimal = 14;
inline constexpr TVarType varShortInt = 16;
inline constexpr TVarType varByte = 17;
inline constexpr TVarType varWord = 18;
inline constexpr TVarType varLongWord = 19;
inline constexpr TVarType varInt64 = 20;
inline constexpr TVarType varUInt64 = 21;
inline constexpr TVarType varString = 256;
inline constexpr TVarType varUString = 258;

inline constexpr TVarType varTypeMask = 0x0FFF;
inline constexpr TVarType varArray = 0x2000;

/// The first and the last index of one dimension. High = Low - 1 is a dimension without elements.
struct TVarArrayBound {
    int Low = 0;
    int High = -1;
};

/// A value whose type is known only at run time. Copies are independent of each other.
///
/// The toX() conversions read an unassigned value as zero or the empty text, a boolean as 0 or 1 and a text in the
/// locale's formats; fractions round to the nearest integer, halves to even. They throw EVariantError for Null, for an
/// array, for a text that does not read and for a number that does not fit.
class Variant {
public:
    /// Unassigned.
    Variant() = default;
    /// The type follows the width and the sign of the argument.
    template <std::integral Integer>
    Variant(Integer value) : type_(IntegerType<Integer>()), scalar_{.integer = static_cast<std::int64_t>(value)} {}
    Variant(float value) : type_(varSingle), scalar_{.real = value} {}
    Variant(double value) : type_(varDouble), scalar_{.real = value} {}
    Variant(Currency value) : type_(varCurrency), scalar_{.integer = value.getScaled()} {}
    Variant(TDateTime value) : type_(varDate), scalar_{.real = static_cast<double>(value)} {}
    Variant(const TDecimal& value);
    Variant(const AnsiString& text);
    Variant(const UnicodeString& text);
    Variant(const char* text);
    Variant(const char16_t* text);

    Variant(const Variant&) = default;
    Variant& operator=(const Variant&) = default;
    /// The source is left unassigned.
    Variant(Variant&& other) noexcept;
    Variant& operator=(Variant&& other) noexcept;

    /// The type with its array flag.
    TVarType getType() const { return type_; }
    /// The type without that flag.
    TVarType getTypeCode() const { return getType() & varTypeMask; }

    bool toBool() const;
    std::int32_t toInt() const;
    std::int64_t toInt64() const;
    double toDouble() const;
    Currency toCurrency() const;
    TDateTime toDateTime() const;
    UnicodeString toString() const;
    AnsiString toAnsiString() const;

    // Arrays. Dimensions count from 1. A value that is no array, and a dimension or an index that the array lacks,
    // throw EVariantError.

    /// 0 for a value that is no array.
    int ArrayDimCount() const;
    int ArrayLowBound(int dimension = 1) const;
    int ArrayHighBound(int dimension = 1) const;
    Variant GetElement(std::initializer_list<int> indices) const;
    Variant GetElement(int index) const { return GetElement({index}); }
    /// Stores the value converted to the array's element type.
    void PutElement(const Variant& value, std::initializer_list<int> indices);
    void PutElement(const Variant& value, int index) { PutElement(value, {index}); }

    /// Unassigned equals only unassigned and Null only Null, and in this order they sort before everything else. Two
    /// texts compare by code unit; anything else compares as a number, or throws EVariantError when it is none.
    friend std::partial_ordering operator<=>(const Variant& a, const Variant& b);
    friend bool operator==(const Variant& a, const Variant& b);
    /// Joins two texts and adds anything else as numbers, in a type that holds the sum. Null makes the sum Null.
    friend Variant operator+(const Variant& a, const Variant& b);

private:
    struct Array;
    struct Payload;
    union Scalar {
        std::int64_t integer;
        double real;
    };

    template <class Integer>
    static constexpr TVarType IntegerType() {
        constexpr bool kSigned = std::signed_integral<Integer>;
        switch (sizeof(Integer)) {
            case 1: return std::same_as<Integer, bool> ? varBoolean : kSigned ? varShortInt : varByte;
            case 2: return kSigned ? varSmallint : varWord;
            case 4: return kSigned ? varInteger : varLongWord;
            default: return kSigned ? varInt64 : varUInt64;
        }
    }

    const Array& getArray() const;
    /// The value in a type that holds every 64-bit integer exactly. The wanted type is named in the error.
    long double ToNumber(TVarType wanted) const;
    template <class Integer>
    Integer ToInteger() const;

    friend Variant Null();
    friend Variant VarAsType(const Variant& value, TVarType type);
    friend Variant VarArrayCreate(std::initializer_list<TVarArrayBound> bounds, TVarType elementType);
    friend Variant VarArrayOfBytes(std::span<const std::uint8_t> bytes);
    friend std::vector<std::uint8_t> VarArrayBytes(const Variant& array);

    TVarType type_ = varEmpty;
    Scalar scalar_{};
    std::shared_ptr<Payload> payload_;  // Shared between copies until one of them is written to.
};

Variant Null();
inline Variant Unassigned() {
    return {};
}

inline bool VarIsEmpty(const Variant& value) {
    return value.getType() == varEmpty;
}
inline bool VarIsNull(const Variant& value) {
    return value.getType() == varNull;
}
inline bool VarIsArray(const Variant& value) {
    return (value.getType() & varArray) != 0;
}
/// A single text of any of the three text types.
bool VarIsStr(const Variant& value);

/// As toString(), but Null gives the empty text.
UnicodeString VarToStr(const Variant& value);
/// The value converted to a scalar type; varVariant keeps its type. Throws EVariantError as the conversions do.
Variant VarAsType(const Variant& value, TVarType type);

/// An array whose elements are unassigned (varVariant), zero or empty. Throws EVariantError for impossible bounds.
Variant VarArrayCreate(std::initializer_list<TVarArrayBound> bounds, TVarType elementType);
/// A one-dimensional varVariant array that counts from 0.
Variant VarArrayOf(std::span<const Variant> values);
Variant VarArrayOf(std::initializer_list<Variant> values);
/// The elements of a one-dimensional array, from its low to its high bound.
std::vector<Variant> VarArrayElements(const Variant& array);
/// A one-dimensional varByte array that counts from 0.
Variant VarArrayOfBytes(std::span<const std::uint8_t> bytes);
/// The elements of a varByte array. Throws EVariantError for any other value.
std::vector<std::uint8_t> VarArrayBytes(const Variant& array);
