#include "BTL/core/BTL_Crypt.h"

#include <cstdlib>
#include <utility>

#include "BTL/config/BTL_ApplicationIni.h"
#include "BTL/core/UTL_Assert.h"
#include "BTL/text/BTL_STR_Binary.h"

namespace BTL {
namespace {

/// One such run of random bytes stands in front of the text, and one in the middle.
constexpr int kSaltLength = 2;

enum class Direction { Scramble, Restore };

AnsiString Salt() {
    constexpr int kHighestByte = 254;
    AnsiString salt;
    while (salt.Length() < kSaltLength) {
        salt += static_cast<char>(std::rand() % kHighestByte + 1);
    }
    return salt;
}

/// Each plain byte moves the position in the key, and so changes all that follows.
AnsiString ApplyKey(AnsiString bytes, const AnsiString& key, Direction direction) {
    constexpr int kEmptyKeyLine = 111;
    if (!UTL::Verify(!key.IsEmpty(), "BTL_Crypt", kEmptyKeyLine)) {
        return {};
    }
    std::uint32_t position = bytes.Length() + bytes.Length() % 4;
    for (int i = 1; i <= bytes.Length(); ++i) {
        const char input = bytes[i];
        const char shift = key.view()[position % key.Length()];
        bytes[i] = static_cast<char>(direction == Direction::Scramble ? input + shift : input - shift);
        const auto plain = static_cast<std::int8_t>(direction == Direction::Scramble ? input : bytes[i]);
        position += i + plain - i % 3;
    }
    return bytes;
}

CSimpleCrypt ProductCrypt() {
    const UnicodeString hex = CApplicationIni::Get()->CryptKey.LowerCase();
    AnsiString key = HexToBinaryData(hex);
    if (key.IsEmpty() || BinaryDataToHexW(key) != hex) {
        throw Exception(u"The setting CryptKey in Application.ini is missing or is not hexadecimal text.");
    }
    return CSimpleCrypt(std::move(key));
}

}  // namespace

CSimpleCrypt::CSimpleCrypt(AnsiString key) : key_(std::move(key)) {}

UnicodeString CSimpleCrypt::Encrypt(const UnicodeString& text) const {
    if (text.IsEmpty()) {
        return {};
    }
    AnsiString bytes = Salt() + AnsiString(text);
    bytes.Insert(Salt(), bytes.Length() / 2 + 1);
    return BinaryDataToHexW(ApplyKey(std::move(bytes), key_, Direction::Scramble));
}

UnicodeString CSimpleCrypt::Decrypt(const UnicodeString& hex) const {
    if (hex.IsEmpty()) {
        return {};
    }
    AnsiString bytes = ApplyKey(HexToBinaryData(hex), key_, Direction::Restore);
    return bytes.Delete((bytes.Length() - kSaltLength) / 2 + 1, kSaltLength).SubString(kSaltLength + 1);
}

UnicodeString Encrypt(const UnicodeString& text) {
    return text.IsEmpty() ? text : ProductCrypt().Encrypt(text);
}

UnicodeString Decrypt(const UnicodeString& hex) {
    return hex.IsEmpty() ? hex : ProductCrypt().Decrypt(hex);
}

}  // namespace BTL
