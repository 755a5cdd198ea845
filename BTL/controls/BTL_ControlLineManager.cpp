/*
 * Keeps an ordered list of form lines and lays them out one below the other on the owner or in the
 * cells of a grid panel. Adding a line takes a parent from GetOwner, builds the line on it and
 * appends it to Lines. CalcLayout then names the controls, sets the tab order, measures and places
 * the lines, and shows them. Values travel as a flat list in line order, in which the radio lines
 * share one entry. In a grid, a line's column is its index modulo the column count, so cells and
 * lines have to be added in step.
 */
#include "BTL/controls/BTL_ControlLineManager.h"

#include <algorithm>

#include "BTL/controls/Btl_controllinemanager_contollines.h"
#include "BTL/core/UTL_Assert.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/GridPanel.h"

namespace BTL {

using AContolLine = CControlLineManager::AContolLine;
using CContolLines = CControlLineManager::CContolLines;

namespace {

constexpr char kUnit[] = "BTL_ControlLineManager";
constexpr int kTooFewValuesLine = 160;
constexpr int kNoSuchLineLine = 310;

// Sets the grid's height in the constructor and the row sizes in CalcGridLayout, which keeps that
// height. Three rows give 3 * 31 + 4 = 97.
constexpr int kRowHeight = 31;
/// What the grid is larger than its cells, and at first narrower than its owner.
constexpr int kGridFrame = 4;
constexpr int kGridMargin = 2;

/// The grid places its cells once, when this ends.
class CGridUpdate {
public:
    explicit CGridUpdate(TGridPanel& grid) : grid_(grid) {
        grid_.getColumnCollection()->BeginUpdate();
        grid_.getRowCollection()->BeginUpdate();
    }
    CGridUpdate(const CGridUpdate&) = delete;
    CGridUpdate& operator=(const CGridUpdate&) = delete;
    ~CGridUpdate() {
        grid_.getRowCollection()->EndUpdate();
        grid_.getColumnCollection()->EndUpdate();
    }

private:
    TGridPanel& grid_;
};

// Only adds items. A collection that already has more than `count` keeps them, so CalcGridLayout
// takes its counts from the collections.
void FillCollection(TCellCollection& items, int count) {
    while (items.getCount() < count) {
        items.Add();
    }
}

void SetAbsoluteSize(TCellItem& item, int size) {
    item.setSizeStyle(ssAbsolute);
    item.setValue(size);
}

// Makes the panel for one line. Its parent is the grid, which puts it in the next free cell, but
// its owner is the grid's owner, so taking it out of the grid does not free it.
TPanel* AddCell(TGridPanel& grid) {
    auto* cell = platform::Create<TPanel>(grid.getOwner());
    cell->setBevelOuter(bvNone);
    cell->setAlign(alClient);
    cell->setParent(&grid);

    auto* frame = platform::Create<TShape>(cell);
    frame->getBrush()->setStyle(bsClear);
    frame->getPen()->setWidth(0);
    frame->getPen()->setMode(pmNotXor);
    frame->setAlign(alClient);
    frame->setParent(cell);
    return cell;
}

}  // namespace

// Both are defined here, where AContolLine is a complete type, because destroying the unique_ptr
// elements needs one.
CContolLines::CContolLines() = default;
CContolLines::~CContolLines() = default;

void CContolLines::Clear() {
    clear();
}

// The lines share one counter, so the numbers run on from line to line. A component name has to be
// unique within its owner, so managers whose controls share an owner need different name numbers.
void CContolLines::SetComponentNames(int nameNumber) {
    if (empty() || !front()->getControl()->getName().IsEmpty()) {
        return;
    }
    int counter = 0;
    for (const auto& line : *this) {
        try {
            // A name that fails ends the naming of this line, but the counter has already moved
            // past it, so the next line tries a fresh number.
            line->SetComponentNames(nameNumber, counter);
        } catch (const Exception& error) {
            Application->ShowException(error);
        }
    }
}

void CContolLines::SetTabOrder() {
    int counter = 0;
    for (const auto& line : *this) {
        line->SetTabOrder(counter);
    }
}

void CContolLines::SetReadOnly(bool readOnly) {
    for (const auto& line : *this) {
        line->SetReadOnly(readOnly);
    }
}

void CContolLines::SetVisible(bool visible) {
    for (const auto& line : *this) {
        line->SetVisible(visible);
    }
}

std::vector<AContolLine*> CContolLines::Column(int firstIndex, int step) const {
    std::vector<AContolLine*> lines;
    for (std::size_t index = firstIndex; index < size(); index += std::max(step, 1)) {
        lines.push_back((*this)[index].get());
    }
    return lines;
}

void CContolLines::SetLayout(CLineLayout& layout) {
    for (const auto& line : *this) {
        line->SetLayout(layout);
    }
}

void CContolLines::SetLayout(int firstIndex, CGridLayout& grid) {
    for (AContolLine* line : Column(firstIndex, grid.ColCount)) {
        line->SetLayout(grid);
    }
}

// Never lowers the widths it is given, so the caller has to start them at 0 or at a minimum of its
// own.
void CContolLines::MaxWidthsCol(int firstIndex, int step, int& width0, int& width1) {
    for (AContolLine* line : Column(firstIndex, step)) {
        width0 = std::max(width0, line->GetWidth(AContolLine::kCaptionColumn));
        width1 = std::max(width1, line->GetWidth(AContolLine::kControlColumn));
    }
}

void CContolLines::MaxCellWidth(int firstIndex, int step, int& width) {
    for (AContolLine* line : Column(firstIndex, step)) {
        width = std::max(width, line->GetCellWidth());
    }
}

int CContolLines::GetHeight() const {
    // Starts from the first control's bounds, since a zero rectangle would pull Top up to 0 and
    // count the space above the lines. An empty list gives 0.
    TRect all = empty() ? TRect{} : front()->getControl()->getBoundsRect();
    for (const auto& line : *this) {
        const TRect bounds = line->getControl()->getBoundsRect();
        all.Top = std::min(all.Top, bounds.Top);
        all.Bottom = std::max(all.Bottom, bounds.Bottom);
    }
    return all.Height();
}

std::vector<AContolLine*> CContolLines::RadioLines() const {
    std::vector<AContolLine*> lines = Column(0, 1);
    std::erase_if(lines, [](const AContolLine* line) { return !line->IsRadio(); });
    return lines;
}

// An edit, two radio lines and a check box have three places: edit, radio number, check box.
// AddValuesTo and SetValues both take their order from here, so values that were read out fit when
// they are passed back in.
std::vector<AContolLine*> CContolLines::ValueLines() const {
    std::vector<AContolLine*> lines;
    bool radioSeen = false;
    for (const auto& line : *this) {
        if (!line->IsRadio() || !std::exchange(radioSeen, true)) {
            lines.push_back(line.get());
        }
    }
    return lines;
}

void CContolLines::GetValues(CVariants& values) const {
    values.clear();
    AddValuesTo(values);
}

// Appends without clearing, so the values of several lists can be collected in one. The first
// radio line's place gets the number of the checked radio line, not that line's own value.
void CContolLines::AddValuesTo(CVariants& values) const {
    for (const AContolLine* line : ValueLines()) {
        values.push_back(line->IsRadio() ? Variant(GetRadioValue()) : line->GetValue());
    }
}

void CContolLines::SetValues(const CVariants& values) {
    const std::vector<AContolLine*> lines = ValueLines();
    if (!UTL::Verify(values.size() >= lines.size(), kUnit, kTooFewValuesLine)) {
        return;
    }
    // Points into `values`, so that the radio number can be applied once the other lines have
    // theirs. With an edit followed by three radio lines, the values "x" and 2 fill the edit and
    // then check the third radio line.
    const Variant* radioValue = nullptr;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index]->IsRadio()) {
            radioValue = &values[index];
        } else {
            lines[index]->SetValue(values[index]);
        }
    }
    if (radioValue) {
        SetRadioValue(radioValue->toInt());
    }
}

