#include "BTL/system/BTL_SYS_Internet.h"

#include "platform/win/Mail.h"
#include "platform/win/Shell.h"

namespace BTL {

void ExecHttp(const UnicodeString& address) {
    ShellExecute(u"open", u"http://" + address);
}

void ExecEMailTo(const UnicodeString& address) {
    ExecEMailTo(address, {}, {});
}

void ExecEMailTo(const UnicodeString& address, const UnicodeString& subject, const UnicodeString& body) {
    ShellExecute(u"open", MailToAddress(address, subject, body));
}

}  // namespace BTL
