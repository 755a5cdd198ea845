/*
 * Exercises the INI classes that parse from and save to streams, strings and files, and the JSON
 * store that nests file, section and key. The stream tests compare parsed lines, callback events
 * and saved bytes with fixed text. The JSON tests share one a.json in a temporary folder and
 * compare what ini holds with what is on disk.
 */
#include <sys/resource.h>

#include <csignal>

#include "BTL/collections/BTL_STR_StringList.h"
#include "BTL/config/BTL_INI_IniStream.h"
#include "BTL/config/BTL_INI_JsonIni.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/Paths.h"
#include "tests/support/Assertions.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

using BTL::CStringList;

UnicodeString Dump(const BTL::CIniStreamImp& imp) {
    CStringList lines;
    imp.GetStrings(lines);
    return lines.GetDelimitedText(u"|");
}

TEST(StreamIni, Parses) {
    TMemoryStream stream(
        "Title\r\nearly=1\r\n[A]\r\n k = a=b \r\nK=\" \"x \"\r\nq=\"\r\n;c=1\r\n\tt=1\r\nno value\r\n\xDC=\xC3\xA4\r\n"
        "[]\r\nlost=1\r\n[B]\n\nlf=1\n[A]\r\nq=last");
    BTL::CIniStreamImp imp(&stream);
    imp.Load();
    // Lines before [A] or under [] are dropped, as are those starting with a semicolon or a tab
    // and those without '='. A line splits at its first '=', so k keeps a=b, and one outer pair of
    // quotes is removed from K. The second [A] continues the first and replaces q. The key byte DC
    // is not valid UTF-8 and still reads as Ü beside a UTF-8 value.
    EXPECT_EQ(Dump(imp), u"[A]|K= \"x |k=a=b|q=last|Ü=ä||[B]|lf=1|");
    EXPECT_EQ(imp.Headline, u"");
    EXPECT_EQ(imp.GetItemCount(), 5);

    // SetStrings replaces what was loaded and, unlike Load, keeps the blanks and quotes around a
    // value. The unclosed [open makes d=1 disappear with it.
    imp.SetStrings(CStringList(u"x=0\n[S]\na = \"1\" \n;b=2\nc\n[open\nd=1", true));
    EXPECT_EQ(Dump(imp), u"[S]|a= \"1\" |");
}

TEST(StreamIni, LoadsAndSavesWithHeadlineAndCallbacks) {
    TMemoryStream stream("My file\r\n[b]\r\nx=\xE4\r\n; a comment that makes the text longer than what is saved");
    BTL::CIniStream ini(&stream, false);
    std::string events;
    const auto onName = [&](const AnsiString& name) { events += FormatString("%s|", name.c_str()).view(); };
    const auto onKey = [&](const AnsiString& key, const AnsiString& value, int number) {
        events += FormatString("%s=%s@%d|", key.c_str(), value.c_str(), number).view();
    };
    ini.setOnReadHeadline(onName);
    ini.setOnLoadSection([&](const AnsiString& section, int position) { onKey(section, {}, position); });
    ini.setOnLoadKey(onKey);
    ini.setOnSaveSection(onName);
    ini.setOnSaveKey(onKey);

    ini.setHeadline(u"wanted");
    ini.setSection(u"b");
    ini.LoadAnsi();
    // The section chosen before LoadAnsi is not tied to the loaded data, so the default comes
    // back.
    EXPECT_EQ(ini.ReadString(u"x", u"unbound"), u"unbound");
    ini.setSection(u"Empty");
    // Selecting a section is enough to make it exist, but Save leaves it out while it has no keys.
    EXPECT_TRUE(ini.SectionExists(u"Empty"));
    ini.setSection(u"B");
    ini.WriteInt(u" y ", 1);
    ini.Save();
    EXPECT_EQ(stream.getBytes(), "My file\r\n\r\n[B]\r\ny=1\r\n\r\n[b]\r\nx=\xC3\xA4\r\n\r\n");
    // Save numbers the keys across sections, y 0 and x 1, and hands the callback the single byte
    // E4 while the stream gets UTF-8.
    EXPECT_EQ(events, "My file|b=@12|x=\xE4@18|B|y=1@0|b|x=\xE4@1|");
}