int CContolLines::GetRadioValue() const {
    const std::vector<AContolLine*> radios = RadioLines();
    const auto checked =
        std::ranges::find_if(radios, [](const AContolLine* line) { return line->GetValue().toBool(); });
    return checked == radios.end() ? -1 : static_cast<int>(checked - radios.begin());
}

void CContolLines::SetRadioValue(int number) {
    if (const std::vector<AContolLine*> radios = RadioLines(); number >= 0 && number < std::ssize(radios)) {
        radios[number]->SetValue(1);
    }
}

// Counts below 1 are raised to 1. The height set here stays, while the width is provisional until
// CalcGridLayout has measured the columns.
CControlLineManager::CControlLineManager(TWinControl* owner, int columns, int rows)
    : owner_(owner), grid_(platform::Create<TGridPanel>(owner)) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    grid_->SetBounds(0, 0, owner->getWidth() - kGridMargin, rows * kRowHeight + kGridFrame);
    grid_->setBevelOuter(bvNone);
    grid_->setBorderStyle(bsSingle);
    grid_->setParent(owner);

    const CGridUpdate update(*grid_);
    FillCollection(*grid_->getColumnCollection(), columns);
    FillCollection(*grid_->getRowCollection(), rows);
}

// The lines go first, while the grid still stands. If the owner has already freed the grid, the
// weak reference is null and the delete does nothing.
CControlLineManager::~CControlLineManager() {
    Clear();
    delete grid_.get();
}

