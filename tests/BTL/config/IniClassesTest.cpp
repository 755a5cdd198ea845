/*
 * Checks the thin classes over the Windows profile functions and the section readers, writers and
 * copiers built on them. The fixture ties one ini object to a.ini in a temporary installation;
 * tests either write through it and compare the bytes, or write the bytes and read them back.
 * Several cases fix what happens at the limits: small buffers, read-only files, lists of unequal
 * length.
 */
#include <cfloat>

#include "BTL/config/BTL_IniFile2.h"
#include "BTL/config/BTL_IniFile3.h"
#include "BTL/system/WIN_Exception.h"
#include "platform/win/Files.h"
#include "tests/support/Assertions.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

using namespace std::string_view_literals;
using BTL::CStringList;

class IniClasses : public testing::Test {
protected:
    test::Installation folder;
    // Members are initialised in the order of declaration, so folder must stay above file and file
    // above ini.
    UnicodeString file = folder.Path("a.ini");
    WIN::CIniFileW ini{u"S", file};
};

TEST_F(IniClasses, ChoosesTheFile) {
    WIN::CIniFileW::SetPath(u"C:\\x\\");
    EXPECT_EQ(WIN::CIniFileW(u"S", u"a.ini").GetIniFileName(), u"C:\\x\\a.ini");
    EXPECT_EQ(WIN::CIniFileW(u"S", u"D:\\a.ini").GetIniFileName(), u"D:\\a.ini");
    // The path is put before the name as it is, with no backslash added between them.
    EXPECT_EQ(WIN::CIniFileW(u"S", u"a", u"C:\\y").GetIniFileName(), u"C:\\ya");
    EXPECT_THAT(test::FailedChecks([&] { ini.Init(u"S", u"a"); }), testing::StartsWith("WIN_IniFileW:"));
    EXPECT_EQ(ini.GetIniFileName(), u"C:\\x\\a");
    ini.Init(u"S", u"");
    // The path is shared by all objects of the class and would otherwise reach into later tests.
    WIN::CIniFileW::SetPath({});

    ini.WriteInt(u"k", 3);
    // An empty file name stands for win.ini, so the value written above is found there.
    EXPECT_EQ(WIN::CIniFileW(u"S", u"win.ini").GetInt(u"k", 0), 3);
}

TEST_F(IniClasses, StoredForms) {
    // German uses a decimal comma; the stored number must have a point all the same.
    test::UseLocale(u"de_DE");
    ini.WriteBool(u"b", true);
    ini.WriteFloat(u"f", 1234567.f);
    ini.WriteInt64(u"i", INT64_MIN);
    ini.WriteCommaText(u"c", u"a,b");
    ini.WriteEscSeqString(u"e", u"\\n\n");
    ini.WriteUTF8String(u"ä", u"Ω");
    EXPECT_EQ(folder.Read("a.ini"),
              "[S]\r\nb=TRUE\r\nf=1.23457e+06\r\ni=-9223372036854775808\r\nc=[a,b]\r\ne=\\\\n\\n\r\nä=Ω\r\n");
    // Only six significant digits are stored, so 1234567 comes back as 1234570.
    EXPECT_EQ(ini.GetFloat(u"f", 0), 1234570.f);
    EXPECT_EQ(ini.GetInt64(u"i", 0), INT64_MIN);
    EXPECT_EQ(ini.GetCommaText(u"c", {}), u"a,b");
    EXPECT_EQ(ini.GetEscSeqString(u"e"), u"\\n\n");
    EXPECT_EQ(ini.GetUTF8String(u"ä", {}), u"Ω");

    folder.Write("a.ini",
                 "[S]\nno=False\none=1\nhigh=+oo\nodd=+OO\nunit=12.5V\nempty=\nlong=" + std::string(40000, 'x'));
    EXPECT_FALSE(ini.GetBool(u"no", true));
    // Only the words count as a bool, not the number 1.
    EXPECT_FALSE(ini.GetBool(u"one", false));
    EXPECT_EQ(ini.GetFloat(u"high", 7), FLT_MAX);
    // The infinity mark is case-sensitive, so +OO gives the default, while a unit after a number
    // is ignored.
    EXPECT_EQ(ini.GetFloat(u"odd", 7), 7);
    EXPECT_EQ(ini.GetFloat(u"unit", 7), 12.5);
    EXPECT_EQ(ini.GetVclString(u"long").Length(), 32767);
    UnicodeString value;
    // An empty value is reported as not found.
    EXPECT_FALSE(ini.GetString(u"empty", value, u"default"));
}

