#include <filesystem>

#include "BTL/config/BTL_ApplicationIni.h"
#include "BTL/core/UTL_Assert.h"
#include "BTL/system/BTL_Language.h"
#include "BTL/system/BTL_Log.h"
#include "BTL/system/BTL_Paths.h"
#include "BTL/system/BTL_PathsUtilities.h"
#include "BTL/system/BTL_SYS_Utilities.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/ShellFolders.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

using namespace BTL;

class Paths : public testing::Test {
protected:
    Paths() { CApplicationIni::Set(&ini); }
    ~Paths() override {
        CApplicationIni::Set(nullptr);
        SetReplicationPath({});
        SetCurLanguage(kLanguageGerman);
    }

    /// Poses as a program that has not yet asked for any folder.
    void Restart() { platform::SetExecutableFileName(root.Path("Bin/host" + std::to_string(++starts))); }

    const test::Installation root;
    CApplicationIni ini;
    int starts = 0;
};

TEST_F(Paths, FoldersLieInTheInstallationAndSomeAreCreated) {
    const struct {
        UnicodeString (*get)();
        const char* folder;
        bool exists;
    } cases[] = {
        {GetRootPath, "", true},
        {GetHelpPath, "Bin/Help/", false},
        {GetProgramIniPath, "ProgramData/Ini/", false},
        {GetTestDataPath, "TestData/", false},
        {GetUserDBPath, "UserData/DB/", false},
        {GetLogPath, "UserData/Log/", true},
        {GetExportPath, "UserData/Temp/Export/", true},
        {GetReplicationTemp2Path, "UserData/Replication/Temp/", true},
    };
    for (const auto& [get, folder, exists] : cases) {
        EXPECT_EQ(get(), root.Path(folder));
        EXPECT_EQ(root.Exists(folder), exists) << folder;
    }

    ASSERT_TRUE(RemoveDir(GetLogPath()));
    EXPECT_FALSE(DirectoryExists(GetLogPath())) << "A folder is created once";

    std::filesystem::remove_all(root.Native("ProgramData"));
    EXPECT_EQ(GetProductPath(), root.Path("ProgramData/Product/"));
    Restart();
    EXPECT_EQ(GetProductPath(), platform::FromNativePath(test::StageDir() + "/ProgramData/Product/"));
}

TEST_F(Paths, UserDataIsTheFirstCandidateThatExists) {
    const UnicodeString shared =
        GetShellPath(CSIDL_COMMON_DOCUMENTS) + u"TAVRIK\\" + ExtractFileName(DelPathDelimiter(root.Path())) + u"\\";
    ini.UserDataPath = root.Path("Own");
    EXPECT_EQ(GetUserDataPath(), root.Path("UserData/"));

    ASSERT_TRUE(ForceDirectories(shared));
    Restart();
    EXPECT_EQ(GetUserDataPath(), shared);

    ini.UserDataLocation = CSIDL_LOCAL_APPDATA;
    ini.UserDataSubPath = u"Sub";
    ASSERT_TRUE(ForceDirectories(GetShellPath(CSIDL_LOCAL_APPDATA) + u"Sub"));
    Restart();
    EXPECT_EQ(GetUserDataPath(), GetShellPath(CSIDL_LOCAL_APPDATA) + u"Sub\\");

    ASSERT_TRUE(CreateDir(ini.UserDataPath));
    Restart();
    EXPECT_EQ(GetUserIniPath(), root.Path("Own/Ini/"));
}

TEST_F(Paths, DatabaseDefinitionsFollowTheLanguageAtTheFirstCall) {
    const char* cases[][3] = {
        {"German", "DBDef/", "DBDef/X/"},
        {"en_GB", "DBDef_Eng/", "DBDef_ENG/X/"},
        {"Englisch", "DBDef_/", "DBDef_ENG/X/"},
        {"fr", "DBDef_FRE/", "DBDef_FRE/X/"},
    };
    for (const auto& [language, unnamed, named] : cases) {
        Restart();
        root.SetLanguage(language);
        GetProgramDBDefPath();
        GetProgramDBDefPath(u"First");
        root.SetLanguage("it");
        EXPECT_EQ(GetProgramDBDefPath(), GetProgramDataPath() + platform::FromNativePath(unnamed));
        EXPECT_EQ(GetProgramDBDefPath(u"X"), GetProgramDataPath() + platform::FromNativePath(named));
    }
}

