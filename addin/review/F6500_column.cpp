#include "addin/review/F6500_column.h"

#include "addin/base/F6500_messages.h"
#include "addin/review/F6500_review_columns.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/CheckLists.h"
#include "platform/vcl/DBGrid.h"
#include "platform/vcl/ExtCtrls.h"

using namespace F6500;

bool F6500::IsGridColumnVisible(int index, const CINIFile& settings) {
    const std::optional<EColumnFlag> flag = kGridColumns[index].Visibility;
    return flag && settings.IsColumnVisible(*flag);
}

DEFINE_CLASS(TDLG_Column, TAddInDialog, FIELD(fCLB_Columns), METHOD(fcxBtn_AllOnClick), METHOD(fcxBtn_AllOffClick))

TDLG_Column::TDLG_Column(TComponent* owner) : TAddInDialog(owner, u"DLG_Column", bsSizeable, 279, 367) {
    setCaption(Text(EIDS::ColumnsTitle));

    auto* top = AddControl<TPanel>(u"fPanel_Top", this, Bounds(0, 0, getClientWidth(), 36));
    top->setBevelOuter(bvNone);
    top->setAlign(alTop);
    AddControl<TButton>(u"fcxBtn_AllOn", top, Bounds(kMargin, 5, 105, 26), Text(EIDS::ColumnsAllOn))
        ->setOnClick(Bind<&TDLG_Column::fcxBtn_AllOnClick>(this));
    AddControl<TButton>(u"fcxBtn_AllOff", top, Bounds(2 * kMargin + 105, 5, 105, 26), Text(EIDS::ColumnsAllOff))
        ->setOnClick(Bind<&TDLG_Column::fcxBtn_AllOffClick>(this));

    fCLB_Columns = AddControl<TCheckListBox>(u"fCLB_Columns", this, {});
    fCLB_Columns->setAlign(alClient);

    TWinControl* bottom = AddButtonBar(u"fPanel_Bottom");
    for (TButton* button : {AddOkButton(u"fcxBtn_OK", bottom), AddCancelButton(u"fcxBtn_Cancel", bottom)}) {
        button->setAnchors({akTop, akRight});
    }
}

bool TDLG_Column::Execute(const TDBGrid* grid) {
    FillColumns(grid);
    LoadChecks();
    const bool accepted = ShowModal() == mrOk;
    if (accepted) {
        SaveChecks();
    }
    return accepted;
}

void TDLG_Column::FillColumns(const TDBGrid* grid) {
    fCLB_Columns->Clear();
    for (int index = 0; index < grid->getColumnCount(); ++index) {
        fCLB_Columns->getItems()->AddObject(grid->getColumn(index)->getTitle(), grid->getColumn(index));
    }
}

void TDLG_Column::LoadChecks() {
    const CINIFile settings;
    for (int index = 0; index < std::ssize(kGridColumns); ++index) {
        fCLB_Columns->setChecked(index, IsGridColumnVisible(index, settings));
    }
}

void TDLG_Column::SaveChecks() const {
    CINIFile settings;
    for (int index = 0; index < std::ssize(kGridColumns); ++index) {
        if (const std::optional<EColumnFlag> flag = kGridColumns[index].Visibility) {
            settings.SetColumnVisible(*flag, fCLB_Columns->getChecked(index));
        }
    }
}

void TDLG_Column::fcxBtn_AllOnClick(TObject*) {
    fCLB_Columns->CheckAll(true);
}

void TDLG_Column::fcxBtn_AllOffClick(TObject*) {
    fCLB_Columns->CheckAll(false);
}
