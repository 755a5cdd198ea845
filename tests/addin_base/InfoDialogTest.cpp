/*
 * Drives the information dialog as a user would, by key, mouse and menu, and checks what it shows,
 * launches and leaves on the desktop. Version data and support files are set on the fixture before
 * Open(), while settings are also rewritten under an open dialog to see its menu follow them.
 * Launched programs are not run but recorded in desktop.launches, whose last argument holds the
 * folder or mail address. The support archive is read back with Unpack(), so names and contents
 * are compared rather than raw zip bytes.
 */
#include <map>

#include <zip.h>

#include "BTL/system/WIN_SYS_Utilities.h"
#include "addin_base/AWU_Support.h"
#include "addin_base/U_AWU_DLG_Info.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Script.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "tests/addin_base/AddInFixture.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

// The map sorts entries by name, so the expected list does not depend on the packing order.
// ZIP_CHECKCONS makes zip_open refuse an inconsistent archive. The buffer takes 1000 bytes of an
// entry, so test files must stay below that.
std::map<std::string, std::string> Unpack(const UnicodeString& archiveFile) {
    std::map<std::string, std::string> files;
    zip_t* archive = zip_open(platform::ToNativePath(archiveFile).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        std::string bytes(1000, '\0');
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        // zip_fread returns the number of bytes it delivered, which cuts the buffer to the entry's
        // size: "records" comes back as 7 bytes.
        bytes.resize(zip_fread(file, bytes.data(), bytes.size()));
        zip_fclose(file);
        files[zip_get_name(archive, index, 0)] = bytes;
    }
    // Closes the archive without writing anything back, which is all a read-only handle needs.
    zip_discard(archive);
    return files;
}

class InfoDialog : public test::AddInFixture {
protected:
    // Member initialisers run before this body, so desktopFolder already has its value here.
    InfoDialog() { ForceDirectories(desktopFolder); }

    // The caller owns the dialog, and each call makes a new one, so two can be open at once and be
    // compared.
    std::unique_ptr<TINFO_DLG> Open() {
        std::unique_ptr<TINFO_DLG> dialog(platform::Create<TINFO_DLG>(nullptr));
        dialog->Show();
        return dialog;
    }

    UnicodeString desktopFolder = WIN::GetUserShellFolderPathW(u"Desktop");
    // Built from desktopFolder, so it has to stay declared after it.
    UnicodeString archive = desktopFolder + u"\\host.msf";
};

TEST_F(InfoDialog, ShowsTheAddInAndGrowsWithItsTesters) {
    const auto two = Open();
    EXPECT_EQ(two->getCaption(), u"About the My Tester - AddIn");
    EXPECT_EQ(two->fLbl_Version->getCaption(), u" Version: 1.2  (Dec, 2023) ");
    EXPECT_EQ(two->fLbl_TesterName->getCaption(), u"Big one,\nSmall one");
    EXPECT_EQ(two->fImg_TestDev->getPicture()->getWidth(), 353);
    // The list of testers may grow down to the manufacturer label but must not cover it.
    EXPECT_LE(two->fLbl_TesterName->getBoundsRect().Bottom, two->fLbl_Manufacturer->getTop());

    // The first dialog stays open while the product name changes. Equal label tops together with a
    // smaller height show that the dialog grows downwards.
    addIn.versionInfo_.ProductName = u"[A] B";
    const auto one = Open();
    EXPECT_EQ(one->fLbl_TesterName->getTop(), two->fLbl_TesterName->getTop());
    EXPECT_LT(one->getHeight(), two->getHeight());
}

TEST_F(InfoDialog, ShowsTheHostsIconOrElseAPlaceholder) {
    const auto picture = [](const TINFO_DLG& dialog) { return dialog.fImg_Icon_Application->getPicture(); };
    const auto placeholder = Open();
    EXPECT_EQ(picture(*placeholder)->getWidth(), 32);
    // The width alone would not tell the two pictures apart; the placeholder is recognised by not
    // being a TIcon.
    EXPECT_EQ(dynamic_cast<TIcon*>(picture(*placeholder)->getGraphic()), nullptr);

    // Both parts are needed: the icon file and the ini entry that names it relative to the ini
    // file's own folder.
    installation.Install("data/pictures/ADDINICON.ico", "ProgramData/Product/host.ico");
    installation.Write("ProgramData/Product/Application.ini", "[Application]\nIconFile=host.ico\n");
    EXPECT_NE(dynamic_cast<TIcon*>(picture(*Open())->getGraphic()), nullptr);
}

