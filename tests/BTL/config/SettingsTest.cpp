/*
 * Checks the common settings interface against several storage forms, and then what is special to
 * some of them. The EveryBackEnd tests run once per row of the table, so whatever they expect must
 * hold for profile functions, ini file, stream and JSON alike. They write through the interface,
 * reopen the file and read back, which keeps values held only in memory from passing. The tests
 * after them use ready texts to fix the accepted spellings, encryption, read-only files and the
 * language-dependent id files.
 */
#include <cfloat>

#include "BTL/collections/BTL_STR_StringList.h"
#include "BTL/collections/BTL_STR_StringPairs.h"
#include "BTL/config/BTL_ApplicationIni.h"
#include "BTL/config/BTL_INI_IDSIni.h"
#include "BTL/config/BTL_INI_IniFileEx.h"
#include "BTL/config/BTL_INI_IniStream.h"
#include "BTL/config/BTL_INI_JsonIni.h"
#include "BTL/config/BTL_INI_WinIniFile.h"
#include "BTL/core/UTL_Flags.h"
#include "BTL/core/UTL_SV_DoubleVector.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

using BTL::AIni;
using BTL::CStringList;
using testing::ElementsAre;
using testing::HasSubstr;

struct BackEnd {
    const char* name;
    /// What the file holds at first.
    const char* start;
    // A plain function pointer, so the lambda in the table below must not capture anything.
    std::unique_ptr<AIni> (*open)(const UnicodeString& file);
};

// The extra template arguments are handed to the constructor after the file name, which lets one
// function serve classes that need an open mode.
template <class Ini, auto... arguments>
std::unique_ptr<AIni> Open(const UnicodeString& file) {
    return std::make_unique<Ini>(file, arguments...);
}

// The bytes FF FE are the UTF-16 byte order mark, which makes the profile functions keep the file
// in Unicode. JSON starts as an empty object because an empty file is not valid JSON.
const BackEnd kBackEnds[] = {
    {"AnsiProfile", "", Open<BTL::CWIN_IniFile>},
    {"UnicodeProfile", "\xFF\xFE", Open<BTL::CWIN_IniFile>},
    {"IniFile", "", Open<BTL::CIniFileEx>},
    {"Stream", "", Open<BTL::CIniStreamEx, fmOpenReadWrite, false>},
    {"Json", "{}",
     [](const UnicodeString& file) -> std::unique_ptr<AIni> {
         return std::make_unique<BTL::CJsonIni>(file, u"app.ini");
     }},
};

class EveryBackEnd : public testing::TestWithParam<BackEnd> {
protected:
    EveryBackEnd() { Load(); }

    /// From here on only what has reached the file counts.
    void Reopen() {
        ini->Save();
        // The old object is destroyed before the file is opened again, so the two never hold it at
        // once.
        ini.reset();
        Load();
    }

    UnicodeString Lines(const UnicodeString& section) const {
        CStringList lines;
        ini->ReadSectionValues(section, lines.get());
        return lines.GetCommaText();
    }

    test::TempFolder folder;
    // Needs folder to be constructed first, and the constructor body, which calls Load, needs
    // both.
    UnicodeString file = folder.Write("settings", GetParam().start);
    std::unique_ptr<AIni> ini;

private:
    void Load() {
        ini = GetParam().open(file);
        ini->Load();
        ini->setSection(u"S");
    }
};

