#include "BTL/forms/BTL_AFC_AAuto_FormCreator.h"
#include "BTL/system/BTL_Ci18n.h"
#include "BTL/system/WIN_Shell.h"
#include "addin_base/AWU_AddIn.h"
#include "addin_base/AWU_DLG_FirstUseInfo.h"
#include "addin_base/AWU_DLG_ReadMe.h"
#include "addin_base/AWU_IniFile.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Paths.h"

namespace AWU {
namespace {

// Each gives the shell's result.

int OpenInBrowser(const UnicodeString& file, int contextId) {
    UnicodeString browser;
    if (const int found = FindExecutable(file, browser); found <= kShellErrorLimit) {
        return found;
    }
    const UnicodeString context = contextId == 0 ? UnicodeString() : u"?contextid=" + IntToStr(contextId);
    return ShellExecute({}, browser, UrlCreateFromPath(file) + context);
}

int OpenInHelpViewer(const UnicodeString& file, int contextId) {
    return ShellExecute(u"open", u"hh.exe",
                        contextId == 0 ? file : u"-mapid " + IntToStr(contextId) + u" ms-its:" + file);
}

int OpenAsDocument(const UnicodeString& file, int) {
    return ShellExecute({}, file);
}

struct CViewer {
    const char16_t* extension;
    int (*open)(const UnicodeString& file, int contextId);
};

constexpr CViewer kViewers[] = {{u".html", OpenInBrowser}, {u".chm", OpenInHelpViewer}, {u".pdf", OpenAsDocument}};

}  // namespace

void AAddIn::Init() {
    {
        CIniFile settings(true, GetIniFileName());
        settings.Load();
        if (settings.IsShowFirstUseDialog()) {
            // Clearing the flag first marks the settings as changed, so they are stored whatever the answer is.
            settings.SetShowFirstUseDialog(false);
            BTL::GAuto_FormPtr<TDLG_FirstUseInfo> dialog;
            settings.SetShowFirstUseDialog(!dialog->ShowAndGetDontShowAgain());
            settings.WriteFile();
        }
    }
    AfterFirstUse();
}

void AAddIn::ShowHelp(int contextId) {
    const UnicodeString file = GetHelpFile();
    for (const CViewer& viewer : kViewers) {
        if (SameText(ExtractFileExt(file), viewer.extension)) {
            // The user looks for the file under the name that the system gives it, not under its drive letter.
            const UnicodeString shown = platform::ShownPath(file);
            const int result = viewer.open(file, contextId);
            const UnicodeString failure = result == SE_ERR_NOASSOC
                                              ? I18N_ValueEvalSect(BTL::kSectionAWU, u"IDS_NoHelpViewer", shown)
                                              : WIN::ShellErrorMessage(result, shown);
            if (!failure.IsEmpty()) {
                MessageBoxW(failure, GetAddInCaption(), MB_OK);
            }
            return;
        }
    }
    if (!file.IsEmpty()) {
        BTL::GAuto_FormPtr<TDLG_ReadMe>()->Execute(file);
    }
}

}  // namespace AWU
