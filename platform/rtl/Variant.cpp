/*
 * Converts, compares and adds variants that hold single values. Numeric conversions widen the
 * stored value to long double in ToNumber(), after which ToInteger() rounds and checks the range
 * and the other conversions narrow to their own type. Numbers, booleans and dates lie in scalar_,
 * texts and decimals in payload_, and type_ decides which of the two is read, so a change of type_
 * must leave it matching the stored value. Texts reach ToNumber() by way of toString(), while
 * comparison and addition pick the type of their result from the types of both operands.
 */
#include "platform/rtl/Variant.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/private/VariantPayload.h"

// With the 53 digits of a double, the integer 9007199254740993 would come back as
// 9007199254740992.
static_assert(std::numeric_limits<long double>::digits >= 64, "Numbers are converted through long double");

namespace {

constexpr char16_t kTrue[] = u"True";
constexpr char16_t kFalse[] = u"False";
/// More digits of a single would show only its rounding error.
constexpr int kSingleDigits = 7;

constexpr std::pair<TVarType, const char16_t*> kTypeNames[] = {
    {varEmpty, u"Empty"},       {varNull, u"Null"},       {varSmallint, u"SmallInt"}, {varInteger, u"Integer"},
    {varSingle, u"Single"},     {varDouble, u"Double"},   {varCurrency, u"Currency"}, {varDate, u"Date"},
    {varOleStr, u"OleStr"},     {varBoolean, u"Boolean"}, {varVariant, u"Variant"},   {varDecimal, u"Decimal"},
    {varShortInt, u"ShortInt"}, {varByte, u"Byte"},       {varWord, u"Word"},         {varLongWord, u"LongWord"},
    {varInt64, u"Int64"},       {varUInt64, u"UInt64"},   {varString, u"String"},     {varUString, u"UnicodeString"},
};

// Serves the error messages: varArray | varByte gives "Array Byte", and a code that the table
// lacks appears as its number.
UnicodeString TypeName(TVarType type) {
    const UnicodeString prefix = (type & varArray) ? u"Array " : u"";
    for (const auto& [code, name] : kTypeNames) {
        if (code == (type & varTypeMask)) {
            return prefix + name;
        }
    }
    return prefix + IntToStr(type & varTypeMask);
}

[[noreturn]] void ThrowConversionError(const UnicodeString& problem, TVarType from, TVarType to) {
    throw EVariantError(problem + u" variant of type (" + TypeName(from) + u") into type (" + TypeName(to) + u")");
}

[[noreturn]] void ThrowCastError(TVarType from, TVarType to) {
    ThrowConversionError(u"Could not convert", from, to);
}

[[noreturn]] void ThrowOverflow(TVarType from, TVarType to) {
    ThrowConversionError(u"Overflow while converting", from, to);
}

// Both limits convert to long double exactly, so the comparison is exact too. NaN fails it and so
// fits no type.
template <class Integer>
bool Fits(long double number) {
    return number >= std::numeric_limits<Integer>::min() && number <= std::numeric_limits<Integer>::max();
}

// The order matters. A date is tried first, but only when one is wanted, because a text may read
// both as a date and as a number. Integers come before reals, since a double would lose the last
// digits of a long integer.
std::optional<long double> ReadNumber(const UnicodeString& text, TVarType wanted) {
    if (TDateTime date; wanted == varDate && TryStrToDateTime(text, date)) {
        return static_cast<double>(date);
    }
    if (std::int64_t integer = 0; TryStrToInt64(text, integer)) {
        return integer;
    }
    if (double real = 0; TryStrToFloat(text, real)) {
        return real;
    }
    if (SameText(text, kTrue) || SameText(text, kFalse)) {
        return SameText(text, kTrue);
    }
    return std::nullopt;
}

// The 96-bit magnitude divided by a power of ten: Lo64 = 12345 with Scale = 2 gives 123.45.
long double DecimalToNumber(const TDecimal& number) {
    const long double magnitude = std::ldexp(static_cast<long double>(number.Hi32), 64) + number.Lo64;
    return (number.Negative ? -magnitude : magnitude) / std::pow(10.0L, number.Scale);
}

bool IsReal(TVarType code) {
    return code == varSingle || code == varDouble || code == varDate;
}

/// Unassigned sorts before Null, and Null before every value.
int Rank(const Variant& value) {
    return VarIsEmpty(value) ? 0 : VarIsNull(value) ? 1 : 2;
}

}  // namespace

Variant::Variant(const TDecimal& value) : type_(varDecimal), payload_(std::make_shared<Payload>(Payload{value})) {}

Variant::Variant(const UnicodeString& text) : type_(varUString), payload_(std::make_shared<Payload>(Payload{text})) {}

