/*
 * Pins down how the wide and the narrow string types and the free functions around them treat edge
 * cases. Positions count from 1. Several tests set a function that knows ASCII letters alone
 * against one that also folds umlauts, and the narrow type holds one byte per character in the
 * Windows code page 1252. The tests share no state and can run in any order.
 */
#include <string>
#include <tuple>

#include "platform/rtl/Encoding.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/Testing.h"

TEST(Strings, OnlyIndexingRaisesOutsideTheText) {
    UnicodeString text = u"abc";
    EXPECT_EQ(text[1], u'a');
    EXPECT_THROW(text[0], ERangeError);
    EXPECT_THROW(text[4], ERangeError);
    // A start before the text moves to 1 without using up the count, and a huge count must not
    // overflow when it is added to the start.
    EXPECT_EQ(text.SubString(INT32_MIN, 2), u"ab");
    EXPECT_EQ(text.SubString(3, INT32_MAX), u"c");
    EXPECT_EQ(text.SubString(4, 1), u"");
    EXPECT_EQ(text.Pos(u"c", 3), 3);
    EXPECT_EQ(text.Pos(u"c", 9), 0);
    EXPECT_EQ(text.Pos(u""), 0);
    EXPECT_EQ(text.Delete(0, 2), u"abc");
    // The text is inserted into itself, and position 99 means the end: "abcabc". Deleting from the
    // fifth character on leaves "abca".
    EXPECT_EQ(text.Insert(text, 99).Delete(5, 99), u"abca");
}

TEST(Strings, EveryByteSurvivesWideningAndNarrowing) {
    AnsiString bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    const UnicodeString wide = bytes;
    // Byte 0x80 sits at position 0x81, because positions start at 1.
    EXPECT_EQ(wide[0x80 + 1], u'€');
    EXPECT_EQ(AnsiString(wide), bytes);
    // Omega has no place in the code page and becomes a question mark.
    EXPECT_EQ(AnsiString(UnicodeString(u"1 Ω")), "1 ?");
}

TEST(Strings, PlainTextsCompareWithTheCaseOfAsciiLettersAlone) {
    // "_" lies between the upper and the lower case letters, so its place after "a" shows that
    // letters are compared as capitals. Umlauts keep their case and differ.
    const std::tuple<const char16_t*, const char16_t*, int> cases[] = {
        {u"Dev_No", u"DEV_NO", 0}, {u"", u"", 0},   {u"ab", u"abc", -1}, {u"abd", u"ABC", 1},
        {u"_", u"a", 1},           {u"ä", u"Ä", 1}, {u"a", u"", 1},
    };
    for (const auto& [left, right, sign] : cases) {
        const int compared = CompareText(left, right);
        // Just the sign of the result is compared, not its size.
        EXPECT_EQ((compared > 0) - (compared < 0), sign) << ToUtf8(left) << " " << ToUtf8(right);
        EXPECT_EQ(SameText(left, right), sign == 0) << ToUtf8(left) << " " << ToUtf8(right);
    }
}

TEST(Strings, TrimmingTakesEveryCharacterUpToABlankFromItsEnds) {
    // {text, trimmed at both ends, at the left, at the right}
    const std::tuple<const char16_t*, const char16_t*, const char16_t*, const char16_t*> cases[] = {
        {u"", u"", u"", u""},
        {u" \t\r\n", u"", u"", u""},
        {u"x", u"x", u"x", u"x"},
        {u" x ", u"x", u"x ", u" x"},
        {u"\x01"
         u"a b\x1f",
         u"a b", u"a b\x1f",
         u"\x01"
         u"a b"},
        {u"  ab", u"ab", u"ab", u"  ab"},
        {u"ab  ", u"ab", u"ab  ", u"ab"},
        {u"\x7f \xa0", u"\x7f \xa0", u"\x7f \xa0", u"\x7f \xa0"},
    };
    for (const auto& [text, both, left, right] : cases) {
        const UnicodeString original = text;
        EXPECT_EQ(original.Trim(), both) << ToUtf8(original);
        EXPECT_EQ(original.TrimLeft(), left) << ToUtf8(original);
        EXPECT_EQ(original.TrimRight(), right) << ToUtf8(original);
        EXPECT_EQ(AnsiString(original).Trim(), AnsiString(UnicodeString(both))) << ToUtf8(original);
    }
    // The explicit length keeps the NULs, at which a plain literal would end.
    const std::u16string withNul(u"\0a\0", 3);
    EXPECT_EQ(UnicodeString(withNul).Trim(), u"a");
}

