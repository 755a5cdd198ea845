#include "BTL/dialogs/U_BTL_StringGridViewDialog.h"

#include <algorithm>

#include "BTL/forms/BTL_HourGlassCursor.h"
#include "BTL/text/BTL_STR_Measurement.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Grids.h"

using TCellView = TBTL_StringGridViewDialog::TCellView;

namespace {

constexpr int kFirstSize = 500;
constexpr int kNarrowestView = 20;

/// Half as wide again as the text in the view's font, measured on the form's canvas.
int ViewWidth(TCanvas* canvas, TCellView* view) {
    constexpr int kCharacterWidth = 7;
    const UnicodeString text = view->getText();
    if (!canvas) {
        return std::max(kNarrowestView, text.Length() * kCharacterWidth);
    }
    TFont former;
    former.Assign(canvas->getFont());
    canvas->getFont()->Assign(view->getFont());
    const int width = canvas->TextWidth(text) * 3 / 2;
    canvas->getFont()->Assign(&former);
    return std::max(kNarrowestView, width);
}

void SizeAutomatically(TCellCollection& cells, int count) {
    cells.Clear();
    while (cells.getCount() < count) {
        cells.Add()->setSizeStyle(ssAuto);
    }
}

}  // namespace

int TBTL_StringGridViewDialog::smHeight = kFirstSize;
int TBTL_StringGridViewDialog::smWidth = kFirstSize;
TBTL_StringGridViewDialog* BTL_StringGridViewDialog = nullptr;
BTL::GAuto_FormCreator<TBTL_StringGridViewDialog> gBTL_StringGridViewDialog(BTL_StringGridViewDialog);

DEFINE_CLASS(TCellView, TEdit, PROPERTY_BY(Caption, getText, Ignore<UnicodeString>),
             PROPERTY_BY(TextValue, getText, Ignore<UnicodeString>), PROPERTY_BY(IntValue, getIntValue, Ignore<int>),
             PROPERTY_BY(FloatValue, getFloatValue, Ignore<double>),
             PROPERTY_BY(FloatValueWithUnit, getFloatValueWithUnit, Ignore<double>))

TCellView::TCellView(TComponent* owner) : TEdit(owner) {
    setReadOnly(true);
}

int TCellView::getIntValue() const {
    return StrToIntDef(getText(), 0);
}

double TCellView::getFloatValue() const {
    return BTL::ToDoubleDef(getText(), 0);
}

double TCellView::getFloatValueWithUnit() const {
    return BTL::ValueWithUnitToDoubleDef(getText(), 0);
}

DEFINE_CLASS(TBTL_StringGridViewDialog, TForm, FIELD(fGridPanel), FIELD(fMainMenu), FIELD(fCloseMenu),
             METHOD(fCloseMenuClick))

TBTL_StringGridViewDialog::TBTL_StringGridViewDialog(TComponent* owner) : TForm(owner) {
    setName(u"BTL_StringGridViewDialog");
    setCaption(u"Alle Zellen des Gitters");
    setBorderStyle(bsSizeToolWin);
    setPosition(poScreenCenter);

    fGridPanel = AddControl<TGridPanel>(u"fGridPanel", this, {});
    fGridPanel->setAlign(alClient);
    fMainMenu = AddComponent<TMainMenu>(u"fMainMenu");
    fCloseMenu = fMainMenu->getItems()->AddItem(u"fCloseMenu", u"Schließen",
                                                Bind<&TBTL_StringGridViewDialog::fCloseMenuClick>(this));
    fCloseMenu->setDefault(true);
    fCloseMenu->setShortCut(ShortCut(VK_ESCAPE, {}));
    setMenu(fMainMenu);
}

void TBTL_StringGridViewDialog::Execute(const TStringGrid* grid, bool currentRowOnly) {
    SetBounds(getLeft(), getTop(), smWidth, smHeight);
    currentRowOnly_ = currentRowOnly;
    grid_ = grid;
    RefreshGrid();
    ShowModal();
    smHeight = getHeight();
    smWidth = getWidth();
}

void TBTL_StringGridViewDialog::RefreshGrid() {
    const BTL::CHourGlassCursor busy;
    TCellCollection& rows = *fGridPanel->getRowCollection();
    TCellCollection& columns = *fGridPanel->getColumnCollection();
    fGridPanel->Hide();
    rows.BeginUpdate();
    columns.BeginUpdate();

    cellViews_.DeleteComponents();
    SizeAutomatically(columns, grid_->getColCount());
    SizeAutomatically(rows, grid_->getRowCount());
    if (!currentRowOnly_) {
        for (int row = 0; row < grid_->getRowCount(); ++row) {
            AddRow(row);
        }
    } else if (grid_->getRowCount() > 0) {
        if (grid_->getFixedRows() > 0) {
            AddRow(0);
        }
        AddRow(grid_->getRow());
    }

    columns.EndUpdate();
    rows.EndUpdate();
    fGridPanel->Show();
}

void TBTL_StringGridViewDialog::AddRow(int row) {
    // The title row shows twice when it is the current row.
    const char16_t* suffix = FindComponent(FormatString(u"cell_%d_0", row)) ? u"_again" : u"";
    for (int col = 0; col < grid_->getColCount(); ++col) {
        auto* view = AddComponent<TCellView>(FormatString(u"cell_%d_%d%s", row, col, suffix));
        view->setText(grid_->getCells(col, row));
        view->setWidth(ViewWidth(getCanvas(), view));
        view->setParent(fGridPanel);
        cellViews_.push_back(view);
    }
}

void TBTL_StringGridViewDialog::fCloseMenuClick(TObject*) {
    Close();
}
