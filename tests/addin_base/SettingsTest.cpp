/*
 * Checks how the settings file is read, corrected and saved, and how port detection and the
 * preferences page work on it. Most tests write an ini file through Load() and look at one shared
 * settings object, which detection and preferences also change: a port or type that no longer fits
 * is dropped from it. The Ports fixture adds a table of known ports, with empty files as devices.
 * Ports are stored from zero, so "Used port=2" means COM 3, and -1 means none.
 */
#include "addin_base/AWU_ComPrefs.h"
#include "addin_base/AWU_Driver.h"
#include "addin_base/AWU_IniFile.h"
#include "hostlink/AW_DetectionHandler.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/ComTable.h"
#include "platform/win/Files.h"
#include "platform/win/Sound.h"
#include "tests/addin_base/AddInFixture.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class Settings : public test::AddInFixture {
protected:
    /// The lines follow a standard section that is up to date.
    AWU::CIniFile& Load(const std::string& lines) {
        // Version and name match the fixture's add-in. Since [STANDARD] is the open section, lines
        // without a header of their own, such as "Show first use dialog=0", belong to it.
        installation.Write(kSettings, "[STANDARD]\nVersion=1.2\nAddIn name=My_Tester\n" + lines);
        settings.ReadFile();
        return settings;
    }

    AWU::CIniFile settings;
};

TEST_F(Settings, AFirstStartWritesTheDefaults) {
    settings.ReadFile();
    settings.WriteFile();
    std::string file = installation.Read(kSettings);
    // Drops the carriage returns, then folds runs of line ends into one, so the comparison does
    // not depend on blank lines between sections.
    file.erase(std::unique(file.begin(), std::remove(file.begin(), file.end(), '\r'),
                           [](char a, char b) { return a == '\n' && b == '\n'; }),
               file.end());
    EXPECT_EQ(file,
              "[STANDARD]\nVersion=1.2\nAddIn name=My_Tester\nShow first use dialog=1\nAddIn is active=1\n"
              "[COMMUNICATION]\nDetection active=1\nUsed port=-1\nMax. ports number=20\nUse invalid ports=0\n"
              "Supported port types=,Serial\nUsed port type=\nLogging active=1\nDetection sound on=0\n"
              "Support mode on=1\n[IMPORT]\nData file mode=via\n");
}

TEST_F(Settings, AreWrittenOnlyAfterAChangeAndDespiteWriteProtection) {
    // True is already the value in force, so nothing has changed and the key must not appear in
    // the file.
    Load("").SetDetectionActive(true);
    settings.WriteFile();
    EXPECT_FALSE(settings.ValueExists(u"COMMUNICATION", u"Detection active"));

    FileSetAttr(installation.Path(kSettings), faReadOnly);
    // One switch moves two stored values: logging goes off and the data file mode becomes "none".
    settings.SetSupportMode(false);
    settings.WriteFile();
    EXPECT_THAT(installation.Read(kSettings), AllOf(HasSubstr("Logging active=0"), HasSubstr("Data file mode=none")));
}

TEST_F(Settings, AFailedWriteIsShown) {
    const test::ScriptedUser user;
    // "file" is a regular file, so nothing can be created below it and the save is sure to fail.
    const UnicodeString path = installation.Write("file", "") + u"\\a.ini";
    AWU::CIniFile unwritable(false, path);
    unwritable.SetUsedPort(3);
    unwritable.WriteFile();
    EXPECT_TRUE(user.Saw(u"could not be saved in \"" + FromUtf8(installation.Native("file")) + u"/a.ini\""));
    // The user is shown the native path, not the drive letter form used inside the program.
    EXPECT_FALSE(user.Saw(u"Z:\\"));
}

/// A task makes many settings objects; the failure is told once, until a save succeeds or the user saves on purpose.
TEST_F(Settings, AFailedWriteIsShownOnceForAllObjects) {
    const test::ScriptedUser user;
    const UnicodeString path = installation.Write("file", "") + u"\\a.ini";
    // Counts just the messages about saving, so that others do not blur the result.
    const auto boxes = [&] {
        return std::ranges::count_if(user.messages, [](const platform::Message& message) {
            return message.text.Contains(u"could not be saved");
        });
    };
    for (int i = 0; i < 3; ++i) {
        AWU::CIniFile unwritable(false, path);
        // Each object needs a changed value; without a change it would not try to save and could
        // not fail.
        unwritable.SetUsedPort(3 + i);
        unwritable.WriteFile();
    }
    EXPECT_EQ(boxes(), 1);
    EXPECT_FALSE(user.Saw(u"Unable to write")) << "the system's English stays out";
    AWU::CIniFile::TellSaveFailuresAgain();
    AWU::CIniFile again(false, path);
    again.SetUsedPort(9);
    again.WriteFile();
    EXPECT_EQ(boxes(), 2);
}

