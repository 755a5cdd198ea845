#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Strings.h"
#include "platform/rtl/Variant.h"

namespace BTL {
class COutStream;
}

namespace UTL {

class AVariantImp;
class CSimpleString;
class CVariants;

enum class EVariantDataType : std::int32_t { Null, Bool, Int, Int64, Double, DateTime, AString, WString, Variants };

/// A zero-terminated heap array and its length. The empty text has no array.
template <class Char>
struct GVariantText {
    Char* Chars;
    std::int32_t Length;

    /// The caller frees the array.
    static GVariantText Copy(const Char* chars, std::int32_t length) {
        if (length <= 0) {
            return {};
        }
        Char* copy = new Char[length + 1]();
        return {std::char_traits<Char>::copy(copy, chars, length), length};
    }
};

union UVariantData {
    GVariantText<char> AString;  // The largest member comes first, so that {} zeroes all of them.
    GVariantText<char16_t> WString;
    bool Bool;
    std::int32_t Int;
    std::int64_t Int64;
    double Double;
    double DateTime;
    CVariants* Variants;
};

/// A value of one of nine types, with conversions between them. Copies are deep.
///
/// The host reads these in place. A value holds its type as a number, never a pointer into the module that made it, so
/// host and add-in can use and destroy each other's values, even after the add-in is unloaded.
class CVariant {
public:
    /// Null.
    CVariant() = default;
    CVariant(bool value) : data_{.Bool = value}, type_(EVariantDataType::Bool) {}
    CVariant(std::int32_t value) : data_{.Int = value}, type_(EVariantDataType::Int) {}
    CVariant(std::int64_t value) : data_{.Int64 = value}, type_(EVariantDataType::Int64) {}
    CVariant(long long value) : CVariant(static_cast<std::int64_t>(value)) {}
    CVariant(double value) : data_{.Double = value}, type_(EVariantDataType::Double) {}
    CVariant(TDateTime value) : data_{.DateTime = static_cast<double>(value)}, type_(EVariantDataType::DateTime) {}
    /// A null pointer gives Null.
    CVariant(const char* text);
    CVariant(const char16_t* text);
    CVariant(const CSimpleString& text);
    CVariant(const AnsiString& text);
    CVariant(const UnicodeString& text);
    /// Throws EVariantError for the 8-bit and the unsigned integer types.
    CVariant(const Variant& value);
    CVariant(const CVariant& other);
    CVariant(CVariant&& other) noexcept;
    ~CVariant() { Clear(); }

    /// Takes whatever a constructor takes, even an element of the own array.
    CVariant& operator=(CVariant other) noexcept;
    /// A variant of an unsupported type throws and leaves Null, never the former value.
    template <std::same_as<Variant> Source>
    CVariant& operator=(const Source& value) {
        Clear();
        AssignVariant(value);
        return *this;
    }

    EVariantDataType Type() const { return type_; }
    /// The behaviour that all values of a type share.
    static const AVariantImp* GetImp(EVariantDataType type);
    /// Makes the value Null.
    void Clear();
    /// Converts in place; Variants wraps the value in an array. A conversion that throws leaves the value as it was.
    void ChangeType(EVariantDataType type);
    /// True for a number, a date, Null and a text that reads as a number.
    bool IsDouble() const;

    // Arrays

    /// Makes the value an empty array unless it is an array already.
    void CreateArray();
    void AddItem(CVariant item);
    void SetItems(const int* values, int count);
    void SetItems(const double* values, int count);
    void SetItems(const Variant& values);
    /// 0 for a value that is no array.
    int GetCount() const;
    /// These throw EVariantError for a value that is no array. A bad index is reported; after a No it reads Null and
    /// changes nothing.
    const CVariant& GetItem(int index) const;
    void SetItem(int index, const CVariant& item);

    // Conversions. Null converts to zero and the empty text, an array of one element as that element (but not to a
    // date); fractions are cut off, and Int takes the low 32 bits. A number beyond 64 bits is no integer.

    /// These return false, and leave the result alone, for a value that does not convert.
    bool ToValue(bool& result) const;
    bool ToValue(std::int32_t& result) const;
    bool ToValue(std::int64_t& result) const;
    bool ToValue(double& result) const;
    bool ToValue(TDateTime& result) const;
    bool ToValue(CSimpleString& result) const;
    bool ToValue(AnsiString& result) const;
    bool ToValue(UnicodeString& result) const;

    /// These throw EVariantError for a value that does not convert.
    bool ToBool() const;
    std::int32_t ToInt() const;
    std::int64_t ToInt64() const;
    double ToDouble() const;
    TDateTime ToDateTime() const;
    AnsiString ToAString() const;
    UnicodeString ToWString() const;
    UnicodeString ToString() const;
    Variant ToVariant() const;
    operator AnsiString() const { return ToAString(); }
    operator UnicodeString() const { return ToWString(); }
    operator Variant() const { return ToVariant(); }

    bool ToBoolDef(bool def) const { return ValueOr(def); }
    std::int32_t ToIntDef(std::int32_t def) const { return ValueOr(def); }
    std::int64_t ToInt64Def(std::int64_t def) const { return ValueOr(def); }
    double ToDoubleDef(double def) const { return ValueOr(def); }
    TDateTime ToDateTimeDef(TDateTime def) const { return ValueOr(def); }
    AnsiString ToStringDefA(const AnsiString& def) const { return ValueOr(def); }
    UnicodeString ToStringDef(const UnicodeString& def) const { return ValueOr(def); }

    /// NULL, a number, a date, a text in double quotes, or an array in two pairs of brackets.
    void WriteTo(BTL::COutStream& stream) const;

private:
    const AVariantImp& Imp() const { return *GetImp(type_); }
    // These expect a Null value.
    void AssignString(const char* text, int length);
    void AssignString(const char16_t* text, int length);
    void AssignVariant(const Variant& value);

    template <class T>
    T ValueOr(T value) const {
        ToValue(value);
        return value;
    }

    UVariantData data_{};
    EVariantDataType type_ = EVariantDataType::Null;
};

}  // namespace UTL
