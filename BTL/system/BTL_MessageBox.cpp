#include "BTL/system/BTL_MessageBox.h"

#include "BTL/system/BTL_FillFormat.h"
#include "BTL/text/BTL_STR_Escapes.h"
#include "platform/vcl/Application.h"
#include "platform/win/Module.h"

namespace BTL {

int MessageBoxW(const UnicodeString& text, int flags) {
    return MessageBoxW(text, Application->getTitle(), flags);
}

int MessageBoxW(const UnicodeString& text, const UnicodeString& caption, int flags) {
    return Application->MessageBox(text, caption, flags);
}

int MessageBox1(const UnicodeString& text, int flags) {
    return MessageBoxW(text, flags);
}

int MessageBox1_VA(const UnicodeString& format, int flags, ...) {
    UnicodeString text = ApplyEscapeSequences(format);
    BTL_FILL_FORMAT(text, flags);
    return MessageBoxW(text, flags);
}

int MessageBox2_VA(const UnicodeString& format, const UnicodeString& caption, int flags, ...) {
    UnicodeString text = ApplyEscapeSequences(format);
    BTL_FILL_FORMAT(text, flags);
    return MessageBoxW(text, caption, flags);
}

int LoadMessageBox1(int textId, int flags) {
    return MessageBoxW(LoadStr(textId), flags);
}

int LoadMessageBox2(int textId, int captionId, int flags) {
    return MessageBoxW(LoadStr(textId), LoadStr(captionId), flags);
}

int LoadMessageBox1_VA(int textId, int flags, ...) {
    UnicodeString text = ApplyEscapeSequences(LoadStr(textId));
    BTL_FILL_FORMAT(text, flags);
    return MessageBoxW(text, flags);
}

int LoadMessageBox2_VA(int textId, int captionId, int flags, ...) {
    UnicodeString text = ApplyEscapeSequences(LoadStr(textId));
    BTL_FILL_FORMAT(text, flags);
    return MessageBoxW(text, LoadStr(captionId), flags);
}

}  // namespace BTL
