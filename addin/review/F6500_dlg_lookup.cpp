#include "addin/review/F6500_dlg_lookup.h"

#include "addin/shell/F6500_messages.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/LookupComboBox.h"

namespace F6500 {

DEFINE_CLASS(TLookupDialog, TAddInDialog, FIELD(cxLookupComboBox))

TLookupDialog::TLookupDialog(TComponent* owner, const UnicodeString& name, EIDS caption)
    : TAddInDialog(owner, name, bsSingle, 340, kMargin + kLineHeight + kButtonBarHeight) {
    setCaption(Text(caption));
    DataSourceComboBox = AddComponent<TDataSource>(u"DataSourceComboBox");
    cxLookupComboBox = AddControl<TcxLookupComboBox>(
        u"cxLookupComboBox", this, Bounds(kMargin, kMargin, getClientWidth() - 2 * kMargin, kLineHeight));
    AddOkButton(u"fB_ok", this);
    AddCancelButton(u"fB_Cancel", this);
}

bool TLookupDialog::Choose(ELookupList list) {
    LoadLookupList(list, *cxLookupComboBox, *DataSourceComboBox);
    return ShowModal() == mrOk && cxLookupComboBox->getItemIndex() >= 0;
}

}  // namespace F6500

DEFINE_CLASS(TDLG_HazardClass, F6500::TLookupDialog)

TDLG_HazardClass::TDLG_HazardClass(TComponent* owner)
    : TLookupDialog(owner, u"DLG_HazardClass", F6500::EIDS::HazardClass) {}

bool TDLG_HazardClass::Execute(std::int64_t& hazardClassId) {
    const bool chosen = Choose(F6500::ELookupList::HazardClasses);
    if (chosen) {
        hazardClassId = *cxLookupComboBox->getEditValue();
    }
    return chosen;
}

DEFINE_CLASS(TDLG_TestKind, F6500::TLookupDialog)

TDLG_TestKind::TDLG_TestKind(TComponent* owner) : TLookupDialog(owner, u"DLG_TestKind", F6500::EIDS::TestKindLabel) {}

bool TDLG_TestKind::Execute(UnicodeString& testKind) {
    const bool chosen = Choose(F6500::ELookupList::TestKinds);
    if (chosen) {
        testKind = cxLookupComboBox->getText();
    }
    return chosen;
}
