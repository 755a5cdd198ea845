/*
 * Lets the user pick one entry of a lookup list in a modal dialog. The base class builds the box
 * and the buttons, loads the list anew for each run and decides whether a choice counts. The
 * derived dialogs supply the caption and the list, and hand out the result: one the id of the row,
 * the other the text in the box.
 */
#include "addin/review/F6500_dlg_lookup.h"

#include "addin/base/F6500_messages.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/LookupComboBox.h"

namespace F6500 {

DEFINE_CLASS(TLookupDialog, TAddInDialog, FIELD(cxLookupComboBox))

TLookupDialog::TLookupDialog(TComponent* owner, const UnicodeString& name, EIDS caption, ELookupList list)
    : TAddInDialog(owner, name, bsSingle, 340, kMargin + kLineHeight + kButtonBarHeight), fList(list) {
    setCaption(Text(caption));
    DataSourceComboBox = AddComponent<TDataSource>(u"DataSourceComboBox");
    auto* top = AddControl<TPanel>(u"Panel1", this, Bounds(0, 0, getClientWidth(), kMargin + kLineHeight));
    top->setBevelOuter(bvNone);
    top->setAlign(alTop);
    cxLookupComboBox = AddControl<TcxLookupComboBox>(
        u"cxLookupComboBox", top, Bounds(kMargin, kMargin, getClientWidth() - 2 * kMargin, kLineHeight));
    TWinControl* buttons = AddButtonBar(u"Panel2");
    AddOkButton(u"fB_ok", buttons)->setCaption(u"Ok");
    AddCancelButton(u"fB_Cancel", buttons);
}

void TLookupDialog::PrepareLookup() {
    LoadLookupList(fList, *cxLookupComboBox, *DataSourceComboBox);
}

bool TLookupDialog::Choose() {
    PrepareLookup();
    // OK alone is not enough: without a chosen row the item index is negative, and the run counts
    // as cancelled.
    return ShowModal() == mrOk && cxLookupComboBox->getItemIndex() >= 0;
}

}  // namespace F6500

DEFINE_CLASS(TDLG_HazardClass, F6500::TLookupDialog)

TDLG_HazardClass::TDLG_HazardClass(TComponent* owner)
    : TLookupDialog(owner, u"DLG_HazardClass", F6500::EIDS::HazardClass, F6500::ELookupList::HazardClasses) {}

bool TDLG_HazardClass::Execute(std::int64_t& hazardClassId) {
    const bool chosen = Choose();
    if (chosen) {
        // The value may be dereferenced only because Choose has answered true, which means that a
        // row is chosen. After a cancel the caller's id stays untouched.
        hazardClassId = *cxLookupComboBox->getEditValue();
    }
    return chosen;
}

DEFINE_CLASS(TDLG_TestKind, F6500::TLookupDialog)

TDLG_TestKind::TDLG_TestKind(TComponent* owner)
    : TLookupDialog(owner, u"DLG_TestKind", F6500::EIDS::TestKindLabel, F6500::ELookupList::TestKinds) {}

bool TDLG_TestKind::Execute(UnicodeString& testKind) {
    const bool chosen = Choose();
    if (chosen) {
        testKind = cxLookupComboBox->getText();
    }
    return chosen;
}
