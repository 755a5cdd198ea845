/*
 * Puts the add-in's entries into the host's menus and answers their commands other than the
 * imports. Install builds the captions and hands them to AddEntry, which notes what it creates so
 * that the destructor can delete it. The manual and help entries inside the submenus have lists of
 * their own, through which EnableDocuments switches them on or off: first at the end of Install,
 * and again when OnCommand gets kCmdSubmenu.
 */
#include "addin/shell/F6500_cmdreceiver.h"

#include "addin/base/F6500_messages.h"
#include "addin/dialogs/F6500_dlg_com.h"
#include "addin_base/AWE_FormCreator.h"
#include "addin_base/AWU_AddIn.h"
#include "addin_base/AWU_IniFile.h"
#include "addin_base/U_AWU_DLG_Info.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Files.h"
#include "platform/win/Resources.h"
#include "platform/win/Shell.h"

namespace F6500 {
namespace {

// The host's two codes for the place of an entry.
enum EMenu : std::int32_t { kTesterMenu = 2, kImportMenu = 5, kDeviceTypeMenu = 7 };
// The numbers overlap with those of EMenu: 7 is a menu there and a position here. AddEntry takes
// both as plain integers, menu first, so swapped arguments would still compile.
enum EPosition : std::int32_t { kAmongImports = 3, kAmongOptions = 5, kAmongAddIns = 7 };

constexpr char16_t kEllipsis[] = u"...";

}  // namespace

CCmdReceiver::~CCmdReceiver() {
    // Entries within a submenu are not in this list, since deleting them here as well would end
    // them twice.
    for (AW::CMenuItem* entry : topLevelEntries_) {
        AW::CMenuItem::Delete(entry);
    }
}

// One call creates nine top-level entries: two submenus, two for the options, three imports and
// two for device types.
void CCmdReceiver::Install() {
    const UnicodeString name = AWU::gAddIn->GetCompanyName() + u" " + AWU::gAddIn->GetAddInTitle();
    // Company "A", title "B" and the text "File" give "A B (File)...".
    const UnicodeString fromFile = name + u" (" + Text(EIDS::MenuFile) + u")" + kEllipsis;
    for (const EMenu menu : {kImportMenu, kTesterMenu}) {
        AddSubmenu(name, menu);
    }
    for (const EMenu menu : {kImportMenu, kTesterMenu}) {
        AddEntry(kCmdOptions, name + u" - " + Text(EIDS::MenuOptions) + kEllipsis, menu, kAmongOptions);
    }
    AddEntry(kCmdImportFromTester, name + u" (" + Text(EIDS::MenuTester) + u")" + kEllipsis, kImportMenu,
             kAmongImports);
    AddEntry(kCmdImportFromFile, fromFile, kImportMenu, kAmongImports);
    AddEntry(kCmdImportFromFlkFile, u"ZUZAV 6500-2 (FLK-" + Text(EIDS::MenuFile) + u")" + kEllipsis, kImportMenu,
             kAmongImports);
    AddEntry(kCmdTypesFromTester, name, kDeviceTypeMenu, kAmongImports);
    AddEntry(kCmdTypesFromFile, fromFile, kDeviceTypeMenu, kAmongImports);
    EnableDocuments(FileExists(AWU::gAddIn->GetChmHelpFile()));
}

void CCmdReceiver::OnCommand(std::int32_t command) {
    try {
        // The import commands, 200 to 204, have menu entries but end in the default branch here.
        switch (command) {
            case kCmdSubmenu: EnableDocuments(AWU::gAddIn->HasHelp()); break;
            case kCmdInfo: AWE::GAuto_FormPtr<TINFO_DLG>()->Execute(); break;
            case kCmdHelp: AWU::gAddIn->ShowHelp(0); break;
            case kCmdManual: ShellExecute(u"open", AWU::gAddIn->GetManualFile()); break;
            case kCmdOptions:
                // The user saves on purpose here, and is told of a failure although an earlier one was told.
                AWU::CIniFile::TellSaveFailuresAgain();
                ShowOptionsDialog();
                break;
            default: break;
        }
    } catch (...) {
        // None of these commands touches the host's data, so the host need not hear of a failure.
    }
}

AW::CMenuItem* CCmdReceiver::AddEntry(ECommand command, const UnicodeString& caption, std::int32_t menu,
                                      std::int32_t position) {
    return topLevelEntries_.emplace_back(AW::CMenuItem::Create(this, command, caption, menu, position));
}

void CCmdReceiver::AddSubmenu(const UnicodeString& caption, std::int32_t menu) {
    AW::CMenuItem* const submenu = AddEntry(kCmdSubmenu, caption, menu, kAmongAddIns);
    const auto add = [&](ECommand command, EIDS text, const char16_t* bitmap) {
        AW::CMenuItem* const entry = submenu->AddNew(this, command, Text(text) + kEllipsis);
        // Without a menu item only the picture is left out; the entry is still returned and
        // listed.
        if (TMenuItem* const item = entry->GetMenuItem()) {
            item->getBitmap()->LoadFromResourceName(platform::ThisModule(), bitmap);
        }
        return entry;
    };
    manualEntries_.push_back(add(kCmdManual, EIDS::MenuManual, u"BMP_MANUAL"));
    helpEntries_.push_back(add(kCmdHelp, EIDS::MenuHelp, u"BMP_HELP"));
    add(kCmdInfo, EIDS::MenuInfo, u"BMP_INFO");
}

void CCmdReceiver::EnableDocuments(bool hasHelp) {
    // Install adds two submenus, so both lists hold one entry from each, and these must change
    // together.
    for (AW::CMenuItem* entry : manualEntries_) {
        entry->SetEnabled(FileExists(AWU::gAddIn->GetManualFile()));
    }
    for (AW::CMenuItem* entry : helpEntries_) {
        entry->SetEnabled(hasHelp);
    }
}

}  // namespace F6500
