/*
 * Formats printf-style patterns for narrow and UTF-16 strings with one template. Formatter walks
 * the format, copies plain text, and parses each conversion into a Conversion, for which Convert
 * draws the matching argument. Numbers go to snprintf, while characters and strings are read and
 * padded here, so wide and narrow arguments can mix. Arguments are drawn in format order, so a
 * size or type that differs from what the caller passed also spoils those after it.
 */
#include <locale.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/rtl/Strings.h"

namespace {

/// No caller pads this far; the bound keeps a damaged format from asking for gigabytes.
constexpr int kMaxWidth = 1 << 16;

enum class Size { Default, Short, Long, Bits64, LongDouble };

struct Conversion {
    std::string flags;
    int width = 0;
    // Negative means that none was given, which snprintf understands as well.
    int precision = -1;
    Size size = Size::Default;
    // Stays 0 when the format has no known conversion letter.
    char type = 0;
};

/// Lets the C library write the number, in the "C" locale.
template <class Number>
AnsiString PrintNumber(const Conversion& conversion, const char* size, Number value) {
    static const locale_t kCLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // Switches the locale of this thread alone; it has to be put back before returning.
    const locale_t former = uselocale(kCLocale);
    // Width and precision are passed as arguments: flag "-" with size "ll" and type 'd' gives
    // "%-*.*lld".
    const std::string format = '%' + conversion.flags + "*.*" + size + conversion.type;
    AnsiString text;
    // The first call only measures. The limit of the second counts the terminating null, hence the
    // extra one.
    text.SetLength(std::snprintf(nullptr, 0, format.c_str(), conversion.width, conversion.precision, value));
    std::snprintf(text.data(), text.Length() + 1, format.c_str(), conversion.width, conversion.precision, value);
    uselocale(former);
    return text;
}

template <class Char>
class Formatter {
public:
    using String = TBasicString<Char>;

    // Works on a copy of the list, so the caller still ends its own.
    Formatter(const Char* format, std::va_list arguments) : next_(format) { va_copy(arguments_, arguments); }
    ~Formatter() { va_end(arguments_); }

    String Run() {
        String result;
        // A null format gives an empty string.
        while (next_ && *next_) {
            const Char* start = next_;
            if (!Take('%')) {
                result += *next_++;
            } else if (const std::optional<String> text = Convert(ReadConversion())) {
                result += *text;
            } else {
                // An unknown conversion is copied as far as it was parsed: "%5y" yields "%5" here
                // and "y" as plain text. An argument already drawn for a '*' stays consumed.
                result += String(start, static_cast<int>(next_ - start));
            }
        }
        return result;
    }

private:
    bool Take(char expected) {
        if (*next_ != expected) {
            return false;
        }
        ++next_;
        return true;
    }

    bool NextIsOneOf(std::string_view characters) const {
        return std::ranges::any_of(characters, [this](char character) { return *next_ == character; });
    }

    // Without digits the count is 0, so "%.f" has precision 0. A negative count from '*' means
    // left alignment as a width and no precision as a precision.
    int ReadCount() {
        if (Take('*')) {
            return std::clamp(va_arg(arguments_, int), -kMaxWidth, kMaxWidth);
        }
        int count = 0;
        while (NextIsOneOf("0123456789")) {
            // Capping at each step keeps the product from overflowing, however many digits follow.
            count = std::min(count * 10 + (*next_++ - '0'), kMaxWidth);
        }
        return count;
    }

    Size ReadSize() {
        if (Take('h')) {
            return Size::Short;
        }
        if (Take('l')) {
            return Take('l') ? Size::Bits64 : Size::Long;
        }
        // The tests stop at the first mismatch, so they do not read past the terminator.
        if (next_[0] == 'I' && next_[1] == '6' && next_[2] == '4') {
            next_ += 3;
            return Size::Bits64;
        }
        return Take('L') ? Size::LongDouble : Size::Default;
    }

