/*
 * Keeps text in a standard string and translates positions counted from 1 into its indexes counted
 * from 0, and back through ToPosition. Arguments are clamped or tested before the standard calls,
 * many of which throw for an index past the end. Width conversion and 8-bit case mapping share one
 * Windows-1252 table, built on first use; number parsing is left to SysUtils and UTF-8 to Qt.
 */
#include "platform/rtl/Strings.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/private/QtText.h"

namespace {

using CodePage = std::array<char16_t, 256>;

CodePage LoadWindows1252() {
    // Naming the byte order keeps iconv from writing a byte order mark, which would fill the two
    // bytes of room that each character has.
    const iconv_t converter = iconv_open("UTF-16LE", "WINDOWS-1252");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw Exception(u"The C library has no converter for Windows-1252.");
    }
    CodePage characters;
    for (std::size_t byte = 0; byte < characters.size(); ++byte) {
        // The five bytes that the code page leaves undefined keep their number, so that every byte comes back.
        characters[byte] = static_cast<char16_t>(byte);
        char source = static_cast<char>(byte);
        char* in = &source;
        char* out = reinterpret_cast<char*>(&characters[byte]);
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof(char16_t);
        // The result can be ignored: for a byte it rejects, iconv writes nothing and the number
        // set above stays.
        iconv(converter, &in, &inLeft, &out, &outLeft);
    }
    iconv_close(converter);
    return characters;
}

const CodePage& Windows1252() {
    // Initialised once, even with several threads. If loading throws, the next call tries again.
    static const CodePage characters = LoadWindows1252();
    return characters;
}

char16_t Widen(char byte, const CodePage& characters) {
    // Where char is signed, byte 0xE4 would otherwise index the table at -28.
    return characters[static_cast<unsigned char>(byte)];
}

char16_t Widen(char16_t character, const CodePage&) {
    return character;
}

// Characters whose code equals their byte, such as ASCII, are answered without a search. Others
// are looked up: U+20AC is found at index 0x80 and becomes that byte. U+0080 fails both ways and
// gives the fallback.
char Narrow(char16_t character, char fallback, const CodePage& characters) {
    if (character < characters.size() && characters[character] == character) {
        return static_cast<char>(character);
    }
    const auto found = std::ranges::find(characters, character);
    return found == characters.end() ? fallback : static_cast<char>(found - characters.begin());
}

// Maps one unit at a time, so the length cannot change. In 8-bit text a letter whose counterpart
// is outside the code page stays as it is: the micro sign 0xB5 maps to U+039C, which has no byte.
template <class Char>
TBasicString<Char> MapCase(TBasicString<Char> text, char32_t (*map)(char32_t)) {
    const CodePage& characters = Windows1252();
    for (Char& character : text) {
        const auto mapped = static_cast<char16_t>(map(Widen(character, characters)));
        if constexpr (sizeof(Char) == 1) {
            character = Narrow(mapped, character, characters);
        } else {
            character = mapped;
        }
    }
    return text;
}

template <class Char>
bool IsVisible(Char character) {
    // Unsigned, because bytes from 0x80 up would otherwise be negative and pass for blanks.
    return static_cast<std::make_unsigned_t<Char>>(character) > ' ';
}

int ToPosition(std::size_t index) {
    return index == std::string::npos ? 0 : static_cast<int>(index) + 1;
}

}  // namespace

// Goes unit by unit, so both texts have the same length; a surrogate pair narrows to two question
// marks.
template <class Char>
std::basic_string<Char> TBasicString<Char>::Convert(OtherView text) {
    std::basic_string<Char> converted(text.size(), Char());
    // The code page once for the whole text, not for each character.
    const CodePage& characters = Windows1252();
    if constexpr (sizeof(Char) == 1) {
        std::ranges::transform(text, converted.begin(),
                               [&](char16_t character) { return Narrow(character, '?', characters); });
    } else {
        std::ranges::transform(text, converted.begin(), [&](char byte) { return Widen(byte, characters); });
    }
    return converted;
}

template <class Char>
void TBasicString<Char>::ThrowRangeError() {
    throw ERangeError(u"Range check error");
}

template <class Char>
TBasicString<Char> TBasicString<Char>::StringOfChar(Char character, int count) {
    return TBasicString(std::basic_string<Char>(std::max(count, 0), character));
}

