/*
 * Loads small tables written on the spot, and the shipped ones, and checks what the lookups give
 * back. The first test covers parsing, escapes and the filling of placeholders, the second the
 * fallback between languages. The last one reads the shipped files as plain name=value lines,
 * without the table class, and compares each German file with its English partner.
 */
#include <map>

#include "platform/ids/StringTable.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

TEST(StringTable, ReadsEntriesAndFillsThem) {
    const test::TempFolder folder;
    QZR_IDS table;
    ASSERT_TRUE(table.LoadFile(folder.Write("t.ids",
                                            "[A]\n; gone=x\n plain = Grüße \nkept=\" a \"\n"
                                            "escaped=a\\nb\\\\n\\q\nfill=%s is 5%% of %s\n[B]\nplain=b\n")));
    EXPECT_FALSE(table.LoadFile(folder.Path("missing.ids")));
    table.SetSect(u"A");

    EXPECT_EQ(table.ValueS(u"B", u"plain"), u"b");
    EXPECT_EQ(table.ValueS(u"plain"), u"Grüße");
    EXPECT_EQ(table.ValueS(u"kept"), u" a ");
    EXPECT_EQ(table.ValueS(u"escaped"), u"a\nb\\n\\q");
    EXPECT_EQ(table.ValueS(u"; gone"), u"A::; gone");
    // The first argument is itself "%s" and comes out unchanged, so inserted text is not searched
    // for placeholders again.
    EXPECT_EQ(table.ValueEval_VA(u"fill", {u"%s", u"y"}), u"%s is 5% of y");
    // With too few arguments the placeholder left over stays in the text.
    EXPECT_EQ(table.ValueEval_VA(u"fill", {u"x"}), u"x is 5% of %s");
    EXPECT_EQ(table.ValueEvalSect(u"B", u"missing", u"file"), u"B::missing file");
}

TEST(StringTable, EnglishStandsInForWhatALanguageLacks) {
    const test::Installation installation;
    installation.Write("Own/ids_XQ_en_GB.ids", "[ids_XQ]\na=one\nb=two\n");
    installation.Write("Own/ids_XQ_de.ids", "[ids_XQ]\na=eins\n");

    ASSERT_TRUE(platform::LoadStringTables(installation.Path("Own"), u"de"));
    EXPECT_FALSE(platform::LoadStringTables(installation.Path("Bin"), u"de"));
    // German has "a" but lacks "b", so "b" comes from the English file: "eins" + "two".
    EXPECT_EQ(I18N_Value(u"a") + I18N_Value(u"b"), u"einstwo");
    ASSERT_TRUE(platform::LoadStringTables(installation.Path("Own"), u"fr"));
    EXPECT_EQ(I18N_Value(u"a"), u"one");
}

/// For each id, the characters that follow its percent signs.
std::map<UnicodeString, UnicodeString> Placeholders(const UnicodeString& file) {
    TStringList lines;
    lines.LoadFromFile(file, TEncoding::getUTF8());
    std::map<UnicodeString, UnicodeString> placeholders;
    for (int i = 0; i < lines.getCount(); ++i) {
        const UnicodeString text = lines.getValueFromIndex(i);
        UnicodeString& marks = placeholders[lines.getName(i)];
        // Pos counts from 1 and gives 0 when nothing is left, which ends the loop. "%s of %d"
        // yields "sd", while "5%% of" yields nothing.
        for (int at = text.Pos(u'%'); at > 0; at = text.Pos(u'%', at + 1)) {
            // What follows the end of a named mark is ordinary text.
            const UnicodeString next = text.SubString(at + 1, 1);
            marks += next >= u"A" && next <= u"z" ? next : u"";
        }
    }
    return placeholders;
}

TEST(StringTable, ShippedLanguagesAgreeInIdsAndPlaceholders) {
    const test::Installation installation;
    const UnicodeString folder = installation.Path("ProgramData/IDS/");
    const auto german = FindAll(folder + u"*_de.ids", 0);
    // Without a German file the loop below would check nothing and still pass.
    ASSERT_FALSE(german.empty());
    for (const TSearchRec& file : german) {
        EXPECT_EQ(Placeholders(folder + file.Name),
                  Placeholders(folder + StringReplace(file.Name, u"_de.", u"_en_GB.")));
    }
}

}  // namespace
