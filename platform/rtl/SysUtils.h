#pragma once

#include <cstdint>
#include <span>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

// Locale formats

struct TFormatSettings {
    char16_t DecimalSeparator = u'.';
    char16_t ThousandSeparator = u',';
    char16_t DateSeparator = u'-';
    char16_t TimeSeparator = u':';
    /// Always numeric and with a four-digit year, so that a date written as text reads back the same.
    UnicodeString ShortDateFormat = u"yyyy-MM-dd";
    UnicodeString LongTimeFormat = u"hh:nn:ss";
};

/// The formats that every routine of numbers and dates follows. They start as those of the system's locale.
extern TFormatSettings FormatSettings;

namespace platform {

/// The formats of a locale such as "de_DE". "C" has a decimal point and ISO dates.
TFormatSettings LocaleFormats(const UnicodeString& localeName);

}  // namespace platform

// Text

inline constexpr char16_t sLineBreak[] = u"\r\n";

UnicodeString Trim(const UnicodeString& text);
UnicodeString TrimLeft(const UnicodeString& text);
UnicodeString TrimRight(const UnicodeString& text);

/// These four know the case of 'a' to 'z' only, and order by code unit.
UnicodeString UpperCase(const UnicodeString& text);
UnicodeString LowerCase(const UnicodeString& text);
int CompareText(const UnicodeString& left, const UnicodeString& right);
bool SameText(const UnicodeString& left, const UnicodeString& right);

/// These five know the case of every letter, and order as the user's language does.
UnicodeString AnsiUpperCase(const UnicodeString& text);
UnicodeString AnsiLowerCase(const UnicodeString& text);
int AnsiCompareStr(const UnicodeString& left, const UnicodeString& right);
int AnsiCompareText(const UnicodeString& left, const UnicodeString& right);
bool AnsiSameText(const UnicodeString& left, const UnicodeString& right);

/// Flags of StringReplace, joined with |.
enum TReplaceFlag : unsigned { rfReplaceAll = 1, rfIgnoreCase = 2 };

/// Replaces the first occurrence or, with rfReplaceAll, each. What was put in is not searched again.
UnicodeString StringReplace(const UnicodeString& text, const UnicodeString& pattern, const UnicodeString& replacement,
                            unsigned flags = 0);

/// Fills the specifiers "%[index:][-][width][.length]s" with texts, counted from 0. Without an index a specifier takes
/// the text after the former one's. "%%" is a percent sign. Any other specifier, or a missing text, raises
/// EConvertError.
UnicodeString Format(const UnicodeString& format, std::span<const UnicodeString> texts);

/// The text between two quotes, with the quotes inside it doubled.
UnicodeString AnsiQuotedStr(const UnicodeString& text, char16_t quote);
/// Undoes AnsiQuotedStr for the quoted text that starts at `position`, and moves the position past it. Where no quote
/// stands at the position, the result is empty and the position stays. A quote that is never closed takes the rest.
UnicodeString AnsiExtractQuotedStr(const UnicodeString& text, int& position, char16_t quote);

// Integers. A text is leading blanks, an optional sign, then decimal digits, or hexadecimal ones after "$", "x" or
// "0x", and nothing else. The plain forms raise EConvertError; the Try forms leave the value alone when they fail.

UnicodeString IntToStr(std::int64_t value);
UnicodeString UIntToStr(std::uint64_t value);
/// Upper-case, and filled with zeros to at least `digits`.
UnicodeString IntToHex(std::uint64_t value, int digits);

bool TryStrToInt(const UnicodeString& text, int& value);
int StrToInt(const UnicodeString& text);
int StrToIntDef(const UnicodeString& text, int fallback);
bool TryStrToInt64(const UnicodeString& text, std::int64_t& value);
std::int64_t StrToInt64(const UnicodeString& text);
std::int64_t StrToInt64Def(const UnicodeString& text, std::int64_t fallback);

// Floating-point numbers. A text is an optional sign, digits with the locale's decimal separator and an optional
// exponent, with any blanks around it.

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

/// The shortest form with up to 15 significant digits: "0.5", "1E20", "1E-5".
UnicodeString FloatToStr(double value);
/// `precision` counts significant digits. `digits` counts the decimals of ffFixed and ffNumber, and the least digits of
/// the exponent otherwise. Halves round away from zero.
UnicodeString FloatToStrF(double value, TFloatFormat format, int precision, int digits);
/// By a pattern of '0', '#', '.', ',', "E+00" and quoted literals; ';' parts those for positive, negative and zero.
UnicodeString FormatFloat(const UnicodeString& pattern, long double value);

bool TryStrToFloat(const UnicodeString& text, double& value);
double StrToFloat(const UnicodeString& text);

// File names. These work on the text alone, and take '/' for a separator too.

inline constexpr char16_t PathDelim = u'\\';

/// Drive and folders, with the last separator.
UnicodeString ExtractFilePath(const UnicodeString& fileName);
/// Drive and folders, without the last separator unless that is the root.
UnicodeString ExtractFileDir(const UnicodeString& fileName);
/// "C:", or server and share of a network path, or nothing.
UnicodeString ExtractFileDrive(const UnicodeString& fileName);
UnicodeString ExtractFileName(const UnicodeString& fileName);
/// With its dot.
UnicodeString ExtractFileExt(const UnicodeString& fileName);
UnicodeString ChangeFileExt(const UnicodeString& fileName, const UnicodeString& extension);
/// The empty text becomes the root.
UnicodeString IncludeTrailingPathDelimiter(const UnicodeString& path);
