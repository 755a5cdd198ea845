/*
 * Offers the review grid's columns as a checklist and stores the ticks in the settings. Execute
 * fills the list, loads the checks, runs the dialog and saves on OK. That order matters: loading
 * and saving both go through fListed, which filling builds. The caller then applies the stored
 * choice to its grid with IsGridColumnVisible, which also supplies the initial ticks.
 */
#include "addin/review/F6500_column.h"

#include <algorithm>

#include "addin/base/F6500_messages.h"
#include "addin/review/F6500_review_columns.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/CheckLists.h"
#include "platform/vcl/DBGrid.h"
#include "platform/vcl/ExtCtrls.h"

using namespace F6500;

bool F6500::IsGridColumnVisible(int index, const CINIFile& settings) {
    // The index is not checked, so it must lie within kGridColumns. A column without a flag gives
    // false before the settings are asked.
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
    fListed.clear();
    // The smaller count ends the loop, so neither the grid nor kGridColumns is read past its end.
    // List items and grid indexes part at the first column left out: if columns 0 and 2 have a
    // setting and 1 has none, fListed is {0, 2}, and item 1 stands for column 2.
    for (int index = 0; index < std::min<int>(grid->getColumnCount(), std::ssize(kGridColumns)); ++index) {
        // A column without a setting is always hidden: it is no choice, and its title is only its field's name.
        if (kGridColumns[index].Visibility) {
            fCLB_Columns->getItems()->AddObject(grid->getColumn(index)->getTitle(), grid->getColumn(index));
            fListed.push_back(index);
        }
    }
}

void TDLG_Column::LoadChecks() {
    const CINIFile settings;
    for (int item = 0; item < std::ssize(fListed); ++item) {
        fCLB_Columns->setChecked(item, IsGridColumnVisible(fListed[item], settings));
    }
}

void TDLG_Column::SaveChecks() const {
    CINIFile settings;
    for (int item = 0; item < std::ssize(fListed); ++item) {
        // Visibility needs no test here, because FillColumns lists only columns that have one.
        settings.SetColumnVisible(*kGridColumns[fListed[item]].Visibility, fCLB_Columns->getChecked(item));
    }
}

void TDLG_Column::fcxBtn_AllOnClick(TObject*) {
    fCLB_Columns->CheckAll(true);
}

void TDLG_Column::fcxBtn_AllOffClick(TObject*) {
    fCLB_Columns->CheckAll(false);
}
