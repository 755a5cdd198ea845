#include "addin_base/AWU_DLG_ReadMe.h"

#include "BTL/system/BTL_Ci18n.h"
#include "addin_base/AWU_AddIn.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Edits.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"

namespace AWU {

DEFINE_CLASS(TDLG_ReadMe, TForm, FIELD(F_RichEdit))

TDLG_ReadMe::TDLG_ReadMe(TComponent* owner) : TForm(owner) {
    setName(u"DLG_ReadMe");
    setCaption(gAddIn->GetProductName());
    setBorderIcons({biSystemMenu});
    SetClientSize(428, 315);
    setPosition(poScreenCenter);

    F_RichEdit = AddControl<TRichEdit>(u"F_RichEdit", this, getClientRect());
    F_RichEdit->setAlign(alClient);
    F_RichEdit->getFont()->setHeight(-12);
    F_RichEdit->setReadOnly(true);
}

bool TDLG_ReadMe::Execute(const UnicodeString& fileName) {
    if (!FileExists(fileName)) {
        MessageBoxW(I18N_ValueEvalSect(BTL::kSectionAWU, u"IDS_TheFileNotExists", platform::ShownPath(fileName)), {},
                    MB_OK | MB_ICONERROR);
        return false;
    }
    if (!fileName.UpperCase().Contains(u".RTF")) {
        return true;
    }
    F_RichEdit->getLines()->LoadFromFile(fileName);
    return ShowModal() == mrOk;
}

}  // namespace AWU
