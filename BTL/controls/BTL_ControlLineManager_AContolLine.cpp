/*
 * Holds what the kinds of line have in common: creating, naming, measuring, placing and freeing
 * the controls of one line. A kind's constructor has to set the control first, since placing,
 * hints and text measurement use it without a check. Widths are measured before a line is placed,
 * the cell width afterwards. The references are weak, so controls that their parent has already
 * freed read as null.
 */
#include "BTL/controls/BTL_ControlLineManager_AContolLine.h"

#include <algorithm>

#include "BTL/controls/CTL_Label.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"

namespace BTL {

using AContolLine = CControlLineManager::AContolLine;

namespace {

constexpr int kExtraCheckBoxGap = 2;

constexpr int kStandardEditWidth = 100;
constexpr int kMinEditWidth = 25;
constexpr int kEditFrame = 8;
// Caps the measured width, not the length that can be typed.
constexpr int kMaxShownCharacters = 100;

}  // namespace

// Deleting through a weak reference that has become null does nothing. A borrowed control is not
// deleted but only loses its name.
AContolLine::~AContolLine() {
    for (const auto& companion : companions_) {
        delete companion.get();
    }
    delete extraCheckBox_.get();
    if (ownsControl_) {
        delete control_.get();
    } else if (control_) {
        // The lines that come after this one need the name.
        control_->setName({});
    }
}

std::vector<TControl*> AContolLine::AllControls() const {
    std::vector<TControl*> controls{extraCheckBox_.get(), control_.get()};
    controls.insert(controls.end(), companions_.begin(), companions_.end());
    std::erase(controls, nullptr);
    return controls;
}

// The new box stays hidden until the next SetVisible(true), which CalcLayout calls after placing
// the lines.
void AContolLine::MakeExtraCheckBox(TWinControl* parent, bool allowGrayed) {
    delete extraCheckBox_.get();
    extraCheckBox_ = Create<TCheckBox>(parent);
    extraCheckBox_->setAllowGrayed(allowGrayed);
    extraCheckBox_->setWidth(kBoxWidth);
}

void AContolLine::SetExtraCheckBoxValue(const Variant& value) {
    if (!extraCheckBox_) {
        return;
    }
    if (extraCheckBox_->getAllowGrayed()) {
        const int number = value.toInt();
        // A True variant converts to -1, hence the second test for checked. The state number 2
        // from GetExtraCheckBoxValue grays the box again.
        extraCheckBox_->setState(number == 0 ? cbUnchecked : number == 1 || number == -1 ? cbChecked : cbGrayed);
    } else {
        extraCheckBox_->setChecked(value.toBool());
    }
}

Variant AContolLine::GetExtraCheckBoxValue() const {
    return extraCheckBox_ ? Variant(static_cast<int>(extraCheckBox_->getState())) : Null();
}

int AContolLine::ExtraCheckBoxIndent() const {
    return extraCheckBox_ ? extraCheckBox_->getWidth() + kExtraCheckBoxGap : 0;
}

void AContolLine::SetLayout(CLineLayout& layout) {
    if (extraCheckBox_) {
        extraCheckBox_->setLeft(layout.Left);
        extraCheckBox_->setTop(layout.Top);
    }
    // The indent goes into a copy, so it shifts this line alone. ControlLeft stays as it is, which
    // keeps the controls aligned with those of lines without an extra box.
    CLineLayout indented = layout;
    indented.Left += ExtraCheckBoxIndent();
    layout.Top += DoSetLayout(indented) + layout.LineGap;
}

void AContolLine::SetLayout(CGridLayout& grid) {
    // Set anew for each line, because placing the line before has moved Top down and this line
    // stands in a different cell.
    grid.Line.Top = grid.CellTop;
    SetLayout(grid.Line);
}

int AContolLine::DoSetLayout(const CLineLayout& layout) {
    control_->setLeft(layout.ControlLeft);
    control_->setTop(layout.Top);
    return control_->getHeight();
}

int AContolLine::GetWidth(int column) {
    return DoGetWidth(column) + (column == kCaptionColumn ? ExtraCheckBoxIndent() : 0);
}

// Reads the control's current bounds, so the line has to be placed first. A right edge of 168 and
// a unit of 20 give 168 + 4 + 20 + 4 = 196; without a unit it is 172.
int AContolLine::DoGetCellWidth() {
    const int unitWidth = DoGetWidth(kUnitColumn);
    return CellWidthUpTo(control_) + (unitWidth != 0 ? unitWidth + cYGap : 0);
}

// The counter is raised before use, so a first line with a control and one label gets comp_3_1 and
// comp_3_2 for name number 3.
void AContolLine::SetComponentNames(int nameNumber, int& counter) {
    for (TControl* control : AllControls()) {
        control->setName(u"comp_" + IntToStr(nameNumber) + u"_" + IntToStr(++counter));
    }
}

// Labels that are not windowed take no position, and a missing extra check box fails the cast in
// the same way.
void AContolLine::SetTabOrder(int& counter) {
    const auto order = [&counter](TControl* control) {
        if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
            windowed->setTabOrder(counter++);
        }
    };
    order(extraCheckBox_);
    std::ranges::for_each(companions_, order);
    order(control_);
}

