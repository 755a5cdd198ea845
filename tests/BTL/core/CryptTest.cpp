/*
 * Checks the two text encodings: the hexadecimal one that depends on a configured key, and the
 * table-based one for byte strings. Fixed input pins down the stored format, and round trips cover
 * different lengths and byte values.
 */
#include "BTL/config/BTL_ApplicationIni.h"
#include "BTL/core/BTL_Crypt.h"
#include "BTL/core/BTL_CryptA.h"
#include "platform/rtl/Exceptions.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

TEST(Crypt, ReadsTheStoredForm) {
    // "Prüf" between the random bytes 1, 2 and 3, 4.
    EXPECT_EQ(BTL::CSimpleCrypt("key\xF0\x07").Decrypt(u"f109b50a6feb756d"), u"Prüf");
    // Three bytes are fewer than the four random ones that surround a text, so the result is
    // empty.
    EXPECT_EQ(BTL::CSimpleCrypt("key").Decrypt(u"0a0b0c"), u"");
}

TEST(Crypt, TheShippedKeyRestoresEveryLength) {
    const test::Installation installation;
    installation.Install("data/product", "ProgramData/Product");
    // Runs through lengths 1 to 7. Each character takes two hex digits, plus eight for the four
    // random bytes, so "€" alone gives 10.
    for (UnicodeString text = u"€"; text.Length() < 8; text += u'a') {
        const UnicodeString hex = BTL::Encrypt(text);
        EXPECT_EQ(hex.Length(), 2 * (text.Length() + 4));
        EXPECT_EQ(BTL::Decrypt(hex), text);
    }
}

TEST(Crypt, RefusesToWorkWithoutASoundKey) {
    const test::Installation installation;
    BTL::CApplicationIni settings;
    // Registers a local object for the whole process; it has to be unset below before it goes out
    // of scope.
    BTL::CApplicationIni::Set(&settings);
    for (const char16_t* key : {u"", u"abc", u"secret"}) {
        settings.CryptKey = key;
        EXPECT_THAT([] { BTL::Encrypt(u"x"); }, testing::ThrowsMessage<Exception>(testing::HasSubstr("CryptKey")));
        EXPECT_THROW(BTL::Decrypt(u"0102030405"), Exception);
        // An empty text is returned at once, so the unusable key does not matter.
        EXPECT_EQ(BTL::Decrypt(u""), u"");
    }
    BTL::CApplicationIni::Set(nullptr);
}

TEST(Crypt, TheTableFormRestoresEveryByteButZero) {
    for (int byte = 1; byte < 256; ++byte) {
        // A run of 300 equal bytes is longer than the 256 values a byte can have, and the
        // different ending shows that the text is restored to its end.
        const AnsiString text = AnsiString::StringOfChar(static_cast<char>(byte), 300) + "end";
        const AnsiString scrambled = BTL::EncryptCLA(text);
        EXPECT_NE(scrambled, text);
        // Zero cannot occur in the result, which matters wherever the text is handled as a
        // zero-terminated string.
        EXPECT_EQ(scrambled.Pos('\0'), 0);
        EXPECT_EQ(BTL::DecryptCLA(scrambled), text);
    }
}

}  // namespace