template <class Char>
TBasicString<Char> TBasicString<Char>::SubString(int position, int count) const {
    // Needed before substr, which throws for a start past the end but clips the count itself. A
    // position below 1 does not shorten the count: SubString(-2, 3) gives the first three
    // characters.
    if (position > Length() || count <= 0) {
        return {};
    }
    return TBasicString(view().substr(std::max(position, 1) - 1, count));
}

template <class Char>
int TBasicString<Char>::Pos(const TBasicString& part, int from) const {
    // The standard find would report an empty part at the start index, hence the test. In
    // "abcabc", searching "bc" from 3 starts at index 2, finds index 4 and returns 5.
    return part.IsEmpty() || from < 1 ? 0 : ToPosition(text_.find(part.text_, from - 1));
}

template <class Char>
int TBasicString<Char>::Pos(Char character, int from) const {
    return from < 1 ? 0 : ToPosition(text_.find(character, from - 1));
}

template <class Char>
int TBasicString<Char>::LastDelimiter(const TBasicString& delimiters) const {
    return ToPosition(text_.find_last_of(delimiters.text_));
}

template <class Char>
TBasicString<Char>& TBasicString<Char>::Insert(const TBasicString& part, int position) {
    // Clamping makes a position below 1 prepend and one past the end append: for "abc", position 9
    // becomes index 3.
    text_.insert(std::clamp(position, 1, Length() + 1) - 1, part.text_);
    return *this;
}

template <class Char>
TBasicString<Char>& TBasicString<Char>::Delete(int position, int count) {
    if (position >= 1 && position <= Length() && count > 0) {
        text_.erase(position - 1, count);
    }
    return *this;
}

template <class Char>
TBasicString<Char>& TBasicString<Char>::SetLength(int length) {
    text_.resize(std::max(length, 0));
    return *this;
}

template <class Char>
TBasicString<Char> TBasicString<Char>::Trim() const {
    // What stays is copied once, rather than once for each end.
    const View text = text_;
    const auto first = std::ranges::find_if(text, IsVisible<Char>);
    // The backward search stops at first, so a text of blanks only gives an empty range. The base
    // of the reverse iterator lies just after the last visible character.
    const auto last = std::find_if(text.rbegin(), std::make_reverse_iterator(first), IsVisible<Char>).base();
    return TBasicString(View(first, last));
}

template <class Char>
TBasicString<Char> TBasicString<Char>::TrimLeft() const {
    return TBasicString(View(std::find_if(begin(), end(), IsVisible<Char>), end()));
}

template <class Char>
TBasicString<Char> TBasicString<Char>::TrimRight() const {
    // If nothing is visible, base is the beginning and the result is empty.
    const auto last = std::find_if(text_.rbegin(), text_.rend(), IsVisible<Char>);
    return TBasicString(View(text_.begin(), last.base()));
}

template <class Char>
TBasicString<Char> TBasicString<Char>::UpperCase() const {
    return MapCase(*this, QChar::toUpper);
}

template <class Char>
TBasicString<Char> TBasicString<Char>::LowerCase() const {
    return MapCase(*this, QChar::toLower);
}

template <class Char>
int TBasicString<Char>::ToInt() const {
    // 8-bit text is widened implicitly to the UnicodeString that the routine takes; the same holds
    // for the two below.
    return StrToInt(*this);
}

template <class Char>
int TBasicString<Char>::ToIntDef(int fallback) const {
    return StrToIntDef(*this, fallback);
}

template <class Char>
double TBasicString<Char>::ToDouble() const {
    return StrToFloat(*this);
}

// The header declares these instantiations extern, so they must exist here, after the definitions
// of all members they are to include.
template class TBasicString<char>;
template class TBasicString<char16_t>;

// The encoded bytes go in through the constructor for a standard string of the same width, so no
// code page conversion touches them.
UTF8String::UTF8String(const UnicodeString& text) : AnsiString(ToUtf8(text)) {}

UnicodeString UTF8String::Decode() const {
    return FromUtf8(view());
}

std::string ToUtf8(const UnicodeString& text) {
    return platform::ToQtView(text).toUtf8().toStdString();
}

UnicodeString FromUtf8(std::string_view bytes) {
    // Passing the size keeps text after a NUL, where a bare pointer would end it.
    return platform::FromQt(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