// The payload is the same as for UnicodeString, so only the type has to be corrected afterwards.
Variant::Variant(const AnsiString& text) : Variant(UnicodeString(text)) {
    type_ = varString;
}

Variant::Variant(const char* text) : Variant(AnsiString(text)) {}

Variant::Variant(const char16_t* text) : Variant(UnicodeString(text)) {}

Variant::Variant(Variant&& other) noexcept {
    *this = std::move(other);
}

// A defaulted move would empty the payload but leave the type, and the source would claim to be a
// text without having one. Moving a variant onto itself keeps its value, as each exchange returns
// the old member before the assignment.
Variant& Variant::operator=(Variant&& other) noexcept {
    type_ = std::exchange(other.type_, varEmpty);
    scalar_ = std::exchange(other.scalar_, {});
    payload_ = std::exchange(other.payload_, nullptr);
    return *this;
}

// Null, arrays and texts that do not read match no returning case and end at the throw below the
// switch. An array gets there because type_ still carries its flag.
long double Variant::ToNumber(TVarType wanted) const {
    switch (type_) {
        case varEmpty: return 0;
        case varBoolean:
        case varShortInt:
        case varByte:
        case varSmallint:
        case varWord:
        case varInteger:
        case varLongWord:
        case varInt64: return scalar_.integer;
        // The constructor stored the bits as a signed number. Without the cast, the largest value
        // would read as -1.
        case varUInt64: return static_cast<std::uint64_t>(scalar_.integer);
        case varSingle:
        case varDouble:
        case varDate: return scalar_.real;
        case varCurrency: return static_cast<long double>(scalar_.integer) / Currency::kScale;
        case varDecimal: return DecimalToNumber(std::get<TDecimal>(payload_->value));
        case varOleStr:
        case varString:
        case varUString:
            if (const auto number = ReadNumber(toString(), wanted)) {
                return *number;
            }
    }
    ThrowCastError(type_, wanted);
}

template <class Integer>
Integer Variant::ToInteger() const {
    // The range is checked after rounding: for an 8-bit signed target 127.4 becomes 127 and fits,
    // while 127.5 becomes 128 and overflows. The cast below depends on this check, as it is
    // undefined for a number out of range.
    const long double rounded = std::nearbyint(ToNumber(IntegerType<Integer>()));
    if (!Fits<Integer>(rounded)) {
        ThrowOverflow(getType(), IntegerType<Integer>());
    }
    return static_cast<Integer>(rounded);
}

bool Variant::toBool() const {
    return ToNumber(varBoolean) != 0;
}

std::int32_t Variant::toInt() const {
    return ToInteger<std::int32_t>();
}

std::int64_t Variant::toInt64() const {
    return ToInteger<std::int64_t>();
}

double Variant::toDouble() const {
    return static_cast<double>(ToNumber(varDouble));
}

Currency Variant::toCurrency() const {
    // Handing back the scaled integer avoids a division and a second scaling.
    if (type_ == varCurrency) {
        return Currency::FromScaled(scalar_.integer);
    }
    try {
        return Currency(ToNumber(varCurrency));
    } catch (const EConvertError&) {
        ThrowOverflow(getType(), varCurrency);
    }
}

TDateTime Variant::toDateTime() const {
    return static_cast<double>(ToNumber(varDate));
}

UnicodeString Variant::toString() const {
    // Without this test Null would reach the default case and read as the number in its scalar.
    if (VarIsNull(*this) || VarIsArray(*this)) {
        ThrowCastError(getType(), varUString);
    }
    switch (type_) {
        case varEmpty: return {};
        case varBoolean: return toBool() ? kTrue : kFalse;
        case varUInt64: return UIntToStr(static_cast<std::uint64_t>(scalar_.integer));
        case varSingle: return FloatToStrF(scalar_.real, ffGeneral, kSingleDigits, 0);
        case varDouble: return FloatToStr(scalar_.real);
        case varDate:
            // A value between 0 and 1 has no day part, so 0.5 shows as a time alone. Zero and
            // negative values show as a date and time.
            return scalar_.real > 0 && scalar_.real < 1 ? TimeToStr(scalar_.real) : DateTimeToStr(scalar_.real);
        case varCurrency: return CurrToStr(toCurrency());
        case varDecimal: return DecimalToStr(std::get<TDecimal>(payload_->value));
        case varOleStr:
        case varString:
        case varUString: return std::get<UnicodeString>(payload_->value);
        default: return IntToStr(scalar_.integer);
    }
}

AnsiString Variant::toAnsiString() const {
    return AnsiString(toString());
}