    Conversion ReadConversion() {
        Conversion conversion;
        // Flags are read before the width, so in "%05d" the 0 is a flag and the width is 5.
        while (NextIsOneOf("-+ #0")) {
            conversion.flags += static_cast<char>(*next_++);
        }
        conversion.width = ReadCount();
        if (Take('.')) {
            conversion.precision = ReadCount();
        }
        conversion.size = ReadSize();
        if (NextIsOneOf("%diuoxXfeEgGcsp")) {
            conversion.type = static_cast<char>(*next_++);
        }
        return conversion;
    }

    std::optional<String> Convert(const Conversion& conversion) {
        switch (conversion.type) {
            case 0: return std::nullopt;
            case '%': return String(Char('%'));
            case 'd':
            // Integers are widened to 64 bits after reading, so "ll" fits every size.
            case 'i': return PrintNumber(conversion, "ll", ReadInteger<short, int, long long>(conversion.size));
            case 'u':
            case 'o':
            case 'x':
            case 'X':
                return PrintNumber(conversion, "ll",
                                   ReadInteger<unsigned short, unsigned, unsigned long long>(conversion.size));
            case 'p': return PrintNumber(conversion, "", va_arg(arguments_, void*));
            case 'c':
            case 's':
                return Pad(IsWide(conversion) ? ReadText<char16_t>(conversion) : ReadText<char>(conversion),
                           conversion);
            default:
                // Only the floating-point letters get here, as ReadConversion admits no others.
                return conversion.size == Size::LongDouble
                           ? PrintNumber(conversion, "L", va_arg(arguments_, long double))
                           : PrintNumber(conversion, "", va_arg(arguments_, double));
        }
    }

    template <class Int16, class Int32, class Int64>
    Int64 ReadInteger(Size size) {
        if (size == Size::Bits64 || size == Size::LongDouble) {
            return va_arg(arguments_, Int64);
        }
        // Variadic calls promote a short to int, so it is read as one and then narrowed. A single
        // 'l' also reads 32 bits; 64-bit arguments need "ll" or "I64".
        const Int32 value = va_arg(arguments_, Int32);
        return size == Size::Short ? static_cast<Int16>(value) : value;
    }

    static bool IsWide(const Conversion& conversion) {
        // Without a size the argument is as wide as the format's own characters; 'l' forces wide
        // and 'h' narrow.
        return conversion.size == Size::Long || (conversion.size != Size::Short && sizeof(Char) > 1);
    }

    template <class Source>
    String ReadText(const Conversion& conversion) {
        if (conversion.type == 'c') {
            return String(TBasicString<Source>(static_cast<Source>(va_arg(arguments_, int))));
        }
        const Source* text = va_arg(arguments_, const Source*);
        int length = 0;
        // Precision is tested before the character is read, so a text with a precision needs no
        // terminator. A negative precision never equals the length and sets no limit; a null
        // pointer gives an empty text.
        while (text && length != conversion.precision && text[length]) {
            ++length;
        }
        return length == 0 ? String() : String(TBasicString<Source>(text, length));
    }

    static String Pad(const String& text, const Conversion& conversion) {
        const String blanks = String::StringOfChar(' ', std::abs(conversion.width) - text.Length());
        // A negative width aligns left just as the '-' flag does.
        const bool leftAligned = conversion.width < 0 || conversion.flags.find('-') != std::string::npos;
        return leftAligned ? text + blanks : blanks + text;
    }

    const Char* next_;
    std::va_list arguments_;
};

}  // namespace

UnicodeString FormatStringV(const char16_t* format, std::va_list arguments) {
    return Formatter<char16_t>(format, arguments).Run();
}

AnsiString FormatStringV(const char* format, std::va_list arguments) {
    return Formatter<char>(format, arguments).Run();
}

UnicodeString FormatString(const char16_t* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    UnicodeString text = FormatStringV(format, arguments);
    // FormatStringV has only used a copy, so the list is ended here.
    va_end(arguments);
    return text;
}

AnsiString FormatString(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    AnsiString text = FormatStringV(format, arguments);
    va_end(arguments);
    return text;
}