TEST_P(EveryBackEnd, ValuesComeBackInAnotherLocale) {
    AnsiString bytes;
    // Takes in every byte value, zero and control characters included, so nothing may end the data
    // early or be changed by a code page.
    for (int code = 0; code < 256; ++code) {
        bytes += static_cast<char>(code);
    }
    // Three lines: one with a comma and a quote, an empty one, and c.
    const CStringList lines(u"\"a, \"\"b\",,c");
    const bool bools[] = {true, false};
    UTL::CFlags flags(3);
    flags.setItem(1, true);

    test::UseLocale(u"de_DE");
    ini->WriteBool(u"bool", true);
    ini->WriteChar(u"char", '\xC4');
    ini->WriteInteger(u"int", INT32_MIN);
    ini->WriteInt64(u"int64", INT64_MAX);
    ini->WriteFloat(u"float", 0.1);
    ini->WriteStringEx(u"padded", u" \"ä\" ");
    ini->WriteEscSeqString(u"escaped", u"C:\\new\r\n");
    ini->WriteUTF8String(u"Ω", u"ÁΩ");
    ini->WriteStrings(u"lines", lines);
    ini->WriteBools(u"bools", bools, 2);
    ini->WriteFlags(u"flags", flags);
    ini->WriteDoubles(u"doubles", UTL::CDoubleVector(UnicodeString(u"0.5,2")));
    ini->WriteBinaryData(u"hex", bytes);
    ini->WriteData(u"data", bytes);
    // Proves that the locale really took effect; without a decimal comma the test would show
    // nothing about the stored form.
    EXPECT_EQ(FormatSettings.DecimalSeparator, u',');
    test::UseLocale(u"C");
    Reopen();

    EXPECT_TRUE(ini->ReadBool(u"bool", false));
    EXPECT_EQ(ini->ReadChar(u"char", 0), '\xC4');
    EXPECT_EQ(ini->ReadInteger(u"int", 0), INT32_MIN);
    EXPECT_EQ(ini->ReadInt64(u"int64", 0), INT64_MAX);
    EXPECT_EQ(ini->ReadFloat(u"float", 0), 0.1);
    EXPECT_EQ(ini->ReadStringEx(u"padded"), u" \"ä\" ");
    EXPECT_EQ(ini->ReadEscSeqString(u"escaped"), u"C:\\new\r\n");
    EXPECT_EQ(ini->ReadUTF8String(u"Ω"), u"ÁΩ");
    EXPECT_EQ(ini->ReadBinaryData(u"hex"), bytes);
    EXPECT_EQ(ini->ReadData(u"data"), bytes);
    EXPECT_EQ(ini->ReadFloat(u"absent", 2.5), 2.5);

    CStringList readLines;
    bool readBools[3] = {};
    UTL::CFlags readFlags;
    UTL::CDoubleVector readDoubles;
    ini->ReadStrings(u"lines", readLines);
    // Two values were stored and three are read, so the last one takes the default true.
    ini->ReadBools(u"bools", readBools, 3, true);
    ini->ReadFlags(u"flags", readFlags);
    ini->ReadDoubles(u"doubles", readDoubles);
    EXPECT_TRUE(readLines.Equals(lines.get()));
    EXPECT_THAT(readBools, ElementsAre(true, false, true));
    EXPECT_TRUE(readFlags == flags);
    EXPECT_EQ(readDoubles.GetSum(), 2.5);
}

TEST_P(EveryBackEnd, SectionsListTheirValuesAsText) {
    test::UseLocale(u"de_DE");
    ini->WriteBool(u"a", true);
    ini->WriteFloat(u"b", 0.1);
    ini->WriteInteger(u"c", -3);
    ini->WriteString(u"d", u"gone");
    ini->DeleteKey(u"d");
    // Deleting a key that is not there must pass without an exception.
    ini->DeleteKey(u"absent");
    Reopen();
    EXPECT_EQ(Lines(u"S"), u"a=1,b=0.1,c=-3");
    EXPECT_TRUE(ini->KeyExists(u"a"));
    EXPECT_FALSE(ini->KeyExists(u"T", u"a"));

    ini->DeleteSection();
    ini->WriteString(u"e", u"after");
    // Read without reopening: the deletion and the new value must be visible at once.
    EXPECT_EQ(Lines(u"S"), u"e=after");
}

TEST_P(EveryBackEnd, CopiesWholeSections) {
    const BTL::CIniStringStream source(u"[S]\r\nA=new\r\nb=new\r\n[T]\r\nt=1\r\n");
    // Names and values are trimmed, and the line without an equals sign is dropped.
    ini->WriteSectionValues(u"S", CStringList(u" a = old \nno value", true).get());
    // Names are compared without regard to case, so A counts as present and a stays old; only b is
    // added.
    ini->WriteMissingValues(&source);
    EXPECT_EQ(Lines(u"S"), u"a=old,b=new");

    ini->SetSectionValues(u"S", &source, u"T");
    // Copying a section onto itself must not empty it before it has been read; t is still there
    // below.
    ini->SetSectionValues(u"S", ini.get());
    ini->WriteSectionValues(u"U", &source, u"T");
    // Writing to U must leave the current section as it was.
    EXPECT_EQ(ini->getSection(), u"S");
    EXPECT_EQ(ini->ReadString(u"t"), u"1");

    // Replaces the whole contents, so U, which the source does not have, disappears.
    ini->SetValues(&source);
    Reopen();
    EXPECT_EQ(Lines(u"S"), u"A=new,b=new");
    EXPECT_FALSE(ini->SectionExists(u"U"));
}

