// What the grid does with mouse and keyboard, and how it looks.

#include <algorithm>
#include <vector>

#include "BTL/forms/BTL_HourGlassCursor.h"
#include "addin/review/F6500_editrecord.h"
#include "addin/review/F6500_review_columns.h"
#include "platform/vcl/LookupComboBox.h"

using namespace F6500;

namespace {

constexpr int kColumnPadding = 15;
constexpr int kDropDownButtonWidth = 18;

}  // namespace

void TDLG_EditRecord::DBGridColEnter(TColumn* column) {
    HideLookupBox();
    fCurrentField = column->getFieldName();
    fCurrentPos = RowPos();
}

void TDLG_EditRecord::DBGridOnCellClick(TColumn* column) {
    DBGridColEnter(column);
    if (fCurrentField == Column::kDoImport) {
        ToggleImportMark();
    }
}

void TDLG_EditRecord::ToggleImportMark() {
    UniQuery->Edit();
    try {
        UniQuery->FieldByName(Column::kDoImport)->setAsBoolean(!RowFlag(Column::kDoImport));
        UniQuery->Post();
    } catch (...) {
        UniQuery->Cancel();
        throw;
    }
}

void TDLG_EditRecord::DBGridDbClick(TObject*) {
    if (UniQuery->getRecordCount() == 0) {
        return;
    }
    // It is also a second click, which turns a check box once more.
    DBGridOnCellClick(DBGrid->getSelectedColumn());
    const std::optional<ELookupList> list = FindGridColumn(fCurrentField)->Lookup;
    if (list && (list != ELookupList::Employees || fTestingLevel6)) {
        PrepareLookupBox(*list);
    }
}

void TDLG_EditRecord::PrepareLookupBox(ELookupList list) {
    PlaceLookupBox();
    LoadLookupList(list, *cxLookupComboBox, *DataSourceComboBox);
    cxLookupComboBox->setText(RowText(fCurrentField));
    cxLookupComboBox->SetFocus();
}

void TDLG_EditRecord::PlaceLookupBox() {
    // The grid fills the form, so both count from the same corner.
    TRect bounds = DBGrid->getCurrentCellRect();
    bounds.Right += kDropDownButtonWidth;
    cxLookupComboBox->setBoundsRect(bounds);
}

void TDLG_EditRecord::HideLookupBox() {
    if (getActiveControl() == cxLookupComboBox) {
        setActiveControl(DBGrid);
    }
    cxLookupComboBox->Hide();
}

void TDLG_EditRecord::ComboBoxOnExit(TObject*) {
    cxLookupComboBox->Hide();
}

void TDLG_EditRecord::ComboBoxChange(TObject*) {
    const std::int64_t key = cxLookupComboBox->getEditValue().value_or(0);
    const std::optional<ELookupList> list = FindGridColumn(DBGrid->getSelectedColumn()->getFieldName())->Lookup;
    HideLookupBox();
    if (key == 0 || !list) {
        return;
    }
    switch (*list) {
        case ELookupList::Customers: return SetCustomer(false, key);
        case ELookupList::Devices: return SetDevice(false, key);
        case ELookupList::DevTypes: return SetDevType(false, key);
        case ELookupList::Locations: return SetLocation(false, key);
        case ELookupList::Employees: return SetTestPerson(false, key);
        case ELookupList::CostCentres: return SetCostCentre(false, key);
        case ELookupList::HazardClasses: return SetHazardClass(false, key);
        case ELookupList::TestKinds: return SetTestKind(false, cxLookupComboBox->getText());
    }
}

void TDLG_EditRecord::DBGridOnDrawColumnCell(TObject*, const TRect& rect, int, TColumn* column, TGridDrawState state) {
    const bool focused = state.Contains(gdFocused);
    if (focused && cxLookupComboBox->getVisible()) {
        PlaceLookupBox();
    }

    TCanvas* canvas = DBGrid->getCanvas();
    const bool imported = RowFlag(Column::kIsImported);
    const bool highlighted = focused || state.Contains(gdSelected);
    if (imported || highlighted) {
        canvas->getBrush()->setColor(!highlighted ? clRed : imported ? clFuchsia : clSkyBlue);
        // These three do not follow the desktop's colours, so the text on them must not either.
        canvas->getFont()->setColor(highlighted ? clBlack : clWhite);
    }
    if (column->getFieldName() == Column::kDeviceExistsIcon) {
        canvas->getFont()->setColor(RowFlag(Column::kDeviceExists) ? clGreen : clRed);
    }

    if (column->getFieldName() == Column::kDoImport) {
        canvas->FillRect(rect);
        canvas->DrawCheckBox(rect, RowFlag(Column::kDoImport));
    } else {
        DBGrid->DefaultDrawColumnCell(rect, column);
    }
    if (focused) {
        canvas->DrawFocusRect(rect);
    }
}

void TDLG_EditRecord::FitColumnWidths() {
    const BTL::CHourGlassCursorSQLWait cursor;
    // Measuring a text is what costs, and the rows of a run repeat most of their texts.
    const auto widthOf = [this](const UnicodeString& text) {
        if (const auto known = fTextWidths.find(text); known != fTextWidths.end()) {
            return known->second;
        }
        return fTextWidths.emplace(text, DBGrid->getCanvas()->TextWidth(text)).first->second;
    };
    struct CFit {
        const TField* Field;
        int Width;
        /// The value of the row before, which was measured or equals one that was.
        const TFieldValue* Above = nullptr;
    };
    std::vector<CFit> fits;
    for (int index = 0; index < DBGrid->getColumnCount(); ++index) {
        TColumn* column = DBGrid->getColumn(index);
        fits.push_back({column->getField(), widthOf(column->getTitle())});
    }
    // Row by row: the values of a row lie together, and those of a column are spread over the whole table.
    for (int recNo = 1; recNo <= UniQuery->getRecordCount(); ++recNo) {
        const TRowPeek row(*UniQuery, recNo);
        for (CFit& fit : fits) {
            const TFieldValue& value = fit.Field->getValue();
            if (!fit.Above || *fit.Above != value) {
                // A text is shown as it stands, unless it is a stored date.
                const auto* text =
                    fit.Field->getDataType() == ftDateTime ? nullptr : std::get_if<UnicodeString>(&value);
                fit.Width = std::max(fit.Width, text ? widthOf(*text) : widthOf(fit.Field->getAsString()));
            }
            fit.Above = &value;
        }
    }
    for (int index = 0; index < std::ssize(fits); ++index) {
        if (fits[index].Width > fFittedWidths[index]) {
            fFittedWidths[index] = fits[index].Width;
            DBGrid->getColumn(index)->setWidth(fits[index].Width + kColumnPadding);
        }
    }
}
