#include "BTL/system/BTL_MsgBoxEx.h"

#include "BTL/system/BTL_FillFormat.h"
#include "BTL/system/BTL_MessageBox.h"
#include "platform/rtl/Exceptions.h"

int CMsgBoxExRep::MessageBox1(const UnicodeString& text, int flags) {
    return BTL::MessageBoxW(text, flags);
}

int CMsgBoxExRep::MessageBox2(const UnicodeString& text, const UnicodeString& caption, int flags) {
    return BTL::MessageBoxW(text, caption, flags);
}

int CMsgBoxExRep::MessageBox3(const UnicodeString& text, const UnicodeString& caption, int flags) {
    return MessageBox2(text, caption, flags);
}

int CMsgBoxExRep::MessageBox1_VA(const UnicodeString& format, int flags, ...) {
    UnicodeString text = format;
    BTL_FILL_FORMAT(text, flags);
    return MessageBox1(text, flags);
}

int CMsgBoxExRep::MessageBox2_VA(const UnicodeString& format, const UnicodeString& caption, int flags, ...) {
    UnicodeString text = format;
    BTL_FILL_FORMAT(text, flags);
    return MessageBox2(text, caption, flags);
}

int CMsgBoxExRep::MessageBox3_VA(const UnicodeString& format, const UnicodeString& caption, int flags, ...) {
    UnicodeString text = format;
    BTL_FILL_FORMAT(text, flags);
    return MessageBox3(text, caption, flags);
}

int CMsgBoxExRep::MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
    return ::MessageDlg(text, type, helpContext != 0 ? buttons | mbHelp : buttons, helpContext);
}

int CMsgBoxExRep::MessageDlg_VA(const UnicodeString& format, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                                ...) {
    UnicodeString text = format;
    BTL_FILL_FORMAT(text, helpContext);
    return MessageDlg(text, type, buttons, helpContext);
}

void CMsgBoxExRep::ThrowMessage(const UnicodeString& text, int helpContext) {
    throw Exception(text, helpContext);
}
