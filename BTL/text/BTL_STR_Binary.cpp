#include "BTL/text/BTL_STR_Binary.h"

#include <algorithm>

#include "BTL/text/BTL_STR_Twins.h"

namespace BTL {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr char kMarker = '\x01';
constexpr int kMarkedOffset = 33;

template <class C>
int HexDigit(C c) {
    const int lower = Private::IsLetter(c) ? c | ('a' - 'A') : c;
    const auto digit = std::ranges::find(kHexDigits, lower);
    return digit != kHexDigits.end() ? static_cast<int>(digit - kHexDigits.begin()) : 0;
}

template <class C>
TBasicString<C> EscapeBytes(const AnsiString& bytes) {
    TBasicString<C> text;
    for (const unsigned char byte : bytes) {
        if (byte < ' ') {
            text += C{kMarker};
        }
        text += static_cast<C>(byte < ' ' ? byte + kMarkedOffset : byte);
    }
    return text;
}

}  // namespace

AnsiString BinaryDataToHexA(const AnsiString& bytes) {
    AnsiString text;
    for (const unsigned char byte : bytes) {
        text += kHexDigits[byte / 16];
        text += kHexDigits[byte % 16];
    }
    return text;
}

AnsiString BinaryDataToHexA(const void* data, int length) {
    return data ? BinaryDataToHexA(AnsiString(static_cast<const char*>(data), length)) : AnsiString();
}

UnicodeString BinaryDataToHexW(const AnsiString& bytes) {
    return BinaryDataToHexA(bytes);
}

UnicodeString BinaryDataToHexW(const void* data, int length) {
    return BinaryDataToHexA(data, length);
}

template <class C>
int HexToBinaryData(const TBasicString<C>& text, void* buffer, int size) {
    const int count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{2} * size, 0, text.Length()));
    auto* byte = static_cast<unsigned char*>(buffer);
    for (int i = 1; i < count; i += 2) {
        *byte++ = static_cast<unsigned char>(16 * HexDigit(text[i]) + HexDigit(text[i + 1]));
    }
    return count;
}

template <class C>
AnsiString HexToBinaryData(const TBasicString<C>& text) {
    AnsiString bytes;
    bytes.SetLength(text.Length() / 2);
    HexToBinaryData(text, bytes.data(), bytes.Length());
    return bytes;
}

AnsiString BinaryDataToStringA(const AnsiString& bytes) {
    return EscapeBytes<char>(bytes);
}

UnicodeString BinaryDataToStringW(const AnsiString& bytes) {
    return EscapeBytes<char16_t>(bytes);
}

UTF8String BinaryDataToUTF8(const AnsiString& bytes) {
    return UTF8String(BinaryDataToStringW(bytes));
}

template <class C>
AnsiString StringToBinaryData(const TBasicString<C>& text) {
    AnsiString bytes;
    for (int i = 1; i <= text.Length(); ++i) {
        if (text[i] != kMarker) {
            bytes += static_cast<char>(text[i]);
        } else if (++i <= text.Length()) {
            bytes += static_cast<char>(text[i] - kMarkedOffset);
        }
    }
    return bytes;
}

AnsiString StringToBinaryDataA(const AnsiString& text) {
    return StringToBinaryData(text);
}

AnsiString StringToBinaryDataW(const UnicodeString& text) {
    return StringToBinaryData(text);
}

AnsiString UTF8ToBinaryData(const UTF8String& text) {
    return StringToBinaryData(text.Decode());
}

#define TWINS(C, Text)                                     \
    template int HexToBinaryData(const Text&, void*, int); \
    template AnsiString HexToBinaryData(const Text&);      \
    template AnsiString StringToBinaryData(const Text&);
BTL_INSTANTIATE_TWINS(TWINS)

}  // namespace BTL
