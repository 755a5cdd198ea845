#include "BTL/text/BTL_STR_Escapes.h"

#include <algorithm>
#include <span>

#include "BTL/text/BTL_STR_Twins.h"

namespace BTL {
namespace {

struct Escape {
    char character;
    char letter;
};

constexpr Escape kWithQuotes[] = {{'\\', '\\'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}, {'\'', '\''}, {'"', '"'}};
constexpr std::span<const Escape> kWithoutQuotes = std::span(kWithQuotes).first(4);

template <class C>
TBasicString<C> Encode(const TBasicString<C>& text, std::span<const Escape> escapes) {
    TBasicString<C> result;
    for (const C c : text) {
        const auto escape = std::ranges::find(escapes, c, &Escape::character);
        if (escape != escapes.end()) {
            result += C{'\\'};
        }
        result += escape != escapes.end() ? static_cast<C>(escape->letter) : c;
    }
    return result;
}

// In one pass, so that a decoded backslash never starts a sequence.
template <class C>
TBasicString<C> Decode(const TBasicString<C>& text, std::span<const Escape> escapes) {
    TBasicString<C> result;
    for (int i = 1; i <= text.Length(); ++i) {
        const auto escape =
            text[i] == '\\' ? std::ranges::find(escapes, Private::CharAt(text, i + 1), &Escape::letter) : escapes.end();
        if (escape != escapes.end()) {
            result += static_cast<C>(escape->character);
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace

template <class C>
TBasicString<C> InsertEscapeSequences(const TBasicString<C>& text) {
    return Encode(text, kWithoutQuotes);
}

template <class C>
TBasicString<C> ApplyEscapeSequences(const TBasicString<C>& text) {
    return Decode(text, kWithoutQuotes);
}

template <class C>
TBasicString<C> InsertEscapeSequences2(const TBasicString<C>& text) {
    return Encode(text, kWithQuotes);
}

template <class C>
TBasicString<C> ApplyEscapeSequences2(const TBasicString<C>& text) {
    return Decode(text, kWithQuotes);
}

#define TWINS(C, Text)                                 \
    template Text InsertEscapeSequences(const Text&);  \
    template Text ApplyEscapeSequences(const Text&);   \
    template Text InsertEscapeSequences2(const Text&); \
    template Text ApplyEscapeSequences2(const Text&);
BTL_INSTANTIATE_TWINS(TWINS)

}  // namespace BTL