std::partial_ordering operator<=>(const Variant& a, const Variant& b) {
    // Null has to be settled here, because ToNumber() would throw for it.
    if (Rank(a) != Rank(b) || VarIsEmpty(a) || VarIsNull(a)) {
        return Rank(a) <=> Rank(b);
    }
    // As texts "10" sorts before "9", but the text "10" sorts after the number 9.
    if (VarIsStr(a) && VarIsStr(b)) {
        return a.toString() <=> b.toString();
    }
    // Each side is read with the other's type as the wanted one, so that a text compared with a
    // date is read as a date.
    const long double left = a.ToNumber(b.getTypeCode());
    const long double right = b.ToNumber(a.getTypeCode());
    const auto isInexact = [](const Variant& value) { return IsReal(value.getTypeCode()) || VarIsStr(value); };
    // A whole left number skips the narrowing, which keeps large 64-bit integers that differ by
    // one apart.
    if ((isInexact(a) || isInexact(b)) && std::trunc(left) != left) {
        // The double 0.1 is to equal the amount 0.1, which long double holds more closely.
        return static_cast<double>(left) <=> static_cast<double>(right);
    }
    return left <=> right;
}

bool operator==(const Variant& a, const Variant& b) {
    // NaN is unordered, so a variant holding it does not equal even itself.
    return std::is_eq(a <=> b);
}

Variant operator+(const Variant& a, const Variant& b) {
    // Tested before the unassigned case, so Null plus an unassigned value is Null.
    if (VarIsNull(a) || VarIsNull(b)) {
        return Null();
    }
    if (VarIsEmpty(a) || VarIsEmpty(b)) {
        return VarIsEmpty(a) ? b : a;
    }
    if (VarIsStr(a) && VarIsStr(b)) {
        return a.toString() + b.toString();
    }

    // A text beside a number is read as a number: "2" + 3 gives the integer 5.
    const long double sum = a.ToNumber(varDouble) + b.ToNumber(varDouble);
    const auto either = [&](TVarType code) { return a.getTypeCode() == code || b.getTypeCode() == code; };
    if (either(varDate)) {
        return TDateTime(static_cast<double>(sum));
    }
    // A sum too large for Currency falls through to the plain numeric types below.
    if (either(varCurrency) && Fits<std::int64_t>(sum * Currency::kScale)) {
        return Currency(sum);
    }
    // A real operand keeps the result real even when the sum is whole: 1.5 + 1.5 gives the double
    // 3.
    if (either(varSingle) || either(varDouble) || std::trunc(sum) != sum || !Fits<std::int64_t>(sum)) {
        return static_cast<double>(sum);
    }
    // 2147483647 + 1 no longer fits 32 bits and becomes an Int64. An operand of 64 bits keeps that
    // width even for a small sum.
    if (either(varInt64) || either(varUInt64) || !Fits<std::int32_t>(sum)) {
        return static_cast<std::int64_t>(sum);
    }
    return static_cast<std::int32_t>(sum);
}

Variant Null() {
    Variant value;
    value.type_ = varNull;
    return value;
}

bool VarIsStr(const Variant& value) {
    // The array flag is kept in the comparison, so an array of texts does not count as a text.
    const TVarType type = value.getType();
    return type == varOleStr || type == varString || type == varUString;
}

UnicodeString VarToStr(const Variant& value) {
    return VarIsNull(value) ? UnicodeString() : value.toString();
}

Variant VarAsType(const Variant& value, TVarType type) {
    // Elements of a varVariant array come through here, which lets them hold Null and whole arrays
    // unconverted.
    if (type == varVariant || type == value.type_) {
        return value;
    }
    switch (type) {
        case varEmpty: return Unassigned();
        case varNull: return Null();
        case varBoolean: return value.toBool();
        case varShortInt: return value.ToInteger<std::int8_t>();
        case varByte: return value.ToInteger<std::uint8_t>();
        case varSmallint: return value.ToInteger<std::int16_t>();
        case varWord: return value.ToInteger<std::uint16_t>();
        case varInteger: return value.toInt();
        case varLongWord: return value.ToInteger<std::uint32_t>();
        case varInt64: return value.toInt64();
        case varUInt64: return value.ToInteger<std::uint64_t>();
        case varSingle: return static_cast<float>(value.toDouble());
        case varDouble: return value.toDouble();
        case varCurrency: return value.toCurrency();
        case varDate: return value.toDateTime();
        case varString: return value.toAnsiString();
        case varUString:
        case varOleStr: {
            Variant text = value.toString();
            // All text types share one form of payload, so relabelling the variant is enough.
            text.type_ = type;
            return text;
        }
        default: ThrowCastError(value.getType(), type);
    }
}
