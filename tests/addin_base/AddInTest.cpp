/*
 * Runs the add-in base against a temporary installation and a desktop that records launches
 * instead of making them. The tests change version data, settings and documents, then look at the
 * names, paths, launches and dialogs that result. Dialogs are answered by a ScriptedUser, whose
 * form handler reads what is shown and closes the form. Files written in a test stay for its later
 * steps, so the order within a test matters.
 */
#include "addin_base/AWU_DLG_FirstUseInfo.h"
#include "addin_base/AWU_DLG_ReadMe.h"
#include "addin_base/AWU_IniFile.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Script.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Files.h"
#include "tests/addin_base/AddInFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using AddIn = test::AddInFixture;

TEST_F(AddIn, TakesItsNamesFromTheVersionData) {
    EXPECT_EQ(addIn.GetAddInName(), u"ORVANTH_GmbH::My_Tester");
    EXPECT_EQ(addIn.GetCaption(), u"Maker - My Tester");
    EXPECT_EQ(addIn.GetShortTitle(), u"Big one;Small one");
    EXPECT_EQ(addIn.GetVersionNo(), 0);
    // Text in leading brackets wins, otherwise the text before the first semicolon, trimmed in
    // both cases. Where that would leave nothing, as in ";A" or "[]", the whole name stays.
    const std::pair<UnicodeString, UnicodeString> titles[] = {
        {u"[ A ] B;C", u"A"}, {u" A ;B", u"A"}, {u";A", u";A"}, {u"A]B[C", u"A]B[C"}, {u"[]", u"[]"}};
    for (const auto& [product, title] : titles) {
        addIn.versionInfo_.ProductName = product;
        EXPECT_EQ(addIn.GetAddInTitle(), title);
    }
}

TEST_F(AddIn, ReadsItsDateInAnyLocaleAndLeavesTheLocaleAlone) {
    test::UseLocale(u"en_US");
    const UnicodeString before = DateToStr(EncodeDate(2023, 12, 24));
    EXPECT_EQ(DateToStr(addIn.GetFileDate()), before);
    // The failed conversion is a path of its own: the locale's date format has to be back in place
    // after the exception too, which the next line checks.
    addIn.versionInfo_.FileDate = u"2023_12_24";
    EXPECT_THROW(addIn.GetFileDate(), EConvertError);
    EXPECT_EQ(DateToStr(EncodeDate(2023, 12, 24)), before);
}

// A language that holds path parts is not used for the file name, and a missing entry ends the
// same way, at the German read-me.
TEST_F(AddIn, ALanguageCannotLeadOutOfTheDocuments) {
    for (const char* line : {"Language=../../x", "Language=a\\b", "Language=..", ""}) {
        installation.Write("UserData/Ini/Language.ini", std::string("[MAIN]\n") + line);
        EXPECT_EQ(addIn.GetReadMeFile(), installation.Path("Bin/Docs/Readme_German.rtf")) << line;
    }
}

TEST_F(AddIn, OpensTheBestHelpThatExists) {
    addIn.ShowHelp(0);
    EXPECT_FALSE(addIn.HasHelp());
    EXPECT_THAT(desktop.launches, IsEmpty());

    // Each file is added beside the earlier ones, so the newest must outrank them: the CHM beats
    // the PDF, and the HTML help below beats both.
    for (const char* name : {"Bin/Docs/Manual_en_GB.pdf", "Bin/Docs/host_en_GB.chm"}) {
        installation.Write(name, "");
        addIn.ShowHelp(12);
        EXPECT_THAT(desktop.launches.back(), ElementsAre("xdg-open", installation.Native(name)));
    }
    installation.Write("UserData/Ini/Language.ini", "[MAIN]\nLanguage=a b");
    installation.Write("Bin/Docs/Help_a b/HTML/Help_a b.html", "");
    addIn.ShowHelp(12);
    // The HTML help is opened by URL, so the space in the language becomes %20, and only here is
    // the context number passed on.
    const std::string url = "file://" + installation.Native("Bin/Docs/Help_a%20b/HTML/Help_a%20b.html");
    EXPECT_THAT(desktop.launches.back(), ElementsAre("xdg-open", url + "?contextid=12"));

    const test::ScriptedUser user;
    // A refused launch is still recorded, and then the user is told the file's native path, not
    // one with a drive letter.
    desktop.accepts = false;
    addIn.ExecuteHelp({});
    EXPECT_EQ(desktop.launches.back().back(), url);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].caption, u"My Tester - AddIn");
    EXPECT_THAT(ToUtf8(user.messages[0].text), HasSubstr("No program on this computer can show the help file \"" +
                                                         installation.Native("Bin/Docs/Help_a b/HTML/Help_a b.html")));
    EXPECT_THAT(ToUtf8(user.messages[0].text), testing::Not(HasSubstr("Z:")));
}

TEST_F(AddIn, ShipsItsDocumentsInBothLanguages) {
    installation.Install("data/docs", "Bin/Docs");
    for (const auto& [language, words] : {std::pair{"de", u"Prüfgeräts"}, {"en_GB", u"first import"}}) {
        installation.SetLanguage(language);
        // HTML help would be opened in place of the read-me, so it has to go first. The assertion
        // also proves that it was shipped for this language.
        ASSERT_TRUE(DeleteFile(addIn.GetHtmlHelpFile()));

        UnicodeString shown;
        test::ScriptedUser user;
        user.onForm = [&](TCustomForm& form) {
            shown = dynamic_cast<AWU::TDLG_ReadMe&>(form).F_RichEdit->getText();
            form.Close();
        };
        addIn.ShowHelp(0);
        // A visible "\par" would mean that the RTF source was shown as plain text.
        EXPECT_TRUE(shown.Contains(words) && !shown.Contains(u"\\par")) << ToUtf8(shown);
    }
}

TEST_F(AddIn, GreetsAtEachStartUntilTheUserDeclines) {
    int showings = 0;
    test::ScriptedUser user;
    user.onForm = [&](TCustomForm& form) {
        auto& dialog = dynamic_cast<AWU::TDLG_FirstUseInfo&>(form);
        EXPECT_THAT(ToUtf8(dialog.getCaption()), testing::MatchesRegex("Maker - My Tester +v1.2"));
        EXPECT_TRUE(dialog.fREd_Info->getText().Contains(u"Missing Infofile"));
        // Counts the showing and ticks the box only at the second one. The first start therefore
        // keeps the setting at 1, the second declines, and the third shows nothing: two showings,
        // but three initialisations.
        dialog.fCB_DontShowAgain->setChecked(++showings == 2);
        // Escape closes the dialog, and the tick still has to be kept, or the third start would
        // greet again.
        platform::PressKey(dialog, VK_ESCAPE);
    };
    addIn.Init();
    EXPECT_THAT(installation.Read(kSettings), HasSubstr("Show first use dialog=1"));
    EXPECT_THAT(installation.Read(kSettings), testing::Not(HasSubstr("COMMUNICATION")));
    addIn.Init();
    addIn.Init();
    EXPECT_EQ(showings, 2);
    EXPECT_EQ(addIn.initialisations, 3);
}

}  // namespace