// Remembers the parent it gives out, since MakeExtraCheckBox needs the last one again and another
// call would take a new cell.
TWinControl* CControlLineManager::GetOwner() {
    lineOwner_ = grid_ ? AddCell(*grid_) : owner_;
    return lineOwner_;
}

void CControlLineManager::Clear() {
    lineOwner_ = nullptr;
    Lines.Clear();
    // Losing its parent removes a panel from the grid's controls, which ends the loop and frees
    // the cells for new lines. The panels themselves stay with their owner component.
    while (grid_ && grid_->getControlCount() > 0) {
        grid_->getControls().back()->setParent(nullptr);
    }
}

// Calls GetOwner once per line, which keeps cells and line indices in step. The constructor of
// Line has to accept the parent followed by these arguments.
template <class Line, class... Arguments>
TControl* CControlLineManager::AddLine(const Arguments&... arguments) {
    return Lines.emplace_back(std::make_unique<Line>(GetOwner(), arguments...))->getControl();
}

// The label, check box and radio kinds use the caption alone and ignore the other arguments. The
// combo boxes get item index 0.
TControl* CControlLineManager::Add(const UnicodeString& caption, EContolLineType kind, EEditValueType valueType,
                                   int maxLength, const UnicodeString& text, int width) {
    switch (kind) {
        case kCLT_Label: return AddLabel(caption);
        case kCLT_Edit: return AddLine<CEditLine>(caption, valueType, maxLength, text, width);
        case kCLT_CheckBox: return AddCheckBox(caption);
        case kCLT_Radio: return AddRadio(caption);
        case kCLT_ComboBox: return AddLine<CComboBoxLine>(csDropDown, caption, text, 0, UnicodeString(), width);
        case kCLT_ComboBoxList: return AddLine<CComboBoxLine>(csDropDownList, caption, text, 0, UnicodeString(), width);
    }
    return nullptr;
}

TControl* CControlLineManager::AddLabel(const UnicodeString& caption, const Variant& value) {
    return AddLine<CLabelLine>(caption, TFontStyles(), kKeepColor, value);
}

TControl* CControlLineManager::AddLabel(const UnicodeString& caption, TFontStyles style, TColor color) {
    return AddLine<CLabelLine>(caption, style, color, Variant(0));
}

TControl* CControlLineManager::AddColumnLabel(const UnicodeString& caption, TFontStyles style, TColor color) {
    return grid_ ? AddLine<CEmptyLine>(caption, style, color, Variant(0)) : AddLabel(caption, style, color);
}

