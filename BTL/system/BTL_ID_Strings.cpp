#include "BTL/system/BTL_ID_Strings.h"

#include <algorithm>

#include "BTL/core/UTL_Assert.h"
#include "BTL/system/BTL_FillFormat.h"
#include "BTL/system/BTL_MessageBox.h"
#include "platform/ids/StringTable.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {

UnicodeString AID_Strings::GetString(int /*id*/) {
    return {};
}

UnicodeString AID_Strings::GetStringDef(int id, const UnicodeString& def) {
    const UnicodeString text = GetString(id);
    return text.IsEmpty() ? def : text;
}

UnicodeString AID_Strings::GetString_V(int id, std::va_list arguments) {
    return FormatStringV(GetString(id).c_str(), arguments);
}

UnicodeString AID_Strings::GetString_VA(int id, ...) {
    UnicodeString text = GetString(id);
    BTL_FILL_FORMAT(text, id);
    return text;
}

UnicodeString AID_Strings::GetCommaText(int id) {
    const UnicodeString text = I18N_Value(IntToStr(id));
    return text.StartsWith(u"[") && text.EndsWith(u"]") ? text.SubString(2, text.Length() - 2) : text;
}

void AID_Strings::GetStrings(int id, TStrings* list) {
    list->setCommaText(GetCommaText(id));
}

void AID_Strings::GetStringsEx(int textsId, int numbersId, TStrings* list) {
    list->Clear();
    TStringList texts;
    TStringList numbers;
    GetStrings(textsId, &texts);
    GetStrings(numbersId, &numbers);
    UTL::Verify(texts.getCount() == numbers.getCount(), "BTL_ID_Strings", __LINE__);
    for (int i = 0; i < std::min(texts.getCount(), numbers.getCount()); ++i) {
        const std::intptr_t number = numbers.getString(i).Trim().ToIntDef(0);
        list->AddObject(texts.getString(i), reinterpret_cast<TObject*>(number));
    }
}

int AID_Strings::MessageBoxW(const UnicodeString& text, int flags) {
    return BTL::MessageBoxW(text, flags);
}

int AID_Strings::MessageBox1(int id, int flags) {
    return MessageBoxW(GetString(id), flags);
}

int AID_Strings::MessageBox1_V(int id, int flags, std::va_list arguments) {
    return MessageBoxW(GetString_V(id, arguments), flags);
}

int AID_Strings::MessageBox1_VA(int id, int flags, ...) {
    UnicodeString text = GetString(id);
    BTL_FILL_FORMAT(text, flags);
    return MessageBoxW(text, flags);
}

int AID_Strings::MessageBox2(int textId, int captionId, int flags) {
    return MessageBox3(textId, GetString(captionId), flags);
}

int AID_Strings::MessageBox2_V(int textId, int captionId, int flags, std::va_list arguments) {
    return MessageBox3_V(textId, GetString(captionId), flags, arguments);
}

int AID_Strings::MessageBox2_VA(int textId, int captionId, int flags, ...) {
    UnicodeString text = GetString(textId);
    BTL_FILL_FORMAT(text, flags);
    return BTL::MessageBoxW(text, GetString(captionId), flags);
}

int AID_Strings::MessageBox3(int id, const UnicodeString& caption, int flags) {
    return BTL::MessageBoxW(GetString(id), caption, flags);
}

int AID_Strings::MessageBox3_V(int id, const UnicodeString& caption, int flags, std::va_list arguments) {
    return BTL::MessageBoxW(GetString_V(id, arguments), caption, flags);
}

int AID_Strings::MessageBox3_VA(int id, const UnicodeString& caption, int flags, ...) {
    UnicodeString text = GetString(id);
    BTL_FILL_FORMAT(text, flags);
    return BTL::MessageBoxW(text, caption, flags);
}

int AID_Strings::MessageDlg(int id, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
    return ::MessageDlg(GetString(id), type, buttons, helpContext);
}

int AID_Strings::MessageDlg_V(int id, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                              std::va_list arguments) {
    return ::MessageDlg(GetString_V(id, arguments), type, buttons, helpContext);
}

int AID_Strings::MessageDlg_VA(int id, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, ...) {
    UnicodeString text = GetString(id);
    BTL_FILL_FORMAT(text, helpContext);
    return ::MessageDlg(text, type, buttons, helpContext);
}

void AID_Strings::ThrowMessage(const UnicodeString& text, int helpContext) {
    throw Exception(text, helpContext);
}

void AID_Strings::ThrowMessage(int id, int helpContext) {
    ThrowMessage(GetString(id), helpContext);
}

void AID_Strings::ThrowMessage_V(int id, int helpContext, std::va_list arguments) {
    ThrowMessage(GetString_V(id, arguments), helpContext);
}

void AID_Strings::ThrowMessage_VA(int id, int helpContext, ...) {
    UnicodeString text = GetString(id);
    BTL_FILL_FORMAT(text, helpContext);
    ThrowMessage(text, helpContext);
}

UnicodeString AID_Strings::InputBox(int captionId, int promptId, const UnicodeString& def) {
    return ::InputBox(GetString(captionId), GetString(promptId), def);
}

UnicodeString AID_Strings::InputBox(int captionId, int promptId, int defaultId) {
    return InputBox(captionId, promptId, GetString(defaultId));
}

bool AID_Strings::InputQuery(int captionId, int promptId, UnicodeString& value) {
    value = {};
    return ::InputQuery(GetString(captionId), GetString(promptId), value);
}

}  // namespace BTL
