/*
 * Covers searching, cutting, replacing, escaping, splitting and encoding of texts. Positions count
 * from one throughout, and 0 means not found. Many functions change their text or position
 * argument in place, so the calls of a test often build on each other and cannot be reordered.
 * Narrow texts are taken as Windows-1252, which is why bytes such as 80 and E4 stand for the euro
 * sign and a German letter.
 */
#include "BTL/text/BTL_STR_Binary.h"
#include "BTL/text/BTL_STR_Delimited.h"
#include "BTL/text/BTL_STR_Escapes.h"
#include "BTL/text/BTL_STR_LoadSPrintf.h"
#include "BTL/text/BTL_STR_Replace.h"
#include "BTL/text/BTL_STR_Substrings.h"
#include "BTL/text/BTL_STR_Words.h"
#include "platform/rtl/Lists.h"
#include "platform/win/Module.h"
#include "tests/support/Testing.h"

namespace {

using A = AnsiString;
using W = UnicodeString;
using testing::ElementsAre;

TEST(Substrings, Positions) {
    const W text = u"abcäbc";
    // The pair "bc" stands at 2 and 5. A start of 3 skips the first, and a start before the text
    // counts as its beginning.
    EXPECT_EQ(BTL::Pos(text, u"bc", 3), 5);
    EXPECT_EQ(BTL::Pos(text, u"bc", -1), 2);
    EXPECT_EQ(BTL::Pos(text, u"c", 7), 0);
    EXPECT_EQ(BTL::PosIC(text, u"ÄB"), 4);
    // A match must end within the first five characters, so the one at 5, which reaches to 6, does
    // not count.
    EXPECT_EQ(BTL::RPos(text, u"bc", 5), 2);
    EXPECT_EQ(BTL::RIPos(text, u"BC"), 5);
    EXPECT_EQ(BTL::RPos(text, u""), 0);
    EXPECT_EQ(BTL::CharRPos(A("a.b.c"), '.', 3), 2);
    // A match gives its position rather than just true.
    EXPECT_EQ(BTL::IEndsWith(text, u"BC"), 5);
    EXPECT_EQ(BTL::EndsWith(text, u"ab"), 0);
    EXPECT_TRUE(BTL::BeginsWith(text, u"bc", 5));
    EXPECT_FALSE(BTL::BeginsWith(text, u"a", 0));
    // The cast selects the overload for plain character pointers; a null text contains nothing.
    EXPECT_EQ(BTL::CountChar(static_cast<const char*>(nullptr), 'a'), 0);
    EXPECT_FALSE(BTL::IsText(A("12\xE4")));
}

TEST(Substrings, CountsAndPositionsOutsideTheTextAreMovedToItsEnds) {
    const std::tuple<int, A, A, A, A, A> cases[] = {
        // n, the last n, from n on, without the first n, without the last n, cut at n
        {INT32_MIN, "", "abc", "abc", "abc", ""}, {0, "", "abc", "abc", "abc", ""},
        {2, "bc", "bc", "c", "a", "a"},           {3, "abc", "c", "", "", "ab"},
        {INT32_MAX, "abc", "", "", "", "abc"},
    };
    for (const auto& [n, last, from, withoutFirst, withoutLast, cut] : cases) {
        SCOPED_TRACE(n);
        // The delete functions work in place, so each gets its own copy. For n = 2 they leave "c",
        // "a" and "a".
        A left = "abc", right = left, at = left;
        EXPECT_EQ(BTL::RightSubString(left, n), last);
        EXPECT_EQ(BTL::RightSubStringAt(left, n), from);
        BTL::DeleteLeft(left, n);
        BTL::DeleteRight(right, n);
        BTL::DeleteRightAt(at, n);
        EXPECT_EQ(std::tie(left, right, at), std::tie(withoutFirst, withoutLast, cut));
    }
}

TEST(Substrings, CuttingAndJoining) {
    A rest = "1, 2";
    EXPECT_EQ(BTL::ConsumeLeftSubString(rest, ", ", false), "1");
    // No separator is left, so with false nothing is taken and the rest stays "2". With true the
    // remainder counts as the last part.
    EXPECT_EQ(BTL::ConsumeLeftSubString(rest, ", ", false), "");
    EXPECT_EQ(BTL::ConsumeLeftSubString(rest, ", ", true), "2");
    EXPECT_EQ(rest, "");

    // The limit applies to the characters kept, not to the dots added after them.
    EXPECT_EQ(BTL::ShrinkString(u"abcdef", 3, u"..."), u"abc...");
    EXPECT_EQ(BTL::ShrinkString(u"abcdef", 6, u"..."), u"abcdef");
    // Here the limit covers the whole result: "012", ".." and "abc" make 8. Only the first text is
    // shortened, so a limit of 2 still gives "..abc".
    EXPECT_EQ(BTL::ConcatenateStrings(A("0123456789"), "abc", 8, ".."), "012..abc");
    EXPECT_EQ(BTL::ConcatenateStrings(A("0123456789"), "abc", 13, ".."), "0123456789abc");
    EXPECT_EQ(BTL::ConcatenateStrings(A("0123456789"), "abc", 2, ".."), "..abc");
    // A missing closing quote is tolerated.
    EXPECT_EQ(BTL::ExtractQuotedStr(A("'abc"), '\''), "abc");
    EXPECT_EQ(BTL::ExtractQuotedStr(A("'"), '\''), "");
    EXPECT_EQ(BTL::FillString(A("a"), 3, '.'), "a..");
}

TEST(Replace, NeverSearchesWhatItInserted) {
    EXPECT_EQ(BTL::ExchangeAll(A("a\x81"
                                 "a"),
                               "a", "aa"),
              "aa\x81"
              "aa");
    // The last argument lists the quote characters. A double quote inside single quotes opens
    // nothing, and an unclosed quote protects the text up to its end.
    EXPECT_EQ(BTL::ExchangeAll(u"x 'x \"' x \"x", u"x", u"xy", u"'\""), u"xy 'x \"' xy \"x");
    // An empty search text would match everywhere, so the text comes back unchanged.
    EXPECT_EQ(BTL::ExchangeAll(u"x", u"", u"y", u"'"), u"x");
    // The number limits the length of the result: "bb-a-a-a" is cut after five characters.
    EXPECT_EQ(BTL::Exchange1stSubStr(A("a-a-a-a"), "a", "bb", 5), "bb-a-");
    EXPECT_EQ(BTL::Exchange1stSubStrIC(u"xÄä", u"ä", u"-"), u"x-ä");
    // Tabs go only at the ends, but blanks go everywhere.
    EXPECT_EQ(BTL::ClearBlanks(A("\t a b\tc ")), "ab\tc");
    EXPECT_EQ(BTL::SQLValueDelim(A("it's'")), "it''s''");
}

TEST(Replace, MacrosAlwaysEnd) {
    // The second call lacks an argument, so its placeholder remains in the result.
    EXPECT_EQ(BTL::ApplyMacro(A("M(1,2)+M(3)"), "M(a,b)", "(%a*%b)"), "(1*2)+(3*%b)");
    EXPECT_EQ(BTL::ApplyMacro(A("M(1"), "M(a)", "%a"), "M(1");
    // The replacement contains the macro itself. Expanding the result again would never end.
    EXPECT_EQ(BTL::ApplyMacro(A("M(1)"), "M(a)", "M(%a)!"), "M(1)!");
}

TEST(Replace, Identifiers) {
    EXPECT_EQ(BTL::TransformToValidIdent(W(u"1a ä2"), u'_'), u"_a__2");
    EXPECT_EQ(BTL::TransformToValidIdent(A("12a-b"), '\0'), "2ab");
    // When nothing usable remains, the given name gets a number that continues from call to call,
    // so the order of these two lines matters.
    EXPECT_EQ(BTL::TransformToValidIdent(A("-"), '\0', "id"), "id1");
    EXPECT_EQ(BTL::TransformToValidIdent(A(""), '_', "id"), "id2");
}

TEST(Escapes, EveryTextComesBackAndUnknownSequencesStay) {
    // The backslash before "new" must be doubled, or it would come back as a line break. The text
    // also ends in a backslash, where no character follows.
    const W text = u"C:\\new\\\n\r\t\\\"'\\";
    EXPECT_EQ(BTL::InsertEscapeSequences(text), uR"(C:\\new\\\n\r\t\\"'\\)");
    // The second form also escapes both kinds of quotes, so each form needs its own function for
    // the way back.
    EXPECT_EQ(BTL::InsertEscapeSequences2(text), uR"(C:\\new\\\n\r\t\\\"\'\\)");
    EXPECT_EQ(BTL::ApplyEscapeSequences(BTL::InsertEscapeSequences(text)), text);
    EXPECT_EQ(BTL::ApplyEscapeSequences2(BTL::InsertEscapeSequences2(text)), text);
    EXPECT_EQ(BTL::ApplyEscapeSequences(A(R"(\x\"\)")), R"(\x\"\)");
}

TEST(Delimited, ListsAndCsvFields) {
    TStringList lines;
    // Blanks separate entries as well, two delimiters in a row make an empty entry, and the last
    // quote is never closed.
    BTL::SetDelimitedTextEx(&lines, u" a b;;'c;''d' ; 'e", u';', u'\'');
    EXPECT_THAT(lines.ToStringArray(), ElementsAre(u"a", u"b", u"", u"c;'d", u"e"));
    EXPECT_EQ(BTL::GetDelimitedTextEx(&lines, u';', u'\''), u"a;b;;'c;''d';e");
    // The delimiter itself is a byte above 7F. The list holds wide texts, so both the entries and
    // the delimiter pass through the code page in each direction.
    BTL::SetDelimitedTextEx(&lines, "\xE4\x80'\x80'", '\x80', '\'');
    EXPECT_THAT(lines.ToStringArray(), ElementsAre(u"ä", u"€"));
    EXPECT_EQ(BTL::GetDelimitedTextEx(&lines, '\x80', '\''), "\xE4\x80'\x80'");
    BTL::Exchange1stSubStrs(&lines, "\x80", "e");
    EXPECT_EQ(BTL::GetDelimitedText(&lines, "--"), "\xE4--e");
    EXPECT_EQ(BTL::CommaText(nullptr), u"");
    EXPECT_EQ(BTL::LinesToCommaText(A("a\r\nb c")), "a,\"b c\"");
    // A single line is returned as it is, while several lines are quoted where needed.
    EXPECT_EQ(BTL::LinesToCommaText(A("b c")), "b c");

    W line;
    // "ID" is quoted only as the first field of the line. The quote inside a field is doubled, and
    // the empty field adds nothing after the separator.
    for (const char16_t* field : {u"ID", u"ID", u"x;y", u"5\"", u"a\nb", u""}) {
        BTL::AddCSVString(line, field, u";");
    }
    EXPECT_EQ(line, u"\"ID\";ID;\"x;y\";\"5\"\"\";\"a\nb\";");
}

TEST(Binary, EveryByteComesBackFromEveryForm) {
    // All 256 byte values, including zero, which would end an ordinary C string.
    A bytes;
    for (int code = 0; code < 256; ++code) {
        bytes += static_cast<char>(code);
    }
    EXPECT_EQ(BTL::HexToBinaryData(BTL::BinaryDataToHexW(bytes)), bytes);
    EXPECT_EQ(BTL::StringToBinaryDataA(BTL::BinaryDataToStringA(bytes)), bytes);
    EXPECT_EQ(BTL::UTF8ToBinaryData(BTL::BinaryDataToUTF8(bytes)), bytes);
    EXPECT_EQ(BTL::BinaryDataToHexA("\xAB\x01", 2), "ab01");
    // A zero byte is written as the character 1 followed by an exclamation mark, so the result has
    // no zero in it. A character 1 with nothing after it is dropped on the way back.
    EXPECT_EQ(BTL::BinaryDataToStringW(A("\0A\x80", 3)), u"\x01!A\x80");
    EXPECT_EQ(BTL::StringToBinaryDataW(u"A\x01"), "A");

    std::array<unsigned char, 3> buffer{7, 7, 7};
    // The size of 2 ends the conversion after "zaFF". The "z" is no hexadecimal digit and counts
    // as 0. The third element keeps its 7, which shows that nothing was written past the limit.
    EXPECT_EQ(BTL::HexToBinaryData(A("zaFF11"), buffer.data(), 2), 4);
    EXPECT_THAT(buffer, ElementsAre(0x0A, 0xFF, 7));
}

TEST(ResourceTexts, AreFormats) {
    const platform::ResourceStrings strings{{1, u"%d ä %s"}};
    EXPECT_EQ(BTL::LoadSPrintf(1, 5, u"x"), u"5 ä x");
    // The narrow form takes a narrow argument and returns the resource text in the code page.
    EXPECT_EQ(BTL::LoadSPrintfA(1, 5, "xy"), "5 \xE4 xy");
    EXPECT_EQ(BTL::LoadSPrintf(2), u"");
}

TEST(Words, AfterAMarker) {
    // A word needs a letter after the marker, so "%1a" gives none. After a hit, the position is
    // the one behind the word: 3 to 6 are used, so 7.
    const std::tuple<A, A, int> cases[] = {
        {"x %abc d", "%abc", 7}, {"%a1", "%a1", 3}, {"%1a", "", 2}, {"ab%", "", 3}, {"ab", "", 2}};
    for (const auto& [text, word, end] : cases) {
        int position = 1;
        EXPECT_EQ(BTL::GetWord(text, position, '%'), word);
        EXPECT_EQ(position, end) << text.c_str();
    }
}

TEST(Words, DelimitedParts) {
    // Inner brackets are counted, so the part ends at the matching one. An escape character keeps
    // a bracket from counting and is itself removed.
    const std::tuple<A, A, int> cases[] = {
        {" (a(b)c)x", "a(b)c", 9}, {R"((a\)\\))", R"(a)\)", 8}, {"(abc", "", 6}, {"x(a)", "", 1}, {R"((\)", "", 5}};
    for (const auto& [text, part, end] : cases) {
        int position = 1;
        EXPECT_EQ(BTL::GetSubString(text, position, true, '(', ')', '\\'), part);
        EXPECT_EQ(position, end) << text.c_str();
    }
    // With false the opening delimiter may stand anywhere; with true only blanks may come before
    // it, as "x(a)" above shows.
    EXPECT_EQ(BTL::GetSubString(A(R"(x 'it\'s')"), false, '\'', '\'', '\\'), "it's");
    EXPECT_EQ(BTL::GetSubString(A("  word rest"), true, ' ', ' ', 0), "word");
    EXPECT_EQ(BTL::DelimSubString2(A("f(a)(b"), '(', ')', -3), "a");
    // The search starts behind the first bracket, and the second one is never closed.
    EXPECT_EQ(BTL::DelimSubString2(A("f(a)(b"), '(', ')', 3), "");
    // The content goes but the brackets stay, and a closing bracket without an opening one is left
    // alone.
    EXPECT_EQ(BTL::DeleteSubStrings(A("a(b(c)d)e)"), '(', ')'), "a()e)");
    // Here the delimiters go too. Those inside quotes are ignored, so the quoted "}}" does not end
    // the part.
    EXPECT_EQ(BTL::DelDelimitedSubStrings(u"a{{x'}}'{{}}}}b '{{'", u"{{", u"}}", u"'"), u"ab '{{'");
}

TEST(Words, Commands) {
    EXPECT_EQ(BTL::GetCommandPosition(A("x -12 -1"), "-1"), 0);
    EXPECT_EQ(BTL::GetCommandPosition(A("x -1"), "-1"), 3);

    W line = u"-Load (abc) -e() -x";
    W parameter;
    EXPECT_EQ(BTL::CutCommandParameter(line, u"-Load", u'(', u')', 0), u"abc");
    // An empty parameter cuts nothing: "-e()" is still in the line two checks further down, and
    // CutCommand then removes it.
    EXPECT_EQ(BTL::CutCommandParameter(line, u"-e", u'(', u')', 0), u"");
    EXPECT_FALSE(BTL::CutCommand(line, parameter, u"-y", u'(', u')', 0));
    EXPECT_EQ(line, u" -e() -x");
    EXPECT_TRUE(BTL::CutCommand(line, parameter, u"-e", u'(', u')', 0));
    EXPECT_TRUE(BTL::CutCommand(line, u"-x"));
    // The blanks before the two commands remain.
    EXPECT_EQ(line, u"  ");
}

TEST(Words, Accelerators) {
    // A doubled ampersand stands for a visible one and stays. Only single ones, which mark the
    // shortcut, are removed.
    EXPECT_EQ(BTL::ClearShortCut(A("&a&&b&")), "a&&b");
    EXPECT_EQ(BTL::ShortCutPos(A("a&&b&c")), 5);
    // An ampersand at the end has no letter to mark, so there is no shortcut.
    EXPECT_EQ(BTL::ShortCutPos(A("a&")), 0);
}

TEST(Words, SqlTokens) {
    const W sql = u"SELECT t1.ä_a,[b c] \"d\" WHERE n >= -1.5e3 OR 'it''s' 'open ";
    std::vector<W> tokens;
    // GetNextSqlToken has to move the position over blanks to the start of its token, or adding
    // the token's length would land inside it.
    for (int position = 1; position <= sql.Length(); position += tokens.back().Length()) {
        tokens.push_back(BTL::GetNextSqlToken(sql, position));
        // An empty token would not move the position and the loop would never end.
        ASSERT_FALSE(tokens.back().IsEmpty());
    }
    // A sign after an operator still belongs to that.
    EXPECT_THAT(tokens, ElementsAre(u"SELECT", u"t1.ä_a", u",", u"[b c]", u"\"d\"", u"WHERE", u"n", u">= -", u"1.5e3",
                                    u"OR", u"'it''s'", u"'open "));
}

}  // namespace