TControl* CControlLineManager::AddCheckBox(const UnicodeString& caption, bool allowGrayed) {
    return AddLine<CCheckBoxLine>(caption, allowGrayed);
}

TControl* CControlLineManager::AddCheckBox2(bool allowGrayed, int maxLength, int width, const UnicodeString& text) {
    return AddLine<CCheckBoxLine>(allowGrayed, maxLength, width, text);
}

// In a grid each radio line sits on a panel of its own, so the line is also given the grid that
// they have in common. Without a grid this pointer is null.
TControl* CControlLineManager::AddRadio(const UnicodeString& caption) {
    return AddLine<CRadioLine>(caption, grid_.get());
}

TControl* CControlLineManager::AddEdit(const UnicodeString& caption, EEditValueType valueType, int maxLength,
                                       const UnicodeString& text, double maxValue, double minValue,
                                       const UnicodeString& unit, int width) {
    return AddLine<CEditLine>(caption, valueType, maxLength, text, maxValue, minValue, unit, width);
}

TControl* CControlLineManager::AddEdit2(int prefixMaxLength, int prefixWidth, EEditValueType valueType, int maxLength,
                                        const UnicodeString& text, double maxValue, double minValue,
                                        const UnicodeString& unit, int width) {
    return AddLine<CEditLine>(prefixMaxLength, prefixWidth, valueType, maxLength, text, maxValue, minValue, unit,
                              width);
}

TControl* CControlLineManager::AddComboBox(TComboBoxStyle style, const UnicodeString& caption,
                                           const UnicodeString& items, int itemIndex, const UnicodeString& unit, int) {
    return AddLine<CComboBoxLine>(style, caption, items, itemIndex, unit, 0);
}

TControl* CControlLineManager::AddComboBox2(TComboBoxStyle style, int prefixMaxLength, int prefixWidth,
                                            const UnicodeString& items, int itemIndex, const UnicodeString& unit, int) {
    return AddLine<CComboBoxLine>(style, prefixMaxLength, prefixWidth, items, itemIndex, unit, 0);
}

// With no lines LastIndex is -1, so a call that means the last line fails the check as well.
AContolLine* CControlLineManager::CheckedLine(int index) const {
    return UTL::Verify(index >= 0 && index <= LastIndex(), kUnit, kNoSuchLineLine) ? Lines[index].get() : nullptr;
}

// Call this before the next line is added, because the box goes on the parent that GetOwner gave
// out last.
void CControlLineManager::MakeExtraCheckBox(bool allowGrayed) {
    if (AContolLine* line = CheckedLine(LastIndex())) {
        line->MakeExtraCheckBox(lineOwner_, allowGrayed);
    }
}

void CControlLineManager::SetExtraCheckBoxValue(int index, const Variant& value) {
    if (AContolLine* line = CheckedLine(index)) {
        line->SetExtraCheckBoxValue(value);
    }
}

// Null means either that there is no such line or that the line has no extra check box.
Variant CControlLineManager::GetExtraCheckBoxValue(int index) const {
    const AContolLine* line = CheckedLine(index);
    return line ? line->GetExtraCheckBoxValue() : Null();
}

void CControlLineManager::SetHint(int index, const UnicodeString& text) {
    if (AContolLine* line = CheckedLine(index)) {
        line->SetHint(text);
    }
}

void CControlLineManager::SetCaption(int index, const UnicodeString& text) {
    if (AContolLine* line = CheckedLine(index)) {
        line->SetCaption(text);
    }
}

UnicodeString CControlLineManager::GetCaption(int index) const {
    const AContolLine* line = CheckedLine(index);
    return line ? line->GetCaption() : UnicodeString();
}

void CControlLineManager::SetValue(int index, const Variant& value) {
    if (AContolLine* line = CheckedLine(index)) {
        line->SetValue(value);
    }
}

Variant CControlLineManager::GetValue(int index) const {
    const AContolLine* line = CheckedLine(index);
    return line ? line->GetValue() : Null();
}

void CControlLineManager::SetText(int index, const UnicodeString& text) {
    if (AContolLine* line = CheckedLine(index)) {
        line->SetText(text);
    }
}