TEST_F(InfoDialog, OpensDespiteAnUnreadableDateAndClosesOnAKeyOrClick) {
    addIn.versionInfo_.FileDate = u"2023_12_24";
    // The message appears while the dialog opens, so the scripted user has to exist before Open().
    const test::ScriptedUser user;
    const auto dialog = Open();
    EXPECT_TRUE(user.Saw(u"could not be prepared in full: "));

    platform::PressKey(*dialog, VK_ESCAPE);
    EXPECT_FALSE(dialog->getVisible());
    // The key has hidden the dialog; it must be visible again for the click to prove anything.
    dialog->Show();
    platform::ClickMouse(dialog->fImg_OverImage, {50, 50});
    EXPECT_FALSE(dialog->getVisible());
}

TEST_F(InfoDialog, HidesTheSupportModeBehindShiftAndTheRightButton) {
    const auto dialog = Open();
    const auto rightClick = [&](TShiftState keys) {
        platform::ClickMouse(dialog->fImg_OverImage, {50, 50}, mbRight, keys);
    };
    // Shift must be the sole key: with Ctrl added neither menu opens.
    rightClick({ssCtrl, ssShift});
    EXPECT_FALSE(dialog->fPopMenu_Menu1->isOpen() || dialog->fPopMenu_Menu2->isOpen());
    rightClick({ssShift});
    EXPECT_TRUE(dialog->fPopMenu_Menu2->isOpen());
    EXPECT_FALSE(dialog->fMenuItem_Supportmode1->getEnabled() || dialog->fMenuItem_Supportfile1->getEnabled());

    // The dialog is still open, so the next right click has to pick up the new file. Support mode
    // is now present but off, which keeps the support file entry disabled until the mode is
    // switched on.
    installation.Write(kSettings, "[COMMUNICATION]\nSupport mode on=0");
    rightClick({ssShift});
    EXPECT_FALSE(dialog->fMenuItem_Supportfile1->getEnabled());
    platform::Click(dialog->fMenuItem_Supportmode1);
    rightClick({ssShift});
    EXPECT_TRUE(dialog->fMenuItem_Supportmode1->getChecked() && dialog->fMenuItem_Supportfile1->getEnabled());
}

TEST_F(InfoDialog, OpensTheLogFolderAndARequestMail) {
    // The characters & and # have a meaning of their own in a mail address, so they must arrive as
    // %26 and %23.
    addIn.versionInfo_.ProductName = u"[A&B #1]";
    const auto dialog = Open();
    platform::Click(dialog->fMenuItem_LogFile1);
    EXPECT_THAT(desktop.launches.back().back(), StartsWith(installation.Native("UserData/Log")));
    platform::Click(dialog->fMenuItem_MailAddInRequest);
    EXPECT_EQ(desktop.launches.back().back(),
              "mailto:support@orvanth.example?subject=Question%20about%20the%20add-in%20A%26B%20%231");
}

TEST_F(InfoDialog, PacksTheSupportFilesAndPreparesTheMail) {
    // Unescaped, "&cc=B" would end the subject and add a recipient; as %26cc%3DB it stays part of
    // the subject.
    addIn.versionInfo_.ProductName = u"[A&cc=B]";
    // Two files are called host.log, and the one from supportFiles is expected to win over the one
    // in the log folder. The path that does not exist is passed over without stopping the packing.
    addIn.supportFiles = {installation.Write("extra/host.log", "first"), installation.Path("missing")};
    installation.Write("UserData/Log/host.log", "second of that name");
    installation.Write("UserData/Temp/host.dat", "records");
    const test::ScriptedUser user;

    platform::Click(Open()->fMenuItem_MailSupportData);

    EXPECT_THAT(Unpack(archive), ElementsAre(Pair("host.dat", "records"), Pair("host.log", "first")));
    EXPECT_TRUE(user.Saw(u"\"host.msf\" is on your desktop"));
    ASSERT_EQ(desktop.launches.size(), 1u);
    const std::string mail = desktop.launches[0].back();
    EXPECT_THAT(mail, HasSubstr("%20A%26cc%3DB&body=%0A%0A%0ASystem%20information%3A%0A"));
    EXPECT_THAT(mail, EndsWith("&attach=" + platform::ToNativePath(archive)));
}

TEST_F(InfoDialog, WithoutFilesLeavesNoArchiveAndNoMail) {
    // An archive from an earlier run must not survive, or it could be taken for the result of this
    // one.
    CopyFile(installation.Write("old", "an earlier archive"), archive, false);
    AWU::SendSupportFile();
    EXPECT_FALSE(FileExists(archive));
    EXPECT_THAT(desktop.launches, IsEmpty());
}

}  // namespace
