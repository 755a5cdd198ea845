#include <cstdlib>

#include "BTL/system/BTL_Log.h"
#include "BTL/system/BTL_Registry.h"
#include "platform/win/ComTable.h"
#include "platform/win/LastError.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

class Registry : public testing::Test {
protected:
    Registry() { setenv("XDG_CONFIG_HOME", root.Native().c_str(), true); }
    ~Registry() override { setenv("XDG_CONFIG_HOME", formerConfig.c_str(), true); }

    static void Create(const UnicodeString& path) {
        TRegistryKey key;
        ASSERT_EQ(RegCreateKey(HKEY_LOCAL_MACHINE, path, key), ERROR_SUCCESS);
    }

    template <class Action>
    static RegistryError Failure(Action action) {
        try {
            action();
        } catch (const RegistryError& error) {
            return error;
        }
        return {{}, ERROR_SUCCESS};
    }

    const std::string formerConfig = std::getenv("XDG_CONFIG_HOME");
    const test::Installation root;
    CRegistry registry;
};

TEST_F(Registry, ValuesKeepTheirTypeAndKeysAreNotCreatedByAWrite) {
    const auto write = [&] { registry.SetDwordValue(HKEY_LOCAL_MACHINE, u"A\\B", u"Number", 0xFFFFFFFF); };
    EXPECT_EQ(Failure(write).text, u"The registry key \"A\\B\" could not be opened. ");

    Create(u"A\\B");
    write();
    registry.SetStrValue(HKEY_LOCAL_MACHINE, u"a\\b\\", u"Text", u"Ω 5");
    EXPECT_EQ(registry.ReadDwordValue(HKEY_LOCAL_MACHINE, u"a\\B", u"NUMBER"), 0xFFFFFFFF);
    EXPECT_EQ(registry.ReadStrValue(HKEY_LOCAL_MACHINE, u"A\\B", u"Text"), u"Ω 5");
    EXPECT_THROW(registry.ReadStrValue(HKEY_CURRENT_USER, u"A\\B", u"Text"), RegistryError);

    const RegistryError error = Failure([&] { registry.ReadDwordValue(HKEY_LOCAL_MACHINE, u"A\\B", u"Text"); });
    EXPECT_EQ(error.errorCode, ERROR_UNSUPPORTED_TYPE);
    EXPECT_TRUE(error.text.Contains(u"\"Text\" could not be read"));
}

TEST_F(Registry, AStoredValueOfAnotherTypeIsNoDword) {
    root.Write("tesmaro/registry.json", R"({"HKLM\\A": {"Yes": true, "List": [1, 2], "Half": 1.5,
        "Large": 5000000000, "Below": -1, "Top": 4294967295}})");
    for (const char16_t* name : {u"Yes", u"List", u"Half", u"Large", u"Below"}) {
        const RegistryError error = Failure([&] { registry.ReadDwordValue(HKEY_LOCAL_MACHINE, u"A", name); });
        EXPECT_EQ(error.errorCode, ERROR_UNSUPPORTED_TYPE) << ToUtf8(name);
        EXPECT_TRUE(error.text.Contains(u"could not be read")) << ToUtf8(name);
        EXPECT_THROW(registry.ReadStrValue(HKEY_LOCAL_MACHINE, u"A", name), RegistryError);
    }
    EXPECT_EQ(registry.ReadDwordValue(HKEY_LOCAL_MACHINE, u"A", u"Top"), 0xFFFFFFFF);
}

TEST_F(Registry, ADamagedFileIsReportedAndLeftAlone) {
    root.Write("tesmaro/registry.json", "{ half");
    TRegistryKey key;
    EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, u"A", key), ERROR_BADDB);
    EXPECT_EQ(root.Read("tesmaro/registry.json"), "{ half");
}

TEST_F(Registry, TheSerialPortsAreThoseOfTheComTable) {
    const platform::ComPort port{7, "/dev/null"};
    platform::AssignComPort(port);
    const UnicodeString name = FromUtf8(platform::GetComDriverName(port));
    EXPECT_EQ(registry.ReadStrValue(HKEY_LOCAL_MACHINE, kSerialPortsKey, name), u"COM7");
    EXPECT_THROW(registry.SetStrValue(HKEY_LOCAL_MACHINE, kSerialPortsKey, name, u"COM1"), RegistryError);
    platform::ClearComPorts();
}

TEST_F(Registry, AnApplicationThatIsNotInstalledIsLogged) {
    BTL::SetLogFile(root.Path("Log.txt"));
    const UnicodeString key = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tool_is1";
    Create(key);
    registry.SetStrValue(HKEY_LOCAL_MACHINE, key, u"Inno Setup: App Path", u"Z:\\opt\\tool");

    EXPECT_EQ(BTL::AppRegInstalledPath(u"Tool"), u"Z:\\opt\\tool\\");
    EXPECT_FALSE(BTL::AppIsInstalled(u"Other"));
    EXPECT_THAT(root.Read("Log.txt"), testing::MatchesRegex("[^\n]*Other_is1[^\n]*opened. [^\n]+\n"));
}

}  // namespace
