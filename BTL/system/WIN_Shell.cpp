#include "BTL/system/WIN_Shell.h"

#include <memory>

#include "BTL/system/BTL_Ci18n.h"
#include "BTL/system/WIN_Exception.h"
#include "platform/rtl/Lists.h"
#include "platform/win/Paths.h"
#include "platform/win/Processes.h"

namespace WIN {
namespace {

constexpr char16_t kFunctionName[] = u"ShellExecute";

const char16_t* ErrorTextId(int result) {
    switch (result) {
        case 0: return u"IDS_ShellExecute_0";
        case SE_ERR_FNF: return u"IDS_ShellExecute_ERROR_FILE_NOT_FOUND";
        case SE_ERR_PNF: return u"IDS_ShellExecute_ERROR_PATH_NOT_FOUND";
        case SE_ERR_ACCESSDENIED: return u"IDS_ShellExecute_SE_ERR_ACCESSDENIED";
        case SE_ERR_OOM: return u"IDS_ShellExecute_SE_ERR_OOM";
        case SE_ERR_BADFORMAT: return u"IDS_ShellExecute_ERROR_BAD_FORMAT";
        case SE_ERR_SHARE: return u"IDS_ShellExecute_SE_ERR_SHARE";
        case SE_ERR_ASSOCINCOMPLETE: return u"IDS_ShellExecute_SE_ERR_ASSOCINCOMPLETE";
        case SE_ERR_DDETIMEOUT: return u"IDS_ShellExecute_SE_ERR_DDETIMEOUT";
        case SE_ERR_DDEFAIL: return u"IDS_ShellExecute_SE_ERR_DDEFAIL";
        case SE_ERR_DDEBUSY: return u"IDS_ShellExecute_SE_ERR_DDEBUSY";
        case SE_ERR_NOASSOC: return u"IDS_ShellExecute_SE_ERR_NOASSOC";
        case SE_ERR_DLLNOTFOUND: return u"IDS_ShellExecute_SE_ERR_DLLNOTFOUND";
        default: return u"IDS_ShellExecute_SE_UNKNOWN_ERR";
    }
}

}  // namespace

void DragQueryFiles(HDROP drop, TStrings* list) {
    const std::unique_ptr<TDroppedFiles, decltype(&DragFinish)> finisher(drop, DragFinish);
    list->Clear();
    for (const UnicodeString& name : drop->Names) {
        list->Add(name);
    }
}

UnicodeString FindExecutableW(const UnicodeString& file) {
    UnicodeString program;
    if (const int result = FindExecutable(file, program); result <= kShellErrorLimit) {
        throw XWinError(result);
    }
    return program;
}

int ShellExecuteW(const UnicodeString& operation, const UnicodeString& file, const UnicodeString& parameters,
                  const UnicodeString& folder, int /*showCommand*/) {
    const int result = ShellExecute(operation, file, parameters, folder);
    if (result <= kShellErrorLimit) {
        throw XWinError(result, kFunctionName, platform::ShownPath(file));
    }
    return result;
}

int ShellOpen(const UnicodeString& file) {
    return ShellExecuteW(u"open", file, {}, {}, SW_SHOWDEFAULT);
}

int ShellPrint(const UnicodeString& file) {
    return ShellExecuteW(u"print", file, {}, {}, SW_SHOWDEFAULT);
}

int ShellExplore(const UnicodeString& folder, const UnicodeString& parameters) {
    return ShellExecuteW(u"explore", folder, parameters, {}, SW_SHOWDEFAULT);
}

UnicodeString ShellErrorMessage(int result, const UnicodeString& context) {
    if (result > kShellErrorLimit) {
        return {};
    }
    return kFunctionName + (context.IsEmpty() ? context : u": " + context) + u"\n\n" +
           I18N_Value(BTL::kSectionBTL, ErrorTextId(result));
}

}  // namespace WIN
