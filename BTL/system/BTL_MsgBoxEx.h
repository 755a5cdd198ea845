#pragma once

#include "platform/rtl/Strings.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win/MessageBox.h"

/// Message boxes whose printf formats are used as they stand, without escape sequences. Main thread only.
class CMsgBoxExRep {
public:
    CMsgBoxExRep() = delete;

    static int MessageBox1(const UnicodeString& text, int flags);
    static int MessageBox2(const UnicodeString& text, const UnicodeString& caption, int flags);
    static int MessageBox3(const UnicodeString& text, const UnicodeString& caption, int flags);

    static int MessageBox1_VA(const UnicodeString& format, int flags, ...);
    static int MessageBox2_VA(const UnicodeString& format, const UnicodeString& caption, int flags, ...);
    static int MessageBox3_VA(const UnicodeString& format, const UnicodeString& caption, int flags, ...);

    /// A help context other than 0 adds the Help button.
    static int MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
    static int MessageDlg_VA(const UnicodeString& format, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                             ...);

    [[noreturn]] static void ThrowMessage(const UnicodeString& text, int helpContext);
};
