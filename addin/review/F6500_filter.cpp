/*
 * Runs the dialog that creates, changes and deletes the review grid's filters. Execute copies the
 * caller's deque into fWorkFilters, shows the controls that fit the mode, and copies the deque
 * back only after OK; in between, the button handlers work on the copy alone. Positions tie the
 * parts together: an item's place in either filter list is its index in fWorkFilters, and the
 * places in the column and operator lists are the indexes into kFilterColumns and kOperators that
 * a filter stores. Code that changes fWorkFilters must therefore call FillFilterLists before the
 * lists are used again.
 */
#include "addin/review/F6500_filter.h"

#include <algorithm>

#include "addin/base/F6500_messages.h"
#include "addin/review/F6500_review_columns.h"
#include "addin_base/AWU_AddIn.h"
#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/CheckLists.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Files.h"

namespace F6500 {
namespace {

constexpr int kHelpContext = 10020;

constexpr int kWidth = 480;
constexpr int kGroupTop = 28;
constexpr int kFieldStep = 27;
constexpr int kLabelWidth = 84;
constexpr int kActionWidth = 116;

// A filter keeps its column as a position in this array, so a new order would give existing
// filters another column. Each entry also needs a titled entry in kGridColumns, because the
// constructor dereferences both the lookup and the title.
constexpr const char16_t* kFilterColumns[] = {
    Column::kDoImport,       Column::kTesterCustomer, Column::kTesterDeviceNo, Column::kTesterDeviceType,
    Column::kTesterLocation, Column::kCustomer,       Column::kDeviceNo,       Column::kDeviceType,
    Column::kDeviceKind,     Column::kManufacturer,   Column::kLocation,       Column::kCostCentre,
    Column::kTestPerson,     Column::kResult,         Column::kTestDate,       Column::kHazardClass,
    Column::kTestKind,
};

struct COperator {
    const char16_t* Sign;
    const char16_t* Sql;
};
// Sign is what the user picks, Sql what goes into the expression. Filters store the position, so
// the order matters here as well: 6 means LIKE.
constexpr COperator kOperators[] = {
    {u"=", u"="}, {u"<>", u"<>"}, {u">", u">"},    {u">=", u">="},
    {u"<", u"<"}, {u"<=", u"<="}, {u"?", u"LIKE"}, {u"!", u"NOT LIKE"},
};

// Both indexes must already be known to be valid, as nothing here checks them. Column 5, operator
// 6 and the text North's% give CUST_APP LIKE 'North''s%': the quoting doubles the inner quote, and
// a wildcard is there only if the user typed it.
UnicodeString ExpressionOf(const CFilter& filter) {
    return UnicodeString(kFilterColumns[filter.ColumnIndex]) + u" " + kOperators[filter.OperatorIndex].Sql + u" " +
           AnsiQuotedStr(filter.Text, u'\'');
}

}  // namespace

DEFINE_CLASS(TDLG_Filter, TAddInDialog, METHOD(fB_CreateFilterClick), METHOD(fB_UpdateFilterClick),
             METHOD(fB_DeleteFilterClick), METHOD(fCB_FilterListChange), METHOD(cxCheckCB_FilterPropertiesChange),
             METHOD(fb_HelpClick))

template <class Control>
Control* TDLG_Filter::AddField(const UnicodeString& name, const UnicodeString& labelName, EIDS caption, int line) {
    const int top = kGroupTop + line * kFieldStep;
    AddControl<TLabel>(labelName, fGB_Filter, Bounds(kMargin, top + 4, kLabelWidth, kLineHeight), Text(caption));
    return AddControl<Control>(
        name, fGB_Filter,
        Bounds(kMargin + kLabelWidth, top, fGB_Filter->getWidth() - kLabelWidth - 2 * kMargin, kLineHeight));
}

TDLG_Filter::TDLG_Filter(TComponent* owner) : TAddInDialog(owner, u"DLG_Filter", bsSingle, kWidth, 269) {
    setCaption(u"Filter");
    // Both groups start at the same spot, since only one of them is visible at a time. Five lines
    // give a height of 28 + 5 * 27 = 163 plus half a margin.
    const auto groupOf = [](int lines) {
        return Bounds(kMargin, kMargin, kWidth - 2 * kMargin, kGroupTop + lines * kFieldStep + kMargin / 2);
    };

    fGB_Filter = AddControl<TGroupBox>(u"fGB_Filter", this, groupOf(5), Text(EIDS::FilterCreate));
    fCB_FilterList = AddField<TComboBox>(u"fCB_FilterList", u"LabelFilter", EIDS::FilterList, 0);
    fE_FilterName = AddField<TEdit>(u"fE_FilterName", u"Label3", EIDS::FilterName, 1);
    fCB_ColList = AddField<TComboBox>(u"fCB_ColList", u"fL_Colomn", EIDS::FilterColumn, 2);
    fCB_Sign = AddField<TComboBox>(u"fCB_Sign", u"Label1", EIDS::FilterOperator, 3);
    fEditParam = AddField<TEdit>(u"fEditParam", u"Label2", EIDS::FilterText, 4);
    // Only a pick from the list is possible, so an item index is either a valid position or -1 for
    // no choice.
    for (TComboBox* box : {fCB_FilterList, fCB_ColList, fCB_Sign}) {
        box->setStyle(csDropDownList);
    }
    fCB_FilterList->setOnChange(Bind<&TDLG_Filter::fCB_FilterListChange>(this));
    for (const char16_t* field : kFilterColumns) {
        fCB_ColList->getItems()->Add(Text(*FindGridColumn(field)->Title));
    }
    fCB_Sign->setWidth(74);
    for (const COperator& comparison : kOperators) {
        fCB_Sign->getItems()->Add(comparison.Sign);
    }

    fGB_Delete = AddControl<TGroupBox>(u"fGB_Delete", this, groupOf(1), Text(EIDS::FilterDeleteGroup));
    cxCheckCB_Filter = AddControl<TcxCheckComboBox>(
        u"cxCheckCB_Filter", fGB_Delete, Bounds(kMargin, kGroupTop, fGB_Delete->getWidth() - 2 * kMargin, kLineHeight));
    cxCheckCB_Filter->setEmptySelectionText(Text(EIDS::FilterNoneTicked));
    cxCheckCB_Filter->setOnChange(Bind<&TDLG_Filter::cxCheckCB_FilterPropertiesChange>(this));

    fButtonBar = AddButtonBar(u"fButtonBar");
    fB_CreateFilter =
        AddAction(u"fB_CreateFilter", EIDS::FilterCreate, 0, Bind<&TDLG_Filter::fB_CreateFilterClick>(this));
    fB_UpdateFilter =
        AddAction(u"fB_UpdateFilter", EIDS::FilterUpdate, 1, Bind<&TDLG_Filter::fB_UpdateFilterClick>(this));
    // Takes place 0 like the Create button; ArrangeForMode never shows the two together.
    fB_DeleteFilter =
        AddAction(u"fB_DeleteFilter", EIDS::ReviewDeleteFilter, 0, Bind<&TDLG_Filter::fB_DeleteFilterClick>(this));
    // Enter must not close the dialog over a filter that is typed but not yet created.
    TButton* close = AddOkButton(u"fB_Close", fButtonBar);
    close->setDefault(false);
    auto* help = AddControl<TButton>(u"fb_Help", fButtonBar, close->getBoundsRect(), Text(EIDS::MenuHelp));
    help->setLeft(kWidth - kMargin - kButtonWidth);
    help->setOnClick(Bind<&TDLG_Filter::fb_HelpClick>(this));
    help->setEnabled(FileExists(AWU::gAddIn->GetChmHelpFile()));
    if (help->getEnabled()) {
        setHelpFile(AWU::gAddIn->GetChmHelpFile());
        setHelpContext(kHelpContext);
    }
}

TButton* TDLG_Filter::AddAction(const UnicodeString& name, EIDS caption, int place, TNotifyEvent onClick) {
    auto* button = AddControl<TButton>(
        name, fButtonBar, Bounds(kMargin + place * (kActionWidth + kMargin), kMargin, kActionWidth, kButtonHeight),
        Text(caption));
    button->setOnClick(onClick);
    return button;
}

void TDLG_Filter::Execute(EFilterMode mode, std::deque<CFilter>& filters) {
    fWorkFilters = filters;
    ArrangeForMode(mode);
    FillFilterLists();
    if (ShowModal() == mrOk) {
        filters = fWorkFilters;
    }
}

// Update and Create get the same layout with both buttons; only Delete differs. The client height
// follows the visible group, so the dialog is shorter for deletion.
void TDLG_Filter::ArrangeForMode(EFilterMode mode) {
    const bool deleting = mode == EFilterMode::Delete;
    fGB_Filter->setVisible(!deleting);
    fB_CreateFilter->setVisible(!deleting);
    fB_UpdateFilter->setVisible(!deleting);
    fGB_Delete->setVisible(deleting);
    fB_DeleteFilter->setVisible(deleting);
    setClientHeight((deleting ? fGB_Delete : fGB_Filter)->getBoundsRect().Bottom + kButtonBarHeight);
}

// Clearing loses the selection, so a caller that wants one has to set it afterwards, as
// StoreFilter does.
void TDLG_Filter::FillFilterLists() {
    cxCheckCB_Filter->ClearItems();
    fCB_FilterList->Clear();
    for (const CFilter& filter : fWorkFilters) {
        cxCheckCB_Filter->AddItem(filter.Name);
        fCB_FilterList->getItems()->Add(filter.Name);
    }
}

void TDLG_Filter::StoreFilter(EFilterMode mode) {
    CFilter filter{
        fE_FilterName->getText(), fCB_ColList->getItemIndex(), fCB_Sign->getItemIndex(), fEditParam->getText(), {}};
    // -1 means that nothing is picked. Both checks have to precede ExpressionOf, which uses the
    // indexes as array subscripts.
    if (filter.ColumnIndex < 0) {
        return ShowInformation(Text(EIDS::FilterNoColumn));
    }
    if (filter.OperatorIndex < 0) {
        return ShowError(Text(EIDS::FilterNoOperator));
    }
    filter.Expression = ExpressionOf(filter);

    int index = fCB_FilterList->getItemIndex();
    if (mode == EFilterMode::Update) {
        filter.Name = filter.Name.Trim();
        fWorkFilters.at(index) = filter;
    } else if (HasFilterExpression(filter.Expression)) {
        return ShowError(Text(EIDS::FilterExists));
    } else {
        index = static_cast<int>(fWorkFilters.size());
        // A free name stays as typed. With three filters held, a taken name becomes "Filter 4",
        // then "Filter 5" and so on until one is free.
        for (int number = index + 1; HasFilterName(filter.Name); ++number) {
            filter.Name = u"Filter " + IntToStr(number);
        }
        fWorkFilters.push_back(filter);
    }
    FillFilterLists();
    fCB_FilterList->setItemIndex(index);
}

bool TDLG_Filter::HasFilterName(const UnicodeString& name) const {
    return std::ranges::find(fWorkFilters, name, &CFilter::Name) != fWorkFilters.end();
}

// Compares the SQL text exactly, so the same condition under another name counts as present.
bool TDLG_Filter::HasFilterExpression(const UnicodeString& expression) const {
    return std::ranges::find(fWorkFilters, expression, &CFilter::Expression) != fWorkFilters.end();
}

void TDLG_Filter::fB_CreateFilterClick(TObject*) {
    if (fE_FilterName->getText().IsEmpty()) {
        ShowWarning(Text(EIDS::FilterNoName));
    } else {
        StoreFilter(EFilterMode::Create);
    }
}

void TDLG_Filter::fB_UpdateFilterClick(TObject*) {
    if (fCB_FilterList->getItemIndex() < 0) {
        ShowWarning(Text(EIDS::FilterNoneChosen));
    } else {
        StoreFilter(EFilterMode::Update);
    }
}

void TDLG_Filter::fB_DeleteFilterClick(TObject*) {
    // Runs from the end because each erase moves the later filters down. With 1 and 3 ticked, 3
    // goes first and 1 still matches its item; upwards, the second erase would hit the former
    // filter 4.
    for (int index = cxCheckCB_Filter->getCount() - 1; index >= 0; --index) {
        if (cxCheckCB_Filter->getChecked(index)) {
            fWorkFilters.erase(fWorkFilters.begin() + index);
        }
    }
    FillFilterLists();
}

void TDLG_Filter::fCB_FilterListChange(TObject*) {
    // Loads the chosen filter into the fields, from which StoreFilter reads it back; with no
    // choice they stay as they are.
    if (const int index = fCB_FilterList->getItemIndex(); index >= 0) {
        const CFilter& filter = fWorkFilters.at(index);
        fE_FilterName->setText(filter.Name);
        fCB_ColList->setItemIndex(filter.ColumnIndex);
        fCB_Sign->setItemIndex(filter.OperatorIndex);
        fEditParam->setText(filter.Text);
    }
}

void TDLG_Filter::cxCheckCB_FilterPropertiesChange(TObject*) {
    fB_DeleteFilter->setEnabled(cxCheckCB_Filter->getCheckedCount() > 0);
}

void TDLG_Filter::fb_HelpClick(TObject*) {
    AWU::gAddIn->ShowHelp(getHelpContext());
}

}  // namespace F6500
