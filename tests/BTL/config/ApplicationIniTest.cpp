/*
 * Checks the product settings read from Application.ini and what is derived from them: help file,
 * title, icon and external program. Each test gets an installation folder of its own, writes the
 * files it needs and then builds a CApplicationIni, which reads them on construction. The order of
 * writing and constructing therefore matters.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "BTL/config/BTL_ApplicationIni.h"
#include "BTL/system/WIN_Exception.h"
#include "platform/vcl/Application.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

using BTL::CApplicationIni;

class ApplicationIni : public testing::Test {
protected:
    CApplicationIni Given(const std::string& lines) const {
        installation.Write("ProgramData/Product/Application.ini", "[Application]\n" + lines);
        // The empty braces construct the result here, after the file has been written.
        return {};
    }

    test::Installation installation{"en"};
};

TEST_F(ApplicationIni, AMissingFileGivesDefaults) {
    // Without a language file the German help is the default.
    std::filesystem::remove(installation.Native("UserData/Ini/Language.ini"));
    const CApplicationIni ini;
    EXPECT_EQ(ini.MainFormOnTaskBar, -1);
    EXPECT_EQ(ini.Title, u"");
    EXPECT_EQ(ini.getIB_ErrorHelpFile(), installation.Path("Bin/Help/IB_Error.chm"));
    EXPECT_EQ(ini.HelpFile, u"Hilfe_de\\HTML\\Help_de.html");
    EXPECT_EQ(ini.GetHelpFile(u"Sub", {}), installation.Path("Bin/Help/") + u"Sub\\Hilfe_de/HTML/Help_de.html");
    // With no program configured this returns without an exception.
    ini.OpenExternalApp();
}

TEST_F(ApplicationIni, ReadsItsKeysAndCanBeReplaced) {
    // Fetched before the file exists, so its Title stays empty to the end of the test.
    const CApplicationIni* builtIn = CApplicationIni::Get();
    const CApplicationIni ini = Given("Title=T\nAppNo=7\nUserDataLocation=ff\nExternalAppExe=C:\\Tools\\x.exe\n");
    EXPECT_EQ(ini.getTitle(), u"T");
    EXPECT_EQ(ini.AppNo, 7);
    // The value is read as hexadecimal, so ff gives 255.
    EXPECT_EQ(ini.UserDataLocation, 255);
    EXPECT_EQ(ini.ExternalAppInstallPath, u"C:\\Tools\\");

    CApplicationIni::Set(&ini);
    EXPECT_EQ(CApplicationIni::Get(), &ini);
    // Set keeps the pointer, not a copy; it has to be withdrawn before the local ini is destroyed.
    CApplicationIni::Set(nullptr);
    EXPECT_EQ(CApplicationIni::Get(), builtIn);
    EXPECT_EQ(builtIn->Title, u"");
}

TEST_F(ApplicationIni, HelpFollowsTheLanguageInTheUserDataFolder) {
    installation.Write("Bin/Help/nl.html", "");
    installation.Write("Data/Ini/Language.ini", "[MAIN]\nLanguage=nl\n");
    const std::string helpFiles = "HelpFile_en=absent.html\nHelpFile_nl=nl.html\nOther_nl=nl.html\n";
    // UserDataPath is not set, so the language is still en, and since absent.html does not exist
    // the default path is used.
    EXPECT_EQ(Given(helpFiles).HelpFile, u"Hilfe_en\\HTML\\Help_en.html");

    const CApplicationIni ini = Given(helpFiles + "UserDataPath=" + ToUtf8(installation.Path("Data")));
    EXPECT_EQ(ini.getHelpFileEx(), installation.Path("Bin/Help/nl.html"));
    EXPECT_EQ(ini.GetHelpFile(u"Sub", u"Other"), ini.getHelpFileEx());
}

TEST_F(ApplicationIni, GivesTheApplicationItsTitleHelpAndIcon) {
    const CApplicationIni ini = Given("Title=T\nIconFile=product.ico\n");
    ini.AssignToCurrApplication();
    EXPECT_EQ(Application->getTitle(), u"T");
    EXPECT_EQ(Application->getHelpFile(), installation.Path("Bin/Help/Hilfe_en/HTML/Help_en.html"));
    // A missing icon file is tolerated, but one that is no icon throws below.
    EXPECT_TRUE(Application->getIcon()->getEmpty());

    installation.Write("ProgramData/Product/product.ico", "no icon");
    EXPECT_THROW(ini.AssignToCurrApplication(), Exception);

    std::filesystem::copy_file(test::SourceDir() + "/data/pictures/ADDINICON.ico",
                               installation.Native("ProgramData/Product/product.ico"),
                               std::filesystem::copy_options::overwrite_existing);
    ini.AssignToCurrApplication();
    EXPECT_FALSE(Application->getIcon()->getEmpty());
}

TEST_F(ApplicationIni, APathWithBlanksStartsThatProgramAndNoOther) {
    // Both programs exist, so an unquoted path cut at its blank would start My instead. Each
    // script writes its name and its argument count to a file.
    for (const std::string program : {"My", "My Tools/run"}) {
        installation.Write(program,
                           "#!/bin/sh\necho \"" + program + ":$#\" > '" + installation.Native("started") + "'\n");
        std::filesystem::permissions(installation.Native(program), std::filesystem::perms::owner_all);
    }
    Given("ExternalAppParams=-a b\nExternalAppExe=" + ToUtf8(installation.Path("My Tools/run"))).OpenExternalApp();
    // The program runs on its own, so its output is polled for up to 3000 times 10 ms, or 30
    // seconds.
    for (int tries = 0; tries < 3000 && installation.Read("started").empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(installation.Read("started"), "My Tools/run:2\n");

    // The missing program must raise an error rather than run My with absent as its argument.
    EXPECT_THROW(Given("ExternalAppExe=" + ToUtf8(installation.Path("My absent"))).OpenExternalApp(), WIN::XLastError);
}

}  // namespace
