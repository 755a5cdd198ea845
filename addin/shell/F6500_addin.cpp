/*
 * Routes the host's calls to the import driver and the options dialog. Menu commands and the
 * host's text messages both end in OnCommand, which looks the number up in kImportCommands and
 * leaves the others to CCmdReceiver. An import then has to pass the rights check and the settings
 * check, and may show a hint, before the driver runs. The add-in object lives at namespace scope,
 * and GetAddIn hands it out.
 */
#include "addin/shell/F6500_addin.h"

#include <algorithm>

#include "BTL/collections/BTL_STR_StringList.h"
#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/base/F6500_utilities.h"
#include "addin/dialogs/F6500_dlg_hint.h"
#include "addin/parser/F6500_file_data.h"
#include "addin/tester/F6500_driver.h"
#include "addin_base/AWE_FormCreator.h"
#include "hostlink/AW_RegisteredClasses.h"
#include "platform/win/Files.h"

namespace F6500 {
namespace {

struct CImportCommand {
    ECommand Command;
    void (CDriver::*Import)(EFileKind fileKind, bool deviceTypesOnly);
    EFileKind FileKind;
    bool DeviceTypesOnly;
};

// clang-format off
constexpr CImportCommand kImportCommands[] = {
    {kCmdImportFromTester,  &CDriver::ImportFromTester, EFileKind::Any,     false},
    {kCmdImportFromFile,    &CDriver::ImportFromFile,   EFileKind::Any,     false},
    {kCmdImportFromFlkFile, &CDriver::ImportFromFile,   EFileKind::FlkOnly, false},
    {kCmdTypesFromTester,   &CDriver::ImportFromTester, EFileKind::Any,     true},
    {kCmdTypesFromFile,     &CDriver::ImportFromFile,   EFileKind::Any,     true},
};
// clang-format on

[[maybe_unused]] const bool registered = AW::RegisterClass<CAddIn>();
// Stands after the registration because such objects are initialised in order of declaration: the
// class is registered before its instance is built.
CAddIn addIn;

}  // namespace

CAddIn& GetAddIn() {
    return addIn;
}

// Returns 1 for a command that it has dispatched, even if OnCommand then refuses the import, and 0
// for an unknown one.
std::int32_t CAddIn::OnReceiveFrom(AW::THostValue, const UnicodeString& command, AW::THostValue) {
    if (command != u"Options" && command != u"Import") {
        return 0;
    }
    OnCommand(command == u"Options" ? kCmdOptions : kCmdImportFromTester);
    return 1;
}

void CAddIn::AfterFirstUse() {
    Install();
    RegisterMeasuringFunctions();
    RegisterVisualTest();
}

void CAddIn::GetSupportFiles(BTL::CStringList& files) {
    for (const char16_t* name : {kFlkWorkingCopy, kEscapWorkingCopy}) {
        // Only the first file found is added, so kFlkWorkingCopy wins if both exist.
        if (const UnicodeString path = GetWorkingFolder() + name; FileExists(path)) {
            files.Add(path);
            return;
        }
    }
}

void CAddIn::OnCommand(std::int32_t command) {
    const CImportCommand* const entry = std::ranges::find(kImportCommands, command, &CImportCommand::Command);
    if (entry == std::end(kImportCommands)) {
        return CCmdReceiver::OnCommand(command);
    }
    if (!HasRightGlobalDB()) {
        return ShowWarning(Text(EIDS::MsgNoRight));
    }
    // Copied out of the block so that the settings object is gone before the modal hint and the
    // import run.
    bool showHint = false;
    {
        const CINIFile settings;
        // Without its settings the import would take the defaults, and the review grid is off among them.
        if (settings.IsUnreadable()) {
            return ShowError(
                FileProblemText(EIDS::MsgSettingsUnreadable, settings.GetFileName(), settings.GetUnreadableError()));
        }
        showHint = entry->FileKind == EFileKind::FlkOnly && settings.DisplayHint;
    }
    if (showHint) {
        AWE::GAuto_FormPtr<TDLG_Hint>()->ShowModal();
    }
    // The shared pointer keeps the driver alive until the import returns.
    const std::shared_ptr<CDriver> driver = CDriver::Acquire();
    (*driver.*entry->Import)(entry->FileKind, entry->DeviceTypesOnly);
}

}  // namespace F6500
