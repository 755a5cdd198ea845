/*
 * Pins down how the narrow strings convert, cut, compare and format, including calls whose source
 * is the string being changed.
 */
#include "BTL/core/UTL_STR_SimpleString.h"
#include "BTL/core/UTL_STR_String.h"
#include "tests/support/Assertions.h"

namespace {

using UTL::CSimpleString;
using UTL::CString;

TEST(SimpleString, IsMadeFromTextsAndNumbers) {
    test::UseLocale(u"de_DE");
    const char* const null = nullptr;
    // The number beside a text is the count of characters to skip; skipping 9 of 3 leaves an empty
    // string. Characters outside the code page turn into "?".
    const std::pair<CSimpleString, const char*> cases[] = {
        {null, ""},
        {{"abcdef", 2}, "cdef"},
        {{"abc", 9}, ""},
        {{u"a€Ω", 1}, "\x80?"},
        {-5, "-5"},
        {1.5, "1,5"},
        {UINT64_MAX, "18446744073709551615"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_STREQ(value.c_str(), text);
    }
}

TEST(SimpleString, TakesItsOwnTextAndGuardsItsIndex) {
    CSimpleString text = "12";
    text += text.c_str();
    // Doubling gave "1212"; copying from index 1 of itself leaves "212".
    text._assign(text, 1);
    // An assignment evaluates its right side first, so the read at -1 reports before the write at
    // 3.
    EXPECT_EQ(test::FailedChecks([&] { text[3] = std::as_const(text)[-1] + 'x'; }),
              "UTL_STR_SimpleString:369 UTL_STR_SimpleString:363");
    EXPECT_TRUE(text == u"212");
    EXPECT_TRUE(text < "\xE4");
    EXPECT_EQ(text.ToIntDef(0), 212);
    EXPECT_EQ((text + u",5").ToDoubleDef(0), 212.5);
}

TEST(String, TrimsParsesAndFormats) {
    test::UseLocale(u"de_DE");
    EXPECT_STREQ(CString("\t\xE4x ").Trim().UpperCase().c_str(), "\xC4X");
    EXPECT_FALSE(CString().IsDigitString(true, true));
    EXPECT_EQ(CString("12abc").ToInt(), 12);
    EXPECT_STREQ(UTL::FloatToString(0.1F).c_str(), "0.1");
    EXPECT_STREQ(UTL::FloatToString(1234567).c_str(), "1.23457e+06");
    EXPECT_EQ(UTL::SPrintf("%s!", std::string(5000, 'x').c_str()).size(), 5001U);
}

}  // namespace
