#include "BTL/text/BTL_STR_Numbers.h"

#include <algorithm>
#include <cstdlib>

#include "BTL/text/BTL_STR_Replace.h"
#include "BTL/text/BTL_STR_Substrings.h"
#include "BTL/text/BTL_STR_Twins.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

namespace BTL {
namespace {

using Private::CharAt;
using Private::IsDigit;

template <class C>
C Separator() {
    return TBasicString<C>(UnicodeString(FormatSettings.DecimalSeparator))[1];
}

bool StartsWithInteger(const AnsiString& text, bool allowSign) {
    // Each step ends at the terminating zero at the latest.
    const char* next = std::ranges::find_if_not(text, Private::IsSpace<char>);
    return IsDigit(allowSign && Private::IsSign(*next) ? next[1] : *next);
}

template <class C>
TBasicString<C> PrepareFloat(const TBasicString<C>& text) {
    return AdaptDecimalSeparator(text).Trim();
}

bool ReadVersionNos(const UnicodeString& text, std::initializer_list<unsigned*> numbers) {
    for (unsigned* number : numbers) {
        *number = 0;
    }
    UnicodeString rest = text.Trim();
    for (unsigned* number : numbers) {
        const UnicodeString part = ConsumeLeftSubString(rest, u".", true);
        if (part.IsEmpty()) {
            return true;
        }
        if (!StrToUInt(part, *number)) {
            return false;
        }
    }
    return rest.IsEmpty();
}

}  // namespace

template <class C>
TBasicString<C> FormatInt(const TBasicString<C>& format, int value) {
    return FormatInt64(format, value);
}

template <class C>
TBasicString<C> FormatInt64(const TBasicString<C>& format, std::int64_t value) {
    return TBasicString<C>(FormatFloat(format, static_cast<long double>(value)));
}

template <class C>
bool IsInt(const TBasicString<C>& text) {
    return IsIntStrong(text.TrimLeft());
}

template <class C>
bool IsIntStrong(const TBasicString<C>& text) {
    const C first = CharAt(text, 1);
    int value = 0;
    return first != ' ' && first != 'x' && first != 'X' && TryStrToInt(text, value);
}

template <class C>
bool ToInt(const TBasicString<C>& text, std::int64_t& value) {
    const AnsiString bytes(text);
    if (!StartsWithInteger(bytes, true)) {
        return false;
    }
    value = std::strtoll(bytes.c_str(), nullptr, 10);
    return true;
}

template <class C>
bool ToInt(const TBasicString<C>& text, int& value) {
    std::int64_t wide = value;
    const bool read = ToInt(text, wide);
    value = static_cast<int>(std::clamp<std::int64_t>(wide, INT32_MIN, INT32_MAX));
    return read;
}

template <class C>
bool IsIntType(const TBasicString<C>& text) {
    return StartsWithInteger(AnsiString(text), true);
}

template <class C>
bool StrToInt64(const TBasicString<C>& text, std::int64_t& value) {
    return ToInt(text, value);
}

template <class C>
std::int64_t StrToInt64(const TBasicString<C>& text) {
    std::int64_t value = 0;
    if (!ToInt(text, value)) {
        throw EVariantError(u'\'' + UnicodeString(text) + u"' to int64 conversion error");
    }
    return value;
}

template <class C>
std::int64_t StrToInt64Def(const TBasicString<C>& text, std::int64_t def) {
    ToInt(text, def);
    return def;
}

bool StrToUInt64(const UnicodeString& text, std::uint64_t& value) {
    const AnsiString bytes(text);
    if (!StartsWithInteger(bytes, false)) {
        return false;
    }
    value = std::strtoull(bytes.c_str(), nullptr, 10);
    return true;
}

bool StrToUInt(const UnicodeString& text, std::uint32_t& value) {
    std::uint64_t wide = value;
    const bool read = StrToUInt64(text, wide);
    value = static_cast<std::uint32_t>(std::min<std::uint64_t>(wide, UINT32_MAX));
    return read;
}

std::uint64_t StrToUInt64Def(const UnicodeString& text, std::uint64_t def) {
    StrToUInt64(text, def);
    return def;
}

template <class C>
bool HexToInt(const TBasicString<C>& text, int& value) {
    const AnsiString bytes(text.TrimLeft());
    char* end = nullptr;
    const auto number = std::strtoull(bytes.c_str(), &end, 16);
    if (end == bytes.c_str()) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

template <class C>
int HexToInt(const TBasicString<C>& text) {
    int value = 0;
    HexToInt(text, value);
    return value;
}

bool VersionStrToVersionNos(const UnicodeString& text, unsigned& major, unsigned& minor, unsigned& release,
                            unsigned& build) {
    return ReadVersionNos(text, {&major, &minor, &release, &build});
}

bool VersionStrToVersionNos(const UnicodeString& text, unsigned& major, unsigned& minor, unsigned& release) {
    unsigned build = 0;
    return VersionStrToVersionNos(text, major, minor, release, build);
}

UnicodeString FillNumberLeftW(int value, int max) {
    const int width = max > 0 ? IntToStr(max).Length() : 0;
    const UnicodeString digits = FillStringLeft(IntToStr(std::abs(std::int64_t{value})), width, u'0');
    return value < 0 ? u'-' + digits : digits;
}

AnsiString FillNumberLeftA(int value, int max) {
    return AnsiString(FillNumberLeftW(value, max));
}

template <class C>
TBasicString<C> InsertNumber(const TBasicString<C>& text, const GText<C>& placeholder, int value) {
    if (!text.Contains(placeholder)) {
        return text + TBasicString<C>(IntToStr(value));
    }
    // Only the placeholder is a pattern: a '.', ',' or '0' in the text around it is no part of the number.
    return Exchange1stSubStr(text, placeholder,
                             FormatInt(TBasicString<C>::StringOfChar('0', placeholder.Length()), value));
}

template <class C>
TBasicString<C> SetDecimalSeparator(const TBasicString<C>& text, GChar<C> separator) {
    TBasicString<C> result = text;
    if (const int position = text.Pos(text.Pos(C{'.'}) > 0 ? C{'.'} : C{','})) {
        result[position] = separator;
    }
    return result;
}

template <class C>
TBasicString<C> AdaptDecimalSeparator(const TBasicString<C>& text) {
    return SetDecimalSeparator(text, Separator<C>());
}

UnicodeString SetSqlDecimalSeparator(const UnicodeString& text) {
    return Exchange1stSubStr(text, u",", u".");
}

template <class C>
bool IsDouble(const TBasicString<C>& text) {
    double value = 0;
    return ToDouble(text, value);
}

template <class C>
bool ToDouble(const TBasicString<C>& text, double& value) {
    return TryStrToFloat(PrepareFloat<char16_t>(text), value);
}

template <class C>
double ToDouble(const TBasicString<C>& text) {
    return StrToFloat(PrepareFloat<char16_t>(text));
}

template <class C>
double ToDoubleEx(const TBasicString<C>& text) {
    const UnicodeString wide = text;
    return wide.Pos(FormatSettings.TimeSeparator) > 0 ? static_cast<double>(StrToTime(wide.Trim())) : ToDouble(wide);
}

template <class C>
double ToDoubleDef(const TBasicString<C>& text, double def) {
    ToDouble(text, def);
    return def;
}

template <class C>
double ToDoubleDef(const C* text, double def) {
    return ToDoubleDef(TBasicString<C>(text), def);
}

template <class C>
TBasicString<C> TrimFloat(const TBasicString<C>& text) {
    const TBasicString<C> number = PrepareFloat(text);
    const C separator = Separator<C>();
    if (number.Pos(separator) == 0) {
        return number;
    }

    auto digits = number.view();
    const auto exponent = digits.substr(std::min({digits.find('E'), digits.find('e'), digits.size()}));
    while (digits.starts_with('0') && digits[1] != separator) {
        digits.remove_prefix(1);
    }
    while (exponent.empty() && digits.ends_with('0') && digits[digits.size() - 2] != separator) {
        digits.remove_suffix(1);
    }

    TBasicString<C> result(digits);
    if (digits.starts_with(separator)) {
        result = C{'0'} + result;
    }
    if (digits.ends_with(separator)) {
        result += C{'0'};
    }
    return result;
}

template <class C>
int GetPrefix(const TBasicString<C>& text) {
    const C first = CharAt(text.TrimLeft(), 1);
    return IsDigit(first) || first == Separator<C>() ? 0 : first;
}

template <class C>
TBasicString<C> ClearPrefix(const TBasicString<C>& text) {
    const C* start =
        std::ranges::find_if(text, [separator = Separator<C>()](C c) { return IsDigit(c) || c == separator; });
    return {start, static_cast<int>(text.end() - start)};
}

template <class C>
void GetFloatFormat(const TBasicString<C>& text, int& precision, int& digits) {
    const TBasicString<C> number = TrimFloat(text);
    const int separator = number.Pos(Separator<C>());
    precision = number.Length() - (separator > 0 ? 1 : 0);
    digits = separator > 0 ? number.Length() - separator : 0;
}

template <class C>
int GetPrecision(const TBasicString<C>& text) {
    int precision = 0;
    int digits = 0;
    GetFloatFormat(text, precision, digits);
    return precision;
}

template <class C>
int GetDigits(const TBasicString<C>& text) {
    int precision = 0;
    int digits = 0;
    GetFloatFormat(text, precision, digits);
    return digits;
}

UnicodeString GetStringW(const Variant& value) {
    const bool isFloat = value.getType() == varSingle || value.getType() == varDouble;
    return isFloat ? FloatToStr(value.toDouble()) : value.toString();
}

AnsiString GetStringA(const Variant& value) {
    return AnsiString(GetStringW(value));
}

template <class C>
Variant GetVariant(const TBasicString<C>& text) {
    double real = 0;
    std::int64_t integer = 0;
    if (ToDouble(text, real) && !TryStrToInt64(text.Trim(), integer)) {
        return real;
    }
    return ToInt(text, integer) ? Variant(integer) : Variant(text);
}

#define TWINS(C, Text)                                              \
    template Text FormatInt(const Text&, int);                      \
    template Text FormatInt64(const Text&, std::int64_t);           \
    template bool IsInt(const Text&);                               \
    template bool IsIntStrong(const Text&);                         \
    template bool ToInt(const Text&, int&);                         \
    template bool ToInt(const Text&, std::int64_t&);                \
    template bool IsIntType(const Text&);                           \
    template bool StrToInt64(const Text&, std::int64_t&);           \
    template std::int64_t StrToInt64(const Text&);                  \
    template std::int64_t StrToInt64Def(const Text&, std::int64_t); \
    template bool HexToInt(const Text&, int&);                      \
    template int HexToInt(const Text&);                             \
    template Text InsertNumber(const Text&, const Text&, int);      \
    template Text SetDecimalSeparator(const Text&, C);              \
    template Text AdaptDecimalSeparator(const Text&);               \
    template bool IsDouble(const Text&);                            \
    template bool ToDouble(const Text&, double&);                   \
    template double ToDouble(const Text&);                          \
    template double ToDoubleEx(const Text&);                        \
    template double ToDoubleDef(const Text&, double);               \
    template double ToDoubleDef(const C*, double);                  \
    template Text TrimFloat(const Text&);                           \
    template int GetPrefix(const Text&);                            \
    template Text ClearPrefix(const Text&);                         \
    template int GetPrecision(const Text&);                         \
    template Variant GetVariant(const Text&);                       \
    template int GetDigits(const Text&);                            \
    template void GetFloatFormat(const Text&, int&, int&);
BTL_INSTANTIATE_TWINS(TWINS)

}  // namespace BTL