/// Defaults in place of settings that are there but cannot be read would decide an import; and saved, they would
/// replace the user's. A missing file is no such case.
TEST_F(Settings, AFileThatCannotBeReadIsToldApartAndLeftAsItIs) {
    const test::ScriptedUser user;
    // A folder under the name of the ini file is something that exists but cannot be read as one.
    // The file x inside shows later that it was left in place.
    installation.Write("Ini/folder.ini/x", "");
    installation.Write("Ini/sound.ini", "[COMMUNICATION]\nUsed port=2\n");
    const std::pair<const char*, bool> cases[] = {
        {"Ini/folder.ini", true}, {"Ini/sound.ini", false}, {"Ini/missing.ini", false}};
    for (const auto& [name, unreadable] : cases) {
        SCOPED_TRACE(name);
        AWU::CIniFile file(false, installation.Path(name));
        file.ReadFile();
        EXPECT_EQ(file.IsUnreadable(), unreadable);
        // Gives every case something to save. The unreadable one must not even try, the sound one
        // must store 5.
        file.SetUsedPort(5);
        file.WriteFile();
        EXPECT_EQ(installation.Exists(std::string(name) + "/x"), unreadable);
    }
    EXPECT_THAT(installation.Read("Ini/sound.ini"), HasSubstr("Used port=5"));
    ASSERT_EQ(user.messages.size(), 1U) << "told once, as no save is tried";
    EXPECT_TRUE(user.messages.front().text.Contains(u"\"" + FromUtf8(installation.Native("Ini/folder.ini")) +
                                                    u"\" cannot be read"));
}

TEST_F(Settings, ValuesOutOfRangeAreReplaced) {
    // The highest valid port is 255, shown as COM 256; 256 is out of range and dropped. The
    // negative -5 is kept as it stands.
    EXPECT_EQ(Load("[COMMUNICATION]\nUsed port=255").GetUsedPortName(), u"COM 256");
    EXPECT_EQ(Load("[COMMUNICATION]\nUsed port=256").GetUsedPortName(), u"");
    EXPECT_EQ(Load("[COMMUNICATION]\nUsed port=-5").GetUsedPort(), -5);
    // 256 is the upper limit and is accepted; 0 and 257 fall back to the default of 20.
    for (const auto& [text, number] : {std::pair{"0", 20}, {"256", 256}, {"257", 20}}) {
        EXPECT_EQ(Load(std::string("[COMMUNICATION]\nMax. ports number=") + text).GetMaxPortsNumber(), number);
    }
    // The mode is found by a word anywhere in the text, in upper or lower case: "xINTOx" counts as
    // "into". Without a known word the mode is 0.
    for (const auto& [text, mode] : {std::pair{"via a log", 1}, {"xINTOx", 4}, {"from", 3}, {"", 0}}) {
        EXPECT_EQ(Load(std::string("[IMPORT]\nData file mode=") + text).GetDataFileMode(), mode) << text;
    }
}

TEST_F(Settings, ANewVersionBringsTheFirstUseDialogBackUnlessNever) {
    EXPECT_FALSE(Load("Show first use dialog=true").IsShowFirstUseDialog());
    // The file still says 1.2, so the add-in now counts as new. That overrules a stored 0 but not
    // "Never", and the version in the settings moves on to 1.3.
    addIn.versionInfo_.FileVersion = u"1.3";
    EXPECT_TRUE(Load("Show first use dialog=0").IsShowFirstUseDialog());
    EXPECT_EQ(Load("Show first use dialog=Never").GetShowFirstUseDialog(), u"Never");
    EXPECT_EQ(settings.GetVersion(), u"1.3");
}

/// COM1 and COM5 are built in, COM3 is an adapter, and COM7 has been unplugged.
class Ports : public Settings {
protected:
    Ports() {
        // The table is shared by the whole process, so entries from other tests have to go first.
        platform::ClearComPorts();
        for (const auto& [number, name] : {std::pair{1, "ttyS0"}, {3, "ttyUSB0"}, {5, "ttyS1"}}) {
            installation.Write(name, "");
            platform::AssignComPort({number, installation.Native(name)});
        }
        // The number is assigned but the file is not created, which makes the port known and yet
        // absent.
        platform::AssignComPort({7, installation.Native("ttyS2")});
    }

    // Joins port and type, so that one comparison covers both and a dropped part shows as empty.
    UnicodeString Selection() const { return settings.GetUsedPortName() + u"|" + settings.GetUsedPortType(); }
};

