#include "BTL/system/WIN_Error.h"

#include "BTL/config/BTL_INI_WinIniFile.h"
#include "BTL/system/BTL_Language.h"
#include "BTL/system/BTL_MessageBox.h"
#include "BTL/system/BTL_Paths.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/win/LastError.h"

namespace WIN {
namespace {

void ReportLastError(const UnicodeString& place) {
    if (::GetLastError() == ERROR_SUCCESS) {
        return;
    }
    if (!Application->getTerminated()) {
        throw XLastError(place);
    }
    BTL::MessageBoxW(place + GetLastError(), u"LastError", MB_ICONHAND);
}

}  // namespace

UnicodeString GetSystemMessage(std::uint32_t code) {
    const UnicodeString text = SysErrorMessage(code);
    return text.IsEmpty() ? u"The function 'FormatMessage' fails." : text;
}

UnicodeString GetErrorMessage(std::uint32_t code) {
    return GetSystemMessage(code);
}

UnicodeString GetErrorMessage(std::uint32_t code, const UnicodeString& functionName) {
    if (functionName.IsEmpty()) {
        return GetSystemMessage(code);
    }
    const BTL::CWIN_IniFile texts(BTL::GetProgramIDSPath() + u"WIN_Error_" + BTL::ReadLanguage() + u".ids",
                                  functionName);
    if (!texts.FileExists()) {
        return u"WIN-Error-IDS File is missing.";
    }
    const UnicodeString text = texts.ReadEscSeqString(UIntToStr(code));
    return text.IsEmpty() ? FormatString(u"Unexpected error %d in %s.", code, functionName.c_str()) : text;
}

UnicodeString GetLastError() {
    return GetSystemMessage(::GetLastError());
}

void ThrowLastError() {
    ReportLastError({});
}

void ThrowLastError(const UnicodeString& file, int line) {
    ReportLastError(u"File:" + file + u"\nLine: " + IntToStr(line) + u"\n");
}

void ThrowSystemError(std::uint32_t code) {
    throw XWinError(code);
}

void ThrowSystemError(std::uint32_t code, const UnicodeString& functionName) {
    throw XWinError(code, functionName);
}

}  // namespace WIN
