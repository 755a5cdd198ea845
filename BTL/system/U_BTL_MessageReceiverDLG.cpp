#include "BTL/system/U_BTL_MessageReceiverDLG.h"

#include <algorithm>

#include "platform/rtl/MetaClass.h"

TBTL_MessageReceiverDLG* BTL_MessageReceiverDLG = nullptr;

DEFINE_CLASS(TBTL_MessageReceiverDLG, TMessageForm)

TBTL_MessageReceiverDLG::TBTL_MessageReceiverDLG(TComponent* owner) : TMessageForm(owner) {
    setCaption(u"BTL_MessageReceiverDLG");
    SetClientSize(124, 12);
}

void TBTL_MessageReceiverDLG::Dispatch(void* message) {
    if (*static_cast<const std::uint32_t*>(message) == WM_COPYDATA) {
        WmCopyData(*static_cast<TWMCopyData*>(message));
    } else {
        TMessageForm::Dispatch(message);
    }
}

void TBTL_MessageReceiverDLG::WmCopyData(TWMCopyData& message) {
    if (!OnCopyData) {
        return;
    }
    const COPYDATASTRUCT& data = *message.CopyDataStruct;
    std::u16string units(data.cbData / sizeof(char16_t), u'\0');
    std::copy_n(static_cast<const char*>(data.lpData), units.size() * sizeof(char16_t),
                reinterpret_cast<char*>(units.data()));
    UnicodeString text = units.c_str();
    message.Result = OnCopyData(text);
}