void AContolLine::SetReadOnly(bool readOnly) {
    if (extraCheckBox_) {
        extraCheckBox_->setEnabled(!readOnly);
    }
    control_->setEnabled(!readOnly);
}

void AContolLine::SetVisible(bool visible) {
    for (TControl* control : AllControls()) {
        control->setVisible(visible);
    }
}

void AContolLine::SetHint(const UnicodeString& text) {
    control_->setHint(text);
    control_->setShowHint(!text.IsEmpty());
}

TCTL_Label* AContolLine::CreateLabel1(TWinControl* parent, const UnicodeString& text) {
    return DoCreateLabel(parent, text.IsEmpty() || text.EndsWith(u":") ? text : text + u":");
}

TCTL_Label* AContolLine::DoCreateLabel(TWinControl* parent, const UnicodeString& text) {
    if (text.IsEmpty()) {
        return nullptr;
    }
    auto* label = CreateCompanion<TCTL_Label>(parent);
    label->SetTextHasAttributes(true);
    label->setCaption(text);
    return label;
}

void AContolLine::InitCtlEdit(TWinControl* parent, TCustomEdit* edit, int maxLength, int width) const {
    edit->Hide();
    edit->setParent(parent);
    // Comes after setParent, so that the width is measured in the font that the edit takes over
    // from its parent.
    SetEditMaxLength(edit, maxLength, maxLength == 0 && width == 0 ? kStandardEditWidth : width);
}

// With digits 7 wide, a length of 10 gives 10 * 7 + 8 = 78, and a length of 2 gives 22, raised to
// 25. Without a form to measure on, the edit keeps its width.
void AContolLine::SetEditMaxLength(TCustomEdit* edit, int maxLength, int width) const {
    edit->setMaxLength(std::max(maxLength, 0));
    if (width != 0) {
        edit->setWidth(width);
    } else if (const std::optional<int> digitWidth = TextWidth(u"0", edit->getFont())) {
        const int characters = std::min(edit->getMaxLength(), kMaxShownCharacters);
        edit->setWidth(std::max(characters * *digitWidth + kEditFrame, kMinEditWidth));
    }
}

TCanvas* AContolLine::GetCanvas() const {
    for (TComponent* owner = control_->getOwner(); owner; owner = owner->getOwner()) {
        if (auto* form = dynamic_cast<TCustomForm*>(owner)) {
            return form->getCanvas();
        }
    }
    return nullptr;
}

std::optional<int> AContolLine::TextWidth(const UnicodeString& text, const TFont* font) const {
    TCanvas* formCanvas = GetCanvas();
    if (!formCanvas) {
        return std::nullopt;
    }
    // A canvas of its own, so that a heading's bold font does not stay behind for the next measurement.
    TCanvas canvas;
    canvas.getFont()->Assign(font ? font : formCanvas->getFont());
    return canvas.TextWidth(text);
}

}  // namespace BTL
