#include "BTL/system/BTL_SYS_Mapi.h"

#include "BTL/system/BTL_Ci18n.h"
#include "platform/win/Mail.h"

namespace BTL {
namespace {

const char16_t* FailureTextId(std::uint32_t code) {
    switch (code) {
        case MAPI_E_USER_ABORT: return u"kIDS_MAPI_E_USER_ABORT";
        case MAPI_E_LOGIN_FAILURE: return u"kIDS_MAPI_E_LOGIN_FAILURE";
        case MAPI_E_INSUFFICIENT_MEMORY: return u"kIDS_MAPI_E_INSUFFICIENT_MEMORY";
        case MAPI_E_TOO_MANY_FILES: return u"kIDS_MAPI_E_TOO_MANY_FILES";
        case MAPI_E_TOO_MANY_RECIPIENTS: return u"kIDS_MAPI_E_TOO_MANY_RECIPIENTS";
        case MAPI_E_ATTACHMENT_NOT_FOUND: return u"kIDS_MAPI_E_ATTACHMENT_NOT_FOUND";
        case MAPI_E_ATTACHMENT_OPEN_FAILURE: return u"kIDS_MAPI_E_ATTACHMENT_OPEN_FAILURE";
        case MAPI_E_UNKNOWN_RECIPIENT: return u"kIDS_MAPI_E_UNKNOWN_RECIPIENT";
        case MAPI_E_BAD_RECIPTYPE: return u"kIDS_MAPI_E_BAD_RECIPTYPE";
        case MAPI_E_TEXT_TOO_LARGE: return u"kIDS_MAPI_E_TEXT_TOO_LARGE";
        case MAPI_E_AMBIGUOUS_RECIPIENT: return u"kIDS_MAPI_E_AMBIGUOUS_RECIPIENT";
        default: return u"kIDS_MAPI_E_FAILURE";
    }
}

}  // namespace

std::uint32_t SendEMail(const AnsiString& subject, const AnsiString& text, const AnsiString& senderName,
                        const AnsiString& senderAddress, const AnsiString& toName, const AnsiString& toAddress,
                        const AnsiString& to2Name, const AnsiString& to2Address, bool showDialog) {
    MapiMessage message{subject, text, {senderName, senderAddress}, {{toName, toAddress}}};
    if (!to2Address.IsEmpty()) {
        message.Recipients.push_back({to2Name, to2Address});
    }
    const std::uint32_t result = MapiSendMail(message, showDialog ? MAPI_LOGON_UI | MAPI_DIALOG : 0);
    if (result != SUCCESS_SUCCESS && IsIDSLoaded()) {
        GetIDSTable().SetSect(kSectionBTL);
        Ci18nRep::MessageDlg(FailureTextId(result), mtError, mbOK, 0);
    }
    return result;
}

}  // namespace BTL