TEST_F(Paths, NamedAndChosenFolders) {
    EXPECT_EQ(GetCustomDBDefPath(u"A"), root.Path("UserData/DB/A/CustDBDef/"));
    EXPECT_EQ(GetCustomDBDefPath(u"B"), root.Path("UserData/DB/B/CustDBDef/"));
    EXPECT_TRUE(root.Exists("UserData/DB/B/CustDBDef"));
    const test::ScriptedUser user({IDYES, IDNO});
    EXPECT_THROW(GetCustomDBDefPath({}), UTL::XAssert);
    EXPECT_EQ(GetCustomDBDefPath({}), root.Path("UserData/DB/B/CustDBDef/"));

    SetReplicationPath(u" " + root.Path("Copy") + u" ");
    EXPECT_EQ(GetReplicationPath(), root.Path("Copy/"));
    EXPECT_FALSE(root.Exists("Copy"));
    SetReplicationPath(u" ");
    EXPECT_EQ(GetReplicationPath(), root.Path("UserData/Replication/"));
}

TEST_F(Paths, TextOperationsAndMacros) {
    EXPECT_EQ(AddPathDelimiter({}) + AddPathDelimiter(u"a/") + AddPathDelimiter(u"b"), u"a/b\\");
    EXPECT_EQ(DelPathDelimiter(u"a\\\\"), u"a\\");
    EXPECT_EQ(GetFullPath(u"bare.txt"), u"bare.txt");
    EXPECT_EQ(BTL::ExtractFilePath(u"C:\\a\\..\\b\\c.txt"), u"C:\\b\\");
    EXPECT_EQ(GetEndSubPath(u"C:\\a\\b\\c.txt", 2), u"b\\c.txt\\");
    EXPECT_EQ(GetEndSubPath(u"C:\\a\\b\\", 9), u"C:\\a\\b\\");
    EXPECT_EQ(GetEndSubPath(u"C:\\a", 0), u"");

    EXPECT_EQ(ReplaceMacroToPath(u"%Temp;%Root\\x"), u"%Temp;" + root.Path("x"));
    EXPECT_EQ(ReplaceMacroToPath(u"%DATA\\x"), root.Path("UserData/x"));
    EXPECT_EQ(ReplacePathToMacro(UpperCase(root.Path("Bin/x"))), u"%Root\\BIN\\X");
}

TEST_F(Paths, LanguageIsReadWrittenAndMapped) {
    EXPECT_EQ(GetLanguage(u"en_gb"), kLanguageEnglish);
    EXPECT_EQ(GetLanguage(u"xX"), kLanguageKlingon);
    EXPECT_EQ(GetLanguage(u"EN_US"), kLanguageUnknown);
    EXPECT_EQ(GetLanguage({}), kLanguageUnknown);
    EXPECT_EQ(GetI18NLanguageName(ELanguage{10}) + GetLanguageAcronym(ELanguage{-1}), u"");

    SetDefLanguage();
    EXPECT_EQ(GetI18NLanguageDataPath(), root.Path("UserData/I18N/English/"));
    EXPECT_TRUE(root.Exists("UserData/I18N/English"));

    WriteLanguage(u"zz");
    EXPECT_EQ(ReadLanguage(), u"zz");
    EXPECT_EQ(GetCurLanguage(), kLanguageUnknown);
    SetCurLanguage(kLanguageUnknown);
    EXPECT_EQ(GetCurLanguageA3Acronym(), u"ger");

    const test::ScriptedUser user({IDNO});
    EXPECT_EQ(ReadLanguage(root.Path("None.ini")), u"de");
    EXPECT_TRUE(user.Saw(u"File " + root.Path("None.ini") + u" missing!"));
}

TEST_F(Paths, TheLogAppendsAndNeverRaises) {
    SetLogFile(root.Path("Own.txt"));
    Log(u"grün");
    Log(u"two");
    for (const UnicodeString& file : {UnicodeString(), root.Path("None/Own.txt")}) {
        SetLogFile(file);
        Log(u"lost");
    }
    EXPECT_EQ(root.Read("Own.txt"), "gr\xFCn\r\ntwo\r\n");
}

}  // namespace