TEST(Strings, HighBytesAreLettersAndNotBlanks) {
    // \xDF and \xB5 have no capital within the code page and stay as they are.
    EXPECT_EQ(AnsiString("\t \xFC\xDF\xB5 \r\n").Trim().UpperCase(), "\xDC\xDF\xB5");
    EXPECT_EQ(UpperCase(u"grün"), u"GRüN");
    EXPECT_TRUE(AnsiSameText(u"grün", u"GRÜN"));
    EXPECT_LT(AnsiCompareText(u"ärger", u"Bär"), 0);
    // A control character must count as a difference, although comparison by language rules may
    // ignore it.
    EXPECT_NE(AnsiCompareText(u"a\x01", u"a"), 0);
}

TEST(Strings, EncodingsAreKnownByTheirMarks) {
    const UnicodeString text = u"Prüfung €";
    for (const TEncoding* encoding :
         {TEncoding::getANSI(), TEncoding::getUTF8(), TEncoding::getUnicode(), TEncoding::getBigEndianUnicode()}) {
        const AnsiString bytes = encoding->GetPreamble() + encoding->GetBytes(text);
        // The pointers are compared, so Detect has to return the shared object itself.
        EXPECT_EQ(TEncoding::Detect(bytes), encoding);
        // The bytes still begin with the mark, which must not turn up in the text.
        EXPECT_EQ(encoding->GetString(bytes), text);
    }
    EXPECT_EQ(TEncoding::getUnicode()->GetPreamble(), "\xFF\xFE");
    EXPECT_EQ(UnicodeString(UTF8String(text)), text);
}

TEST(Strings, PrintfKnowsBothWidthsAndNeverWritesThroughAnArgument) {
    // In a wide format %s takes a wide text and %hs a narrow one; in the narrow format below, %ls
    // takes the wide one. %3.1s cuts "xyz" to one character and pads it to three.
    EXPECT_EQ(FormatString(u"%s|%-4hs|%3.1s|%c", u"Ω", "\xE4", u"xyz", u'!'), u"Ω|ä   |  x|!");
    EXPECT_EQ(FormatString("%ls %ld %lld %I64u %04X", u"ä", -1, INT64_MIN, UINT64_MAX, 255),
              "\xE4 -1 -9223372036854775808 18446744073709551615 00FF");
    EXPECT_EQ(FormatString(u"%.2f %*d%%", 2.5, 3, 7), u"2.50   7%");
    // %n is copied as text and uses up no argument, so the 1 is still there for %d.
    EXPECT_EQ(FormatString(u"%n%d %TEXT: 5%", 1), u"%n1 %TEXT: 5%");
}

TEST(Strings, ReplacingDoesNotSearchWhatItPutIn) {
    // The search goes on behind the inserted text; otherwise each new "a" would be replaced again
    // without end.
    EXPECT_EQ(StringReplace(u"aÄa", u"a", u"aa", rfReplaceAll), u"aaÄaa");
    EXPECT_EQ(StringReplace(u"xÄä", u"ä", u"-", rfIgnoreCase), u"x-ä");
    EXPECT_EQ(StringReplace(u"abc", u"", u"-", rfReplaceAll), u"abc");
}

TEST(Strings, FileNamesAreCutAtTheirLastName) {
    EXPECT_EQ(ExtractFileDir(u"Z:\\a.d\\b"), u"Z:\\a.d");
    // The root keeps its backslash, since "Z:" alone would not name a folder.
    EXPECT_EQ(ExtractFileDir(u"Z:\\b"), u"Z:\\");
    EXPECT_EQ(ExtractFileExt(u"Z:\\a.d\\b"), u"");
    // A slash separates names too, and the extension starts at the last dot.
    EXPECT_EQ(ChangeFileExt(u"a.d/b.tar.gz", u".ini"), u"a.d/b.tar.ini");
    EXPECT_EQ(ExtractFileDrive(u"\\\\server\\share\\b"), u"\\\\server\\share");
}