UnicodeString CControlLineManager::GetText(int index) const {
    const AContolLine* line = CheckedLine(index);
    return line ? line->GetText() : UnicodeString();
}

// Hides the lines so that they are not seen moving; CalcLayout shows them again.
int CControlLineManager::SetLayout(const CLineLayout& layout, int nameNumber, int top) {
    Lines.SetVisible(false);
    Layout = layout;
    return CalcLayout(nameNumber, top);
}

// Without a grid, `bottom` already includes the gap behind the last line. One line of height 21,
// placed at 4 with a LineGap of 4, gives 4 + 21 + 4 = 29, and the result is 33.
int CControlLineManager::CalcLayout(int nameNumber, int top) {
    Lines.SetComponentNames(nameNumber);
    Lines.SetTabOrder();
    const int bottom = grid_ ? CalcGridLayout(top) : CalcLineLayout(top);
    Lines.SetVisible(true);
    return bottom + Layout.LineGap;
}

// Works on a copy, so Layout keeps kComputed and a later call measures again. UnitLeft builds on
// ControlLeft and has to come second. With Left and both gaps at 4, a caption width of 60 and a
// control width of 100 give 68 and 172; a MinControlLeft of 80 makes that 80 and 184.
// kBehindControl passes through unchanged.
CLineLayout CControlLineManager::ColumnLayout(int firstIndex, int step) {
    int captionWidth = 0;
    int controlWidth = 0;
    Lines.MaxWidthsCol(firstIndex, step, captionWidth, controlWidth);

    CLineLayout layout = Layout;
    if (layout.ControlLeft == CLineLayout::kComputed) {
        layout.ControlLeft = std::max(layout.Left + captionWidth + layout.ControlGap, layout.MinControlLeft);
    }
    if (layout.UnitLeft == CLineLayout::kComputed) {
        layout.UnitLeft = layout.ControlLeft + controlWidth + layout.UnitGap;
    }
    return layout;
}

int CControlLineManager::CalcLineLayout(int top) {
    CLineLayout layout = ColumnLayout(0, 1);
    layout.Top = top;
    Lines.SetLayout(layout);
    return layout.Top;
}

// The lines fill the cells row by row, so a step of ColCount picks out one grid column. The order
// inside the loop matters: the positions come from the measured widths, and the cell width can be
// read only after the lines have been placed.
int CControlLineManager::CalcGridLayout(int top) {
    const CGridUpdate update(*grid_);
    TCellCollection& columns = *grid_->getColumnCollection();
    TCellCollection& rows = *grid_->getRowCollection();
    CGridLayout layout;
    layout.ColCount = columns.getCount();
    layout.RowCount = rows.getCount();

    int totalWidth = 0;
    for (int column = 0; column < layout.ColCount; ++column) {
        layout.Line = ColumnLayout(column, layout.ColCount);
        Lines.SetLayout(column, layout);
        int width = 0;
        Lines.MaxCellWidth(column, layout.ColCount, width);
        // A column without lines keeps its size and adds nothing to the grid's width.
        if (width != 0) {
            SetAbsoluteSize(*columns.getItem(column), width);
            totalWidth += width;
        }
    }
    for (int row = 0; row < layout.RowCount; ++row) {
        SetAbsoluteSize(*rows.getItem(row), kRowHeight);
    }
    // Columns of 180 and 120 make the grid 304 wide.
    grid_->SetBounds(0, top, totalWidth + kGridFrame, grid_->getHeight());
    return grid_->getBoundsRect().Bottom;
}

// The form is checked first because the VCL raises an exception when a hidden or disabled window
// is to take the focus. If the first line's control is not windowed or cannot take it, no other
// line is tried.
void CControlLineManager::FocusControl(TForm* form) {
    if (Lines.empty() || !form || !form->getVisible() || !form->getEnabled()) {
        return;
    }
    if (auto* control = dynamic_cast<TWinControl*>(Lines.front()->getControl()); control && control->CanFocus()) {
        form->FocusControl(control);
    }
}

}  // namespace BTL
