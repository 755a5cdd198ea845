#include "platform/win/Mail.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win/Shell.h"

std::uint32_t MapiSendMail(const MapiMessage& message, std::uint32_t flags) {
    if (!(flags & MAPI_DIALOG)) {
        return MAPI_E_NOT_SUPPORTED;
    }
    constexpr char16_t kAddressType[] = u"SMTP:";
    UnicodeString recipients;
    for (const MapiRecipient& recipient : message.Recipients) {
        recipients += recipients.IsEmpty() ? u"" : u",";
        recipients += StringReplace(recipient.Address, kAddressType, u"", rfIgnoreCase);
    }
    const int result = ShellExecute(u"open", MailToAddress(recipients, message.Subject, message.NoteText));
    return result > kShellErrorLimit ? SUCCESS_SUCCESS : MAPI_E_FAILURE;
}

UnicodeString MailToAddress(const UnicodeString& recipients, const UnicodeString& subject, const UnicodeString& body) {
    UnicodeString address = u"mailto:" + UrlEscape(recipients, "@,");
    if (!subject.IsEmpty()) {
        address += u"?subject=" + UrlEscape(subject);
    }
    if (!body.IsEmpty()) {
        address += (subject.IsEmpty() ? u"?body=" : u"&body=") + UrlEscape(body);
    }
    return address;
}
