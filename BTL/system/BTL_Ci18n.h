#pragma once

#include "platform/ids/StringTable.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win/MessageBox.h"

namespace BTL {

// The sections of the string tables.
inline constexpr char16_t kSectionXQ[] = u"ids_XQ";
inline constexpr char16_t kSectionBTL[] = u"ids_BTL";
inline constexpr char16_t kSectionAWU[] = u"ids_AWU";

bool IsIDSLoaded();
/// The loaded table; an empty one while none is loaded.
QZR_IDS& GetIDSTable();

}  // namespace BTL

/// Texts and message boxes from the string tables. Main thread only.
///
/// A form that takes a section makes it current and leaves it so. Without a loaded table each form uses an error
/// text in place of the entry. The boxes ending in _VA use the entry as a printf format: pass `text.c_str()` for "%s".
class Ci18nRep {
public:
    Ci18nRep() = delete;

    static UnicodeString GetString(const UnicodeString& id);
    static UnicodeString GetString(const UnicodeString& section, const UnicodeString& id);
    static UnicodeString GetString_VA(const UnicodeString& id, const QZR_IDS::Inserts& inserts);
    static UnicodeString GetString_VA(const UnicodeString& section, const UnicodeString& id,
                                      const QZR_IDS::Inserts& inserts);

    static int MessageBox1(const UnicodeString& id, int flags);
    /// The one form that leaves the current section alone.
    static int MessageBox1(const UnicodeString& section, const UnicodeString& id, int flags);
    static int MessageBox2(const UnicodeString& textId, const UnicodeString& captionId, int flags);
    static int MessageBox3(const UnicodeString& id, const UnicodeString& caption, int flags);

    static int MessageBox1_VA(const UnicodeString& id, int flags, ...);
    static int MessageBox1_VASect(const UnicodeString& section, const UnicodeString& id, int flags, ...);
    static int MessageBox2_VA(const UnicodeString& textId, const UnicodeString& captionId, int flags, ...);
    static int MessageBox3_VA(const UnicodeString& id, const UnicodeString& caption, int flags, ...);
    static int MessageBox3_VASect(const UnicodeString& section, const UnicodeString& id, const UnicodeString& caption,
                                  int flags, ...);

    /// A help context other than 0 adds the Help button.
    static int MessageDlg(const UnicodeString& id, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
    static int MessageDlg_VA(const UnicodeString& id, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, ...);
};
