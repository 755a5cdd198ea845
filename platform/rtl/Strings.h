#pragma once

#include <compare>
#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>

template <class Char>
class TBasicString;
class UTF8String;

/// UTF-16 text.
using UnicodeString = TBasicString<char16_t>;
/// Windows-1252 text, or plain bytes.
using AnsiString = TBasicString<char>;

/// Text whose positions count from 1; position 0 means "not found". It may hold NUL characters.
/// Only operator[] raises for a position outside the text (ERangeError); the other operations clip.
template <class Char>
class TBasicString {
public:
    using value_type = Char;
    using View = std::basic_string_view<Char>;

    TBasicString() = default;
    /// Up to the first NUL. A null pointer is the empty text.
    TBasicString(const Char* text) : text_(text ? View(text) : View()) {}
    TBasicString(const Char* text, int length) : text_(text, length > 0 ? length : 0) {}
    explicit TBasicString(View text) : text_(text) {}
    explicit TBasicString(std::basic_string<Char> text) : text_(std::move(text)) {}
    explicit TBasicString(std::same_as<Char> auto character) : text_(1, character) {}

    /// Converts to the other width. Every 8-bit text survives the way there and back; narrowing turns a character
    /// outside Windows-1252 into '?', and so has to be asked for.
    template <class Other>
    explicit(sizeof(Other) > sizeof(Char)) TBasicString(const TBasicString<Other>& other)
        : text_(Convert(other.view())) {}
    /// Decodes; a malformed sequence becomes U+FFFD.
    template <std::same_as<UTF8String> Utf8>
    TBasicString(const Utf8& text) requires std::same_as<Char, char16_t> : TBasicString(text.Decode()) {}

    static TBasicString StringOfChar(Char character, int count);

    int Length() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }

    const Char* c_str() const { return text_.c_str(); }
    Char* data() { return text_.data(); }
    const Char* data() const { return text_.data(); }
    /// The characters, counted from 0 as the standard library does.
    View view() const { return text_; }
    Char* begin() { return data(); }
    Char* end() { return data() + text_.size(); }
    const Char* begin() const { return data(); }
    const Char* end() const { return data() + text_.size(); }

    Char operator[](int position) const { return text_[CheckedIndex(position)]; }
    Char& operator[](int position) { return text_[CheckedIndex(position)]; }

    /// A position below 1 counts as 1.
    TBasicString SubString(int position, int count = INT32_MAX) const;
    /// The first occurrence at or after `from`. An empty part is never found.
    int Pos(const TBasicString& part, int from = 1) const;
    int Pos(Char character, int from = 1) const;
    /// The last position that holds one of the delimiters.
    int LastDelimiter(const TBasicString& delimiters) const;
    bool Contains(const TBasicString& part) const { return Pos(part) > 0; }
    bool StartsWith(const TBasicString& start) const { return view().starts_with(start.view()); }
    bool EndsWith(const TBasicString& ending) const { return view().ends_with(ending.view()); }

    TBasicString& Insert(const TBasicString& part, int position);
    /// Deletes nothing when the position is outside the text.
    TBasicString& Delete(int position, int count);
    /// Cuts, or fills with NUL.
    TBasicString& SetLength(int length);

    /// Trimming removes blanks and control characters.
    TBasicString Trim() const;
    TBasicString TrimLeft() const;
    TBasicString TrimRight() const;
    /// For the letters of every alphabet; the length stays.
    TBasicString UpperCase() const;
    TBasicString LowerCase() const;

    /// As StrToInt, StrToIntDef and StrToFloat.
    int ToInt() const;
    int ToIntDef(int fallback) const;
    double ToDouble() const;

    TBasicString& operator+=(const TBasicString& other) {
        text_ += other.text_;
        return *this;
    }
    TBasicString& operator+=(std::same_as<Char> auto character) {
        text_ += character;
        return *this;
    }

    friend TBasicString operator+(TBasicString left, const TBasicString& right) { return std::move(left += right); }
    friend TBasicString operator+(TBasicString left, std::same_as<Char> auto right) { return std::move(left += right); }
    friend TBasicString operator+(std::same_as<Char> auto left, const TBasicString& right) {
        return TBasicString(left) + right;
    }
    /// Comparisons are exact, by code unit.
    friend bool operator==(const TBasicString& left, const TBasicString& right) { return left.text_ == right.text_; }
    friend std::strong_ordering operator<=>(const TBasicString& left, const TBasicString& right) {
        return left.text_.compare(right.text_) <=> 0;
    }

private:
    using OtherView = std::basic_string_view<std::conditional_t<sizeof(Char) == 1, char16_t, char>>;

    static std::basic_string<Char> Convert(OtherView text);
    [[noreturn]] static void ThrowRangeError();

    std::size_t CheckedIndex(int position) const {
        if (position < 1 || position > Length()) {
            ThrowRangeError();
        }
        return position - 1;
    }

    std::basic_string<Char> text_;
};

extern template class TBasicString<char>;
extern template class TBasicString<char16_t>;

/// Bytes that are UTF-8. It converts to UnicodeString by decoding; seen as an AnsiString it is just its bytes.
class UTF8String : public AnsiString {
public:
    UTF8String() = default;
    /// Takes the bytes as they are.
    explicit UTF8String(AnsiString bytes) : AnsiString(std::move(bytes)) {}
    /// Encodes.
    explicit UTF8String(const UnicodeString& text);

    UnicodeString Decode() const;
};

/// For libraries that speak UTF-8.
std::string ToUtf8(const UnicodeString& text);
UnicodeString FromUtf8(std::string_view bytes);

/// printf without a length limit. "%s" and "%c" take text of the format's own width; 'h' makes them 8-bit, 'l' makes
/// them UTF-16. Integers are 32-bit, also with 'l'; "ll" and "I64" are 64-bit. Fractions are written with '.'.
/// "%n" and unknown conversions are copied as they stand and take no argument.
UnicodeString FormatString(const char16_t* format, ...);
AnsiString FormatString(const char* format, ...);
UnicodeString FormatStringV(const char16_t* format, std::va_list arguments);
AnsiString FormatStringV(const char* format, std::va_list arguments);

template <class Char>
struct std::hash<TBasicString<Char>> {
    std::size_t operator()(const TBasicString<Char>& text) const {
        return std::hash<std::basic_string_view<Char>>()(text.view());
    }
};
