#pragma once

#include <cstdarg>

#include "platform/rtl/Strings.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win/MessageBox.h"

class TStrings;

namespace BTL {

/// A source of texts that are named by a number, and the boxes and exceptions that show them.
/// The forms ending in _V and _VA use the text as a printf format: pass `text.c_str()` for "%s".
class AID_Strings {
public:
    virtual ~AID_Strings() = default;

    /// Empty when the source has no such text.
    virtual UnicodeString GetString(int id) = 0;
    virtual UnicodeString GetStringDef(int id, const UnicodeString& def);

    UnicodeString GetString_V(int id, std::va_list arguments);
    UnicodeString GetString_VA(int id, ...);

    /// Comma texts come from the current section of the string table, not from this source. Enclosing square
    /// brackets are taken off.
    UnicodeString GetCommaText(int id);
    void GetStrings(int id, TStrings* list);
    /// Fills `list` with the texts, each with the number at the same position as the value of its object.
    void GetStringsEx(int textsId, int numbersId, TStrings* list);

    int MessageBoxW(const UnicodeString& text, int flags);
    int MessageBox1(int id, int flags);
    int MessageBox1_V(int id, int flags, std::va_list arguments);
    int MessageBox1_VA(int id, int flags, ...);
    int MessageBox2(int textId, int captionId, int flags);
    int MessageBox2_V(int textId, int captionId, int flags, std::va_list arguments);
    int MessageBox2_VA(int textId, int captionId, int flags, ...);
    int MessageBox3(int id, const UnicodeString& caption, int flags);
    int MessageBox3_V(int id, const UnicodeString& caption, int flags, std::va_list arguments);
    int MessageBox3_VA(int id, const UnicodeString& caption, int flags, ...);

    /// Shows exactly the given buttons, whatever the help context.
    int MessageDlg(int id, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
    int MessageDlg_V(int id, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, std::va_list arguments);
    int MessageDlg_VA(int id, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, ...);

    [[noreturn]] void ThrowMessage(const UnicodeString& text, int helpContext);
    [[noreturn]] void ThrowMessage(int id, int helpContext);
    [[noreturn]] void ThrowMessage_V(int id, int helpContext, std::va_list arguments);
    [[noreturn]] void ThrowMessage_VA(int id, int helpContext, ...);

    UnicodeString InputBox(int captionId, int promptId, const UnicodeString& def);
    UnicodeString InputBox(int captionId, int promptId, int defaultId);
    /// Starts with an empty field whatever `value` holds, and leaves `value` empty on Cancel.
    bool InputQuery(int captionId, int promptId, UnicodeString& value);
};

}  // namespace BTL