TEST(StreamIni, OwnedStreams) {
    BTL::CIniStringStream text(u"[Ä]\r\nü=äΩ");
    text.setSection(u"Ä");
    EXPECT_EQ(text.ReadString(u"ü"), u"äΩ");

    const test::TempFolder folder;
    {
        BTL::CIniStreamEx created(folder.Path("a.ini"), u"S");
        created.WriteInt(u"k", 1);
        created.Save();
    }
    BTL::CIniStreamEx opened;
    opened.setFile(folder.Path("a.ini"));
    EXPECT_EQ(opened.GetItemCount(u"S"), 1);
    EXPECT_THROW(opened.Save(), EStreamError);
    EXPECT_EQ(folder.Read("a.ini"), "[S]\r\nk=1\r\n\r\n");
}

class JsonIni : public testing::Test {
protected:
    std::string SavedWithoutLayout() {
        ini.Save();
        std::string text = folder.Read("a.json");
        // UTF-8 bytes above 127 are negative where char is signed; c > 0 keeps them, so the ü in a
        // value survives.
        std::erase_if(text, [](char c) { return c <= ' ' && c > 0; });
        return text;
    }

    test::TempFolder folder;
    BTL::CJsonIni ini{folder.Path("a.json")};
};

TEST_F(JsonIni, TheSectionMovesWithTheFile) {
    ini.Load();
    EXPECT_FALSE(ini.Exists());
    // The check fails while no file is set, yet Main is remembered and applies to one and two
    // below.
    EXPECT_EQ(test::FailedChecks([&] { ini.setSection(u"Main"); }), "BTL_INI_JsonIniImp:82");
    ini.WriteInt(u"dropped", 1);

    ini.setFile(u"one");
    ini.WriteString(u"Name", u"Zürich");
    ini.setFile(u"two");
    ini.WriteInt(u"Count", 3);
    EXPECT_EQ(ini.ReadString(u"Name", u"default"), u"default");
    EXPECT_EQ(ini.ReadString(u"Count", u"default"), u"default");
    EXPECT_EQ(SavedWithoutLayout(), R"({"one":{"Main":{"Name":"Zürich"}},"two":{"Main":{"Count":3}}})");
    EXPECT_THAT(folder.Read("a.json"), testing::EndsWith("\n\t\t}\n\t}\n}\n"));
}

TEST_F(JsonIni, AMalformedFileChangesNothing) {
    ini.setFile(u"app");
    ini.setSection(u"S");
    ini.WriteInt(u"k", 1);
    const std::string start =
        "Parse-Error in JSON-File: \"" + platform::ToNativePath(ExpandFileName(ini.getJsonFileName())) + "\"\nError:\n";
    // The texts are cut off, valid but not an object, empty, and nested 5000 deep.
    for (const std::string& text :
         {std::string(R"({"app": {"S": {"k": 2)"), std::string("[1]"), std::string(), std::string(5000, '[')}) {
        folder.Write("a.json", text);
        EXPECT_THAT([&] { ini.Load(); }, testing::ThrowsMessage<Exception>(testing::StartsWith(start)));
        EXPECT_EQ(folder.Read("a.json"), text);
        EXPECT_EQ(ini.ReadInt(u"k", 0), 1);
    }

    folder.Write("a.json", R"({"app": "no object"} // a comment)");
    ini.Load();
    EXPECT_EQ(ini.ReadInt(u"k", 7), 7);
}

TEST_F(JsonIni, ASaveThatFailsSaysSoAndLeavesTheFile) {
    const std::string before = R"({"other": {"S": {"k": 1}}})";
    folder.Write("a.json", before);
    ini.Load();
    ini.setFile(u"app");
    ini.setSection(u"S");
    ini.WriteString(u"k", UnicodeString::StringOfChar(u'x', 1000));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit fullDisk{100, limit.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default; when ignored, the
    // write fails with an error instead. Keeping the hard limit above lets the soft one be raised
    // again.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(ini.Save(), EStreamError);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(folder.Read("a.json"), before);
}

TEST_F(JsonIni, ImportsTypedValues) {
    folder.Write("x.ini",
                 "[S]\na=true\nb=-12\nc=1,5\nd=TRUE\ne=0x1F\nf=$10\ng=9007199254740993\nh=123456789012345678901\ni=\n");
    folder.Write("y.ini", "[T]\na=false\n");
    folder.Write("z.txt", "[U]\na=1\n");
    ini.ImportIniFiles(folder.Path(), u"*.ini");
    // Only lower-case true and false become booleans. g is 2^53 + 1, which a double cannot hold,
    // so it has to pass as an integer; h exceeds 64 bits and stays text.
    EXPECT_EQ(SavedWithoutLayout(),
              R"({"x":{"S":{"a":true,"b":-12,"c":1.5,"d":"TRUE","e":"0x1F","f":"$10","g":9007199254740993,)"
              R"("h":"123456789012345678901","i":""}},"y":{"T":{"a":false}}})");
}

}  // namespace