// The name becomes part of the test name, where GoogleTest allows no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Settings, EveryBackEnd, testing::ValuesIn(kBackEnds),
                         [](const auto& each) { return each.param.name; });

TEST(Settings, StoredTextsOfOtherWriters) {
    BTL::CIniStringStream ini(
        u"[S]\r\nyes=yes\r\nminus=-1\r\nlow=-oo\r\nhex=0x1f\r\nopen=[\r\nbytes=0a0b0c\r\ndata=[\u0080€]\r\n"
        u"when=2024-05-01 13:45:10.250\r\n000000066=%d\\t%s\r\n");
    ini.setSection(u"S");
    // Without given words the text is taken as a number: yes is none, while -1 is not zero and so
    // is true.
    EXPECT_FALSE(ini.ReadBool(u"yes", false));
    EXPECT_TRUE(ini.ReadBool(u"minus", false));
    EXPECT_TRUE(ini.ReadBool(u"yes", u"YES", u"NO", false));
    EXPECT_FALSE(ini.ReadBool(u"yes", u"NO", u"Yes", true));
    // The value matches neither word, so the default decides.
    EXPECT_TRUE(ini.ReadBool(u"minus", u"YES", u"NO", true));
    EXPECT_EQ(ini.ReadFloat(u"low", 0), -DBL_MAX);
    EXPECT_EQ(ini.ReadHex(u"hex", 5), 31);
    EXPECT_EQ(ini.ReadHex(u"yes", 5), 5);
    // A text that is no hexadecimal number gives the default, but an absent key gives 0.
    EXPECT_EQ(ini.ReadHex(u"absent", 5), 0);
    // The brackets are removed only as a pair; a single one belongs to the text.
    EXPECT_EQ(ini.ReadCommaText(u"open"), u"[");
    // Both U+0080 and the euro sign become byte 0x80.
    EXPECT_EQ(ini.ReadData(u"data"), "\x80\x80");
    EXPECT_EQ(FormatDateTime(u"yyyymmdd hhnnss zzz", ini.ReadSqlDateTime(u"when")), u"20240501 134510 250");
    EXPECT_EQ(ini.ReadSqlDateTime(u"absent"), 0.0);
    // The id is padded to nine digits to form the key. The escaped tab in the stored text is
    // resolved and the arguments are filled in.
    EXPECT_EQ(ini.ReadIDString_VA(66, 5, u"x"), u"5\tx");

    char buffer[] = "xyz";
    // Returns the stored length 3 but writes no more than the 2 bytes allowed, so the z survives.
    EXPECT_EQ(ini.ReadBinaryData(u"bytes", buffer, 2), 3);
    EXPECT_STREQ(buffer, "\x0A\x0Bz");
}

TEST(Settings, EightBitKeysAndTextsAreInTheAnsiCodePage) {
    BTL::CIniStringStream ini;
    ini.setSection(u"S");
    // The literal is split because a hexadecimal escape would take the following e as another
    // digit.
    ini.WriteString(
        "Gr\xFC\xDF"
        "e",
        "\x80");
    EXPECT_EQ(ini.ReadString(u"Grüße"), u"€");
    EXPECT_EQ(ini.ReadString("absent", nullptr), u"");
}

TEST(Settings, TheShippedKeyScramblesTexts) {
    const test::Installation installation;
    installation.Install("data/product", "ProgramData/Product");
    const BTL::CApplicationIni product;
    // The key comes from the installed product settings, so they must be in place before the
    // encrypted write. The object is local and is withdrawn at the end.
    BTL::CApplicationIni::Set(&product);
    BTL::CWIN_IniFile ini(installation.Path("a.ini"), u"S");
    ini.WriteCryptString(u"secret", u"geheim ä");
    EXPECT_THAT(installation.Read("a.ini"), testing::MatchesRegex("\\[S\\]\r\nsecret=[0-9a-f]+\r\n"));
    EXPECT_EQ(ini.ReadCryptString(u"secret"), u"geheim ä");
    EXPECT_EQ(ini.ReadCryptString(u"absent", u"default"), u"default");
    BTL::CApplicationIni::Set(nullptr);
}

