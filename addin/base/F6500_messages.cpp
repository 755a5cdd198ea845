/*
 * Turns text ids into finished messages and shows them in modal boxes. The text functions fetch
 * the wording through Ci18n and fill its placeholders; the box functions take the finished string
 * and know nothing of ids. A caller therefore builds the text first and then passes it on.
 */
#include "addin/base/F6500_messages.h"

#include "addin/base/F6500_i18n.h"
#include "addin_base/AWU_SystemErrors.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win/Paths.h"

namespace F6500 {

UnicodeString Text(EIDS id) {
    return Ci18n().GetString(id);
}

UnicodeString TextWithList(EIDS id, const UnicodeString& builtIn, const UnicodeString& list) {
    const UnicodeString text = Text(id);
    // With "Missing: %1" and the list "A, B" the result is "Missing: A, B". A text without "%1" is
    // dropped as a whole in favour of builtIn.
    return StringReplace(text.Contains(u"%1") ? text : builtIn, u"%1", list);
}

UnicodeString FileProblemText(EIDS id, const UnicodeString& path, std::uint32_t errorCode) {
    const UnicodeString cause = AWU::CauseOf(errorCode);
    // The path goes in last, since it may itself hold "%2".
    return StringReplace(StringReplace(Text(id), u"%2", cause), u"%1", platform::ShownPath(path));
}

void ShowInformation(const UnicodeString& text) {
    MessageDlg(text, mtInformation, mbOK, 0);
}

void ShowWarning(const UnicodeString& text) {
    MessageDlg(text, mtWarning, mbOK, 0);
}

void ShowError(const UnicodeString& text) {
    MessageDlg(text, mtError, mbOK, 0);
}

bool AskYesNo(const UnicodeString& text) {
    // Any result other than Yes counts as a refusal.
    return MessageDlg(text, mtConfirmation, mbYes | mbNo, 0) == IDYES;
}

bool WarnYesNo(const UnicodeString& text) {
    return MessageDlg(text, mtWarning, mbYes | mbNo, 0) == IDYES;
}

bool AskOkCancel(const UnicodeString& text) {
    return MessageDlg(text, mtConfirmation, mbOK | mbCancel, 0) == IDOK;
}

}  // namespace F6500
