#include "BTL/system/BTL_Ci18n.h"

#include "BTL/system/BTL_FillFormat.h"
#include "BTL/system/BTL_MsgBoxEx.h"
#include "platform/rtl/SysUtils.h"

using BTL::GetIDSTable;
using BTL::IsIDSLoaded;

bool BTL::IsIDSLoaded() {
    return g_IDS != nullptr;
}

QZR_IDS& BTL::GetIDSTable() {
    return platform::CurrentStringTable();
}

namespace {

constexpr char16_t kUnit[] = u"BTL_Ci18n";
constexpr char16_t kNoTableCaption[] = u"ERROR::g_IDS not initialized";
constexpr char16_t kNoTableText[] = u"ERROR:: g_IDS not initialized ::";

void SelectSection(const UnicodeString& section) {
    if (IsIDSLoaded()) {
        GetIDSTable().SetSect(section);
    }
}

/// Without a table, a text that names the line of the operation that asked.
UnicodeString EntryOrPlace(const UnicodeString& id, int line) {
    return IsIDSLoaded() ? GetIDSTable().ValueS(id) : kNoTableText + (u" " + IntToStr(line)) + u"::" + kUnit;
}

}  // namespace

UnicodeString Ci18nRep::GetString(const UnicodeString& id) {
    return IsIDSLoaded() ? GetIDSTable().ValueS(id) : u"ERROR: g_IDS not initialized - " + id;
}

UnicodeString Ci18nRep::GetString(const UnicodeString& section, const UnicodeString& id) {
    SelectSection(section);
    return IsIDSLoaded() ? GetString(id) : u"ERROR::g_IDS not initialized ::" + section + u"::" + id + u"\n";
}

UnicodeString Ci18nRep::GetString_VA(const UnicodeString& id, const QZR_IDS::Inserts& inserts) {
    return IsIDSLoaded() ? GetIDSTable().ValueEval_VA(id, inserts) : u"ERROR::g_IDS not initialized :: " + id + u"\n";
}

UnicodeString Ci18nRep::GetString_VA(const UnicodeString& section, const UnicodeString& id,
                                     const QZR_IDS::Inserts& inserts) {
    if (!IsIDSLoaded()) {
        const UnicodeString place =
            FormatString(u"\nFunc:: %s\nFile:: %s\nLine :: %i\n", u"Ci18nRep::GetString_VA", kUnit, __LINE__);
        return kNoTableText + place + section + u"::" + id + u"\n";
    }
    SelectSection(section);
    return GetString_VA(id, inserts);
}

int Ci18nRep::MessageBox1(const UnicodeString& id, int flags) {
    return MessageBox1(GetIDSTable().getSect(), id, flags);
}

int Ci18nRep::MessageBox1(const UnicodeString& section, const UnicodeString& id, int flags) {
    const UnicodeString text = IsIDSLoaded() ? GetIDSTable().ValueS(section, id) : kNoTableText + id + u"\n";
    return CMsgBoxExRep::MessageBox1(text, flags);
}

int Ci18nRep::MessageBox2(const UnicodeString& textId, const UnicodeString& captionId, int flags) {
    return IsIDSLoaded() ? CMsgBoxExRep::MessageBox2(GetString(textId), GetString(captionId), flags)
                         : CMsgBoxExRep::MessageBox2(captionId + u"::" + textId + u"\n", kNoTableCaption, flags);
}

int Ci18nRep::MessageBox3(const UnicodeString& id, const UnicodeString& caption, int flags) {
    return IsIDSLoaded() ? CMsgBoxExRep::MessageBox2(GetString(id), caption, flags)
                         : CMsgBoxExRep::MessageBox2(id + u"::" + caption + u"\n", kNoTableCaption, flags);
}

int Ci18nRep::MessageBox1_VA(const UnicodeString& id, int flags, ...) {
    UnicodeString text = EntryOrPlace(id, __LINE__);
    BTL_FILL_FORMAT(text, flags);
    return CMsgBoxExRep::MessageBox1(text, flags);
}

int Ci18nRep::MessageBox1_VASect(const UnicodeString& section, const UnicodeString& id, int flags, ...) {
    SelectSection(section);
    UnicodeString text = EntryOrPlace(id, __LINE__);
    BTL_FILL_FORMAT(text, flags);
    return CMsgBoxExRep::MessageBox1(text, flags);
}

int Ci18nRep::MessageBox2_VA(const UnicodeString& textId, const UnicodeString& captionId, int flags, ...) {
    UnicodeString text = EntryOrPlace(textId, __LINE__);
    BTL_FILL_FORMAT(text, flags);
    return CMsgBoxExRep::MessageBox2(text, IsIDSLoaded() ? GetString(captionId) : captionId, flags);
}

int Ci18nRep::MessageBox3_VA(const UnicodeString& id, const UnicodeString& caption, int flags, ...) {
    UnicodeString text = EntryOrPlace(id, __LINE__);
    BTL_FILL_FORMAT(text, flags);
    return CMsgBoxExRep::MessageBox2(text, caption, flags);
}

int Ci18nRep::MessageBox3_VASect(const UnicodeString& section, const UnicodeString& id, const UnicodeString& caption,
                                 int flags, ...) {
    SelectSection(section);
    UnicodeString text = EntryOrPlace(id, __LINE__);
    BTL_FILL_FORMAT(text, flags);
    return CMsgBoxExRep::MessageBox2(text, caption, flags);
}

int Ci18nRep::MessageDlg(const UnicodeString& id, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
    return CMsgBoxExRep::MessageDlg(EntryOrPlace(id, __LINE__), type, buttons, helpContext);
}

int Ci18nRep::MessageDlg_VA(const UnicodeString& id, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, ...) {
    UnicodeString text = EntryOrPlace(id, __LINE__);
    BTL_FILL_FORMAT(text, helpContext);
    return CMsgBoxExRep::MessageDlg(text, type, buttons, helpContext);
}