TEST(ProfileSettings, AReadOnlyFileIsReportedUntilSaveFreesIt) {
    const test::Installation installation;
    // The %s in the name would be garbled or misread if a message containing the path were used as
    // a format string.
    const UnicodeString file = installation.Write("100%s.ini", "[S]\r\nkey=1\r\n");
    FileSetAttr(file, faReadOnly);
    BTL::CWIN_IniFile ini(file, u"S");

    test::ScriptedUser user;
    EXPECT_TRUE(ini.ShowReadOnlyWarinig());
    // Named as the user knows it.
    EXPECT_TRUE(user.Saw(FromUtf8(installation.Native("100%s.ini"))));
    EXPECT_THAT([&] { ini.WriteInt(u"key", 2); },
                testing::ThrowsMessage<Exception>(HasSubstr(installation.Native("100%s.ini"))));
    EXPECT_THROW(ini.DeleteKey(u"key"), Exception);
    // There is nothing to remove, so the read-only file does not matter here.
    ini.DeleteKey(u"absent");

    // Saving lifts the read-only attribute, which lets the next write succeed.
    ini.Save();
    ini.WriteInt(u"key", 2);
    EXPECT_EQ(installation.Read("100%s.ini"), "[S]\r\nkey=2\r\n");
}

TEST(ProfileSettings, EmptyValuesAndUnicodeFiles) {
    const test::TempFolder folder;
    BTL::CWIN_IniFile ini(folder.Path("a.ini"), u"S");
    EXPECT_FALSE(ini.getUseUnicode());
    EXPECT_TRUE(ini.CreateNewUnicodeIniFile());
    ini.WriteString(u"Ω", u"");
    // The file exists by now and is left alone.
    EXPECT_FALSE(ini.CreateNewUnicodeIniFile());
    EXPECT_TRUE(ini.getUseUnicode());

    EXPECT_EQ(ini.ReadString(u"Ω", u"default"), u"");
    // For the profile functions an empty value does not count as an existing key, though it is
    // read as empty rather than as the default; CIniFileEx does find it.
    EXPECT_FALSE(ini.KeyExists(u"Ω"));
    EXPECT_TRUE(BTL::CIniFileEx(ini.getFile(), u"S").KeyExists(u"Ω"));

    // Changing the file determines the encoding again from the new file.
    ini.setFile(folder.Write("ansi.ini", "[S]"));
    EXPECT_FALSE(ini.getUseUnicode());
}

TEST(IdFiles, FollowTheUsersLanguage) {
    enum class EId { kGreeting = 5 };
    const test::Installation installation("nl");
    installation.Write("ProgramData/IDS/Texts_nl.ids", "[IDS]\r\n000000005=Een\\nTwee %d\r\n000000006=\r\n");
    installation.Write("Other/Texts_nl.ids", "[IDS]\r\n5=Kort\r\n");

    BTL::Gi18nIniFile<EId> texts(u"Texts");
    EXPECT_EQ(texts.GetString(EId::kGreeting), u"Een\nTwee %d");
    EXPECT_EQ(texts.GetString_VA(5, 2), u"Een\nTwee 2");
    // An entry that is present but empty wins over the default, which is only for missing ids.
    EXPECT_EQ(texts.GetStringDef(6, u"x"), u"");
    EXPECT_EQ(texts.GetStringDef(7, u"x"), u"x");

    // The key format "0" looks for plain 5 instead of nine digits; going back to the default
    // format makes that key unfindable.
    texts.Init(u"IDS", texts.getFileName(), "0", installation.Path("Other/"));
    EXPECT_EQ(texts.GetString(5), u"Kort");
    texts.SetDefaultKeyFormat();
    EXPECT_FALSE(texts.IDKeyExists(5));
    texts.WriteIDString(-5, u"a\tb");
    // The sign comes in front of the nine digits, and the tab is stored as an escape.
    EXPECT_THAT(installation.Read("Other/Texts_nl.ids"), HasSubstr("\n-000000005=a\\tb\r"));
}

}  // namespace