TEST_F(IniClasses, BuffersAreNeverOverrun) {
    folder.Write("a.ini", "[S]\nab=value\ncd=2\n");
    // Each row holds the buffer size, the returned count and the bytes afterwards. A full list
    // ends in two nulls and the count leaves out the last, so 7 gives 6. When cut short, the count
    // is the size less two, so 6 gives 4. The # marks show what was not touched.
    const std::tuple<unsigned, unsigned, std::string_view> listings[] = {
        {7, 6, "ab\0cd\0\0#"sv}, {6, 4, "ab\0c\0\0##"sv}, {1, 0, "\0#######"sv}, {0, 0, "########"sv}};
    for (const auto& [size, count, expected] : listings) {
        std::string buffer(8, '#');
        EXPECT_EQ(ini.GetKeys(buffer.data(), size), count);
        EXPECT_EQ(buffer, expected);
    }
    std::u16string buffer(5, u'#');
    EXPECT_EQ(ini.GetString(u"ab", buffer.data(), 4, nullptr), 3u);
    EXPECT_EQ(buffer, u"val\0#"sv);
    // With no buffer the needed length still comes back: S and its null make 2.
    EXPECT_EQ(ini.GetSections(static_cast<char*>(nullptr), 100), 2u);
}

TEST_F(IniClasses, FailedWrites) {
    EXPECT_NE(ini.PrepareWrite(), 0u);
    ini.WriteInt(u"k", 1);
    FileSetAttr(file, faReadOnly);
    test::ScriptedUser user;
    EXPECT_TRUE(ini.ShowReadOnlyWarinig());
    EXPECT_TRUE(user.Saw(FromUtf8(folder.Native("a.ini")))) << "named as the user knows it";
    EXPECT_THROW(ini.WriteInt(u"k", 2), WIN::XLastError);
    EXPECT_FALSE(ini.DeleteKey(u"k"));

    // Zero means success: the read-only attribute is gone and the deletion below can go through.
    EXPECT_EQ(ini.PrepareWrite(), 0u);
    EXPECT_TRUE(ini.DeleteSection());
    EXPECT_EQ(folder.Read("a.ini"), "");
}

TEST_F(IniClasses, WalksKeysOrSections) {
    folder.Write("a.ini", "[A]\nx=1\ny=2\n[B]\n");
    CStringList names(u"old");
    BTL::CSectionReader reader(file, [&](const UnicodeString& section, const UnicodeString& itsFile) {
        BTL::CIniFile keys(section, itsFile, [&](const UnicodeString& key, BTL::CIniFile* walker) {
            names.Add(key + walker->GetVclString(key));
            // Deleting the current key must not make the walk skip the next one; y2 below proves
            // it.
            walker->DeleteKey(key);
        });
        keys.ReadAll();
    });
    EXPECT_TRUE(reader.SectionExists(u"A"));
    reader.ReadAll();
    reader.GetAllSections(names);
    EXPECT_EQ(names.GetCommaText(), u"old,x1,y2,A,B");
    // A has lost its keys, so it no longer counts as existing, although it is still listed by
    // name.
    EXPECT_FALSE(reader.SectionExists(u"A"));
}

TEST_F(IniClasses, CopiesAndListsWholeSections) {
    folder.Write("a.ini", "[S]\nown=1\nboth=old\n");
    const BTL::CIniFile3 before(file);
    BTL::CopyIniFile(file, folder.Write("source.ini", "[S]\nboth=new\n[T]\nt=\n"));
    EXPECT_EQ(folder.Read("a.ini"), "[S]\nown=1\nboth=new\n[T]\nt=\n");

    CStringList values(u"stale");
    // This object holds what it read on construction, so it gives the values from before the copy
    // and replaces the stale line.
    before.ReadValues(u"S", values);
    EXPECT_EQ(values.GetCommaText(), u"1,old");
    BTL::ReadSectionValues(file, u"Absent", values);
    EXPECT_EQ(values.getCount(), 0);

    const auto writeTooFew = [&] {
        // Two keys meet one value: t is written before the missing second value throws, so 0.5 can
        // be read below.
        EXPECT_THROW(BTL::WriteSection(file, u"T", CStringList(u"t,u"), CStringList(u"0.5")), EStringListError);
    };
    EXPECT_THAT(test::FailedChecks(writeTooFew), testing::StartsWith("BTL_IniFile_Utilities:"));
    EXPECT_EQ(BTL::CIniFile2(u"T", file).ReadFloat(u"t", 0), 0.5);
}

}  // namespace