TEST_F(Ports, TheSelectionNarrowsTheCandidatesOrIsDropped) {
    // Three ways to go on: a usable port is the sole candidate, a type narrows the list, and a
    // selection that fits nothing is cleared and all present ports are offered. "Used port=5"
    // means COM 6, which is absent, so COM 1, 3 and 5 remain. Allowing invalid ports adds COM 2,
    // which has no device.
    const struct {
        std::string lines;
        std::vector<int> ports;
        UnicodeString selection;
    } cases[] = {
        {"Used port=2", {2}, u"COM 3|"},
        {"Used port=5\nUsed port type=VCP", {0, 2, 4}, u"|"},
        {"Used port=-5\nMax. ports number=3", {0, 2}, u"|"},
        {"Used port type=serial", {0, 4}, u"|serial"},
        {"Used port type=Modem", {0, 2, 4}, u"|"},
        {"Use invalid ports=1\nMax. ports number=3", {0, 1, 2}, u"|"},
    };
    for (const auto& c : cases) {
        WIN::CComNoList ports;
        // The call also changes the settings it is given, which is why Selection() is looked at
        // afterwards.
        AWU::BuildDetectionPortList(Load("[COMMUNICATION]\n" + c.lines), true, ports);
        EXPECT_THAT(ports, ElementsAreArray(c.ports)) << c.lines;
        EXPECT_EQ(Selection(), c.selection) << c.lines;
    }
}

TEST_F(Ports, DetectionStopsAtTheFirstAnswerBetweenItsTones) {
    // One object plays both the driver that tries ports and the handler that gets the reports, so
    // reports and tones land in one trace in their true order. It answers at value 2, COM 3.
    struct : AWU::ADriver, AW::ADetectionHandler {
        bool TryPort(WIN::ECom port) override { return port == 2; }
        std::int32_t ReportText(const UnicodeString& port, const UnicodeString& device) override {
            trace += device + u" on " + port + u" ";
            return 0;
        }
        void ReportDevice(AW::ADevice*) override {}
        std::int32_t Poll() override { return 0; }
        UnicodeString trace;
    } driver;
    platform::SetBeeper([&](std::uint32_t hertz, std::uint32_t) { driver.trace += FormatString(u"%d ", hertz); });

    // Switched off, detection must not make a tone or report: the trace checked after the next
    // call holds nothing from this one.
    EXPECT_FALSE(driver.DetectPort(u"X", driver, Load("[COMMUNICATION]\nDetection active=0")));
    EXPECT_TRUE(driver.DetectPort(u"X", driver, Load("[COMMUNICATION]\nUsed port=9")));
    // COM 10 does not exist, so the selection is dropped and the search starts at COM 1. COM 5 is
    // not reached because COM 3 answers. The exchange empties the trace for the next run.
    EXPECT_EQ(std::exchange(driver.trace, {}), u"440 660 880 X on COM 1 X on COM 3 880 660 440 ");
    EXPECT_THAT(installation.Read(kSettings), HasSubstr("Used port=-1"));
    // COM 5 exists and is therefore the one port tried; as it gives no answer, different closing
    // tones follow.
    EXPECT_FALSE(driver.DetectPort(u"X", driver, Load("[COMMUNICATION]\nUsed port=4")));
    EXPECT_EQ(driver.trace, u"440 660 880 X on COM 5 660 440 660 440 ");
    // The beeper refers to the local driver and must be removed before that goes out of scope.
    platform::SetBeeper({});
}

TEST_F(Ports, ThePreferencesListTypedPortsAndReplaceAnAutomaticOne) {
    TComboBox list(nullptr);
    TCheckBox detect(nullptr);
    AWU::CComPrefs prefs(Load(""));
    // The flags leave out the entries for automatic detection and add the type behind a port. A
    // built-in port shows none, and COM 7 is missing as unplugged.
    prefs.SetPortsComboBox(&list, false, true);
    prefs.SetDetectCheckBox(&detect);
    prefs.Load();
    EXPECT_THAT(list.getItems()->ToStringArray(), ElementsAre(u"COM 1", u"COM 3    (vcp)", u"COM 5"));
    // The settings had no port, but this list cannot show that, so loading alone already selects
    // the first one.
    EXPECT_EQ(Selection(), u"COM 1|");
    EXPECT_TRUE(detect.getChecked());

    list.setItemIndex(2);
    detect.setChecked(false);
    prefs.Save();
    EXPECT_EQ(Selection(), u"COM 5|");
    EXPECT_FALSE(settings.IsDetectionActive());
}

TEST_F(Ports, ThePreferencesCanOfferDetectionByType) {
    TComboBox list(nullptr);
    AWU::CComPrefs prefs(Load("[COMMUNICATION]\nUsed port=2"));
    prefs.SetPortsComboBox(&list, true, false);
    prefs.Load();
    // The entries for detection come from the supported types, whose default ",Serial" has an
    // empty first item for all types.
    EXPECT_THAT(
        list.getItems()->ToStringArray(),
        ElementsAre(u"Detect automatically (All)", u"Detect automatically (Serial)", u"COM 1", u"COM 3", u"COM 5"));
    // Port value 2 is COM 3, which sits at index 3 behind the two detection entries and COM 1.
    EXPECT_EQ(list.getItemIndex(), 3);

    // Picking detection by type has to clear the fixed port as well, leaving just the type.
    list.setItemIndex(1);
    prefs.Save();
    EXPECT_EQ(Selection(), u"|Serial");
}

}  // namespace
