#include "BTL/controls/Btl_controllinemanager_contollines.h"

#include <algorithm>

#include "BTL/controls/CTL_Edit.h"
#include "BTL/controls/CTL_Label.h"
#include "BTL/core/BTL_VARI_Utilities.h"
#include "BTL/core/UTL_Assert.h"
#include "BTL/text/BTL_STR_Delimited.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {

namespace {

constexpr int kNoParentLine = 204;

/// What a label stands lower than the control beside it.
constexpr int kLabelDrop = 2;
/// What a check box or a radio button, and a combo box, are wider than their text.
constexpr int kButtonFrame = 20;
constexpr int kComboBoxFrame = 30;
constexpr int kStandardComboBoxWidth = 180;
/// Between a check box, its edit and its label; and what a requested width allows for the first of these gaps.
constexpr int kCheckBoxGap = 6;
constexpr int kCheckBoxAllowance = 4;

/// A radio button knows only those of its own parent, and in a grid each one has a cell to itself.
class TLineRadioButton : public TRadioButton {
public:
    using TRadioButton::TRadioButton;

    void Click() override {
        if (grid && getChecked()) {
            UncheckOthersIn(*grid);
        }
        TRadioButton::Click();
    }

    const TWinControl* grid = nullptr;

private:
    void UncheckOthersIn(const TWinControl& area) const {
        for (TControl* control : area.getControls()) {
            if (auto* radio = dynamic_cast<TRadioButton*>(control); radio && radio != this) {
                radio->setChecked(false);
            } else if (const auto* cell = dynamic_cast<TWinControl*>(control)) {
                UncheckOthersIn(*cell);
            }
        }
    }
};

void MoveTo(TControl* control, int left, int top) {
    control->SetBounds(left, top, control->getWidth(), control->getHeight());
}

void ShareHint(TControl* companion, const UnicodeString& text) {
    if (companion) {
        companion->setHint(text);
        companion->setShowHint(true);
    }
}

/// 0 leaves the edit the width that it has.
int StandardWidth(EEditValueType valueType) {
    switch (valueType) {
        case kEVT_String: return 400;
        case kEVT_Bool: return 25;
        case kEVT_Int:
        case kEVT_Float:
        case kEVT_Currency: return 60;
        case kEVT_Time:
        case kEVT_Date:
        case kEVT_DateTime: return 80;
        default: return 0;
    }
}

UnicodeString TimeText(const Variant& value) {
    switch (value.getType()) {
        case varSmallint:
        case varInteger:
        case varInt64:
        case varDouble:
        case varDate: return TimeToStr(TDateTime(value.toDouble()));
        default: break;
    }
    const UnicodeString text = ::VarToStr(value);
    return VarIsStr(value) && !text.IsEmpty() ? TimeToStr(StrToTime(text)) : text;
}

}  // namespace

void ATextLine::InitText(const UnicodeString& caption, TFontStyles style, TColor color) {
    getControl()->setCaption(caption);
    getControl()->getFont()->setStyle(style);
    if (color != kKeepColor) {
        getControl()->getFont()->setColor(color);
    }
}

CEmptyLine::CEmptyLine(TWinControl* parent, const UnicodeString& caption, TFontStyles style, TColor color,
                       const Variant& value)
    : ATextLine(value) {
    BorrowControl(parent);
    InitText(caption, style, color);
}

int CEmptyLine::DoGetCellWidth() {
    if (ShowsOnlyBox()) {
        return CellWidthUpTo(getExtraCheckBox());
    }
    const std::optional<int> textWidth = TextWidth(getControl()->getCaption(), getControl()->getFont());
    return textWidth ? *textWidth + 2 * cYGap : getControl()->getWidth();
}

CLabelLine::CLabelLine(TWinControl* parent, const UnicodeString& caption, TFontStyles style, TColor color,
                       const Variant& value)
    : ATextLine(value) {
    CreateControl<TLabel>(parent);
    InitText(caption, style, color);
}

int CLabelLine::DoSetLayout(const CLineLayout& layout) {
    TControl* label = getControl();
    MoveTo(label, label->getAlign() == alClient ? label->getLeft() : layout.Left, layout.Top + kLabelDrop);
    return label->getHeight();
}

int CLabelLine::DoGetCellWidth() {
    return CellWidthUpTo(ShowsOnlyBox() ? getExtraCheckBox() : getControl());
}

void AFieldLine::CreatePrefix(TWinControl* parent, int maxLength, int width) {
    prefix_ = CreateCompanion<TCTL_Edit>(parent);
    InitCtlEdit(parent, prefix_, maxLength, width);
}

void AFieldLine::CreateLabels(TWinControl* parent, const UnicodeString& caption, const UnicodeString& unit) {
    caption_ = CreateLabel1(parent, caption);
    unit_ = CreateLabel2(parent, unit);
}

TControl* AFieldLine::Lead() const {
    return prefix_ ? static_cast<TControl*>(prefix_) : caption_;
}

void AFieldLine::SetHint(const UnicodeString& text) {
    AContolLine::SetHint(text);
    ShareHint(Lead(), text);
}

void AFieldLine::SetCaption(const UnicodeString& text) {
    if (Lead()) {
        Lead()->setText(text);
    }
}

UnicodeString AFieldLine::GetCaption() const {
    return Lead() ? Lead()->getText() : UnicodeString();
}

int AFieldLine::DoSetLayout(const CLineLayout& layout) {
    if (Lead()) {
        MoveTo(Lead(), layout.Left, prefix_ ? layout.Top : layout.Top + kLabelDrop);
    }
    const int height = AContolLine::DoSetLayout(layout);
    if (unit_) {
        MoveTo(unit_, layout.UnitLeft, layout.Top + kLabelDrop);
    }
    unitOffset_ = layout.UnitLeft == CLineLayout::kBehindControl ? std::optional(layout.UnitGap) : std::nullopt;
    MoveUnitBehindControl();
    return height;
}

void AFieldLine::MoveUnitBehindControl() {
    if (unit_ && unitOffset_) {
        unit_->setLeft(getControl()->getBoundsRect().Right + *unitOffset_);
    }
}

int AFieldLine::DoGetWidth(int column) {
    const TControl* control = column == kCaptionColumn ? Lead() : column == kControlColumn ? getControl() : unit_;
    return control ? control->getWidth() : 0;
}

int AFieldLine::DoGetCellWidth() {
    return CellWidthUpTo(unit_ ? unit_ : getControl());
}

CEditLine::CEditLine(TWinControl* parent, const UnicodeString& caption, EEditValueType valueType, int maxLength,
                     const UnicodeString& unit, int width)
    : AFieldLine(width) {
    CreateEdit(parent, valueType, maxLength);
    CreateLabels(parent, caption, unit);
}

CEditLine::CEditLine(TWinControl* parent, const UnicodeString& caption, EEditValueType valueType, int maxLength,
                     const UnicodeString& text, double maxValue, double minValue, const UnicodeString& unit, int width)
    : CEditLine(parent, caption, valueType, maxLength, unit, width) {
    InitValue(text, maxValue, minValue);
}

CEditLine::CEditLine(TWinControl* parent, int prefixMaxLength, int prefixWidth, EEditValueType valueType, int maxLength,
                     const UnicodeString& text, double maxValue, double minValue, const UnicodeString& unit, int width)
    : AFieldLine(width) {
    CreateEdit(parent, valueType, maxLength);
    CreatePrefix(parent, prefixMaxLength, prefixWidth);
    CreateLabels(parent, {}, unit);
    InitValue(text, maxValue, minValue);
}

void CEditLine::CreateEdit(TWinControl* parent, EEditValueType valueType, int maxLength) {
    UTL::Verify(parent != nullptr, "BTL_ControlLineManager_ContolLines", kNoParentLine);
    edit_ = CreateControl<TCTL_Edit>(parent);
    edit_->setValueType(valueType);
    if (maxLength != 0 || getRequestedWidth() != 0) {
        SetEditMaxLength(edit_, maxLength, getRequestedWidth());
    } else if (const int width = StandardWidth(valueType)) {
        edit_->setWidth(width);
    }
}

void CEditLine::InitValue(const UnicodeString& text, double maxValue, double minValue) {
    // The text comes first: the limits would refuse one that lies outside them.
    edit_->setText(text);
    edit_->setMaxValue(maxValue);
    edit_->setMinValue(minValue);
}

void CEditLine::SetValue(const Variant& value) {
    edit_->setText(edit_->getValueType() == kEVT_Time ? TimeText(value) : ::VarToStr(value));
}

Variant CEditLine::GetValue() const {
    const UnicodeString text = edit_->getText();
    if (text.IsEmpty()) {
        return Null();
    }
    switch (edit_->getValueType()) {
        case kEVT_Int: return StrToIntDef(text.Trim(), 0);
        case kEVT_Float:
        case kEVT_Currency: return ToDoubleDef(text.Trim(), 0);
        default: return text;
    }
}

CCheckBoxLine::CCheckBoxLine(TWinControl* parent, const UnicodeString& caption, bool allowGrayed)
    : box_(CreateControl<TCheckBox>(parent)) {
    box_->setCaption(caption);
    box_->setAllowGrayed(allowGrayed);
    if (const std::optional<int> textWidth = TextWidth(caption)) {
        box_->setWidth(*textWidth + kButtonFrame);
    }
}

CCheckBoxLine::CCheckBoxLine(TWinControl* parent, bool allowGrayed, int maxLength, int width, const UnicodeString& text)
    : CCheckBoxLine(parent, UnicodeString(), allowGrayed) {
    box_->setWidth(kBoxWidth);
    edit_ = CreateCompanion<TCTL_Edit>(parent);
    InitCtlEdit(parent, edit_, maxLength, std::max(width - kBoxWidth - kCheckBoxAllowance, 0));
    if (!text.IsEmpty()) {
        label_ = CreateCompanion<TLabel>(parent);
        label_->setCaption(text);
    }
}

TControl* CCheckBoxLine::CaptionHolder() const {
    return edit_ ? static_cast<TControl*>(edit_) : box_;
}

void CCheckBoxLine::SetHint(const UnicodeString& text) {
    AContolLine::SetHint(text);
    ShareHint(edit_, text);
}

void CCheckBoxLine::SetValue(const Variant& value) {
    const int number = ToIntDef(value, 0);
    box_->setState(number == 0 ? cbUnchecked : number == 1 || !box_->getAllowGrayed() ? cbChecked : cbGrayed);
}

int CCheckBoxLine::DoSetLayout(const CLineLayout& layout) {
    MoveTo(box_, layout.Left, layout.Top);
    if (edit_) {
        MoveTo(edit_, box_->getBoundsRect().Right + kCheckBoxGap, layout.Top);
    }
    if (label_) {
        MoveTo(label_, edit_->getBoundsRect().Right + kCheckBoxGap, layout.Top + kLabelDrop);
    }
    return box_->getHeight();
}

int CCheckBoxLine::DoGetCellWidth() {
    return CellWidthUpTo(label_ ? label_ : CaptionHolder());
}

CRadioLine::CRadioLine(TWinControl* parent, const UnicodeString& caption, const TWinControl* grid) {
    auto* radio = CreateControl<TLineRadioButton>(parent);
    radio->grid = grid;
    radio_ = radio;
    radio_->setCaption(caption);
    radio_->setChecked(true);
    if (const std::optional<int> textWidth = TextWidth(caption)) {
        radio_->setWidth(*textWidth + kButtonFrame);
    }
}

CComboBoxLine::CComboBoxLine(TWinControl* parent, TComboBoxStyle style, const UnicodeString& caption,
                             const UnicodeString& items, int itemIndex, const UnicodeString& unit, int width)
    : AFieldLine(width), items_(items), itemIndex_(itemIndex) {
    CreateComboBox(parent, style);
    CreateLabels(parent, caption, unit);
}

CComboBoxLine::CComboBoxLine(TWinControl* parent, TComboBoxStyle style, int prefixMaxLength, int prefixWidth,
                             const UnicodeString& items, int itemIndex, const UnicodeString& unit, int width)
    : AFieldLine(width), items_(items), itemIndex_(itemIndex) {
    CreateComboBox(parent, style);
    CreatePrefix(parent, prefixMaxLength, prefixWidth);
    CreateLabels(parent, {}, unit);
}

void CComboBoxLine::CreateComboBox(TWinControl* parent, TComboBoxStyle style) {
    combo_ = CreateControl<TComboBox>(parent);
    combo_->setStyle(style);
    combo_->setWidth(getRequestedWidth() != 0 ? getRequestedWidth() : kStandardComboBoxWidth);
}

void CComboBoxLine::Fill() {
    TStrings* items = combo_->getItems();
    // With nothing to fill in, each new layout would only wipe what the user has typed.
    if (items->getCount() > 0 || items_.IsEmpty()) {
        return;
    }
    items->setCommaText(LinesToCommaText(items_));
    combo_->setItemIndex(itemIndex_);
    if (getRequestedWidth() == 0 && GetCanvas()) {
        int widest = 0;
        for (int index = 0; index < items->getCount(); ++index) {
            widest = std::max(widest, TextWidth(items->getString(index)).value());
        }
        combo_->setWidth(widest + kComboBoxFrame);
        MoveUnitBehindControl();
    }
}

void CComboBoxLine::SetVisible(bool visible) {
    Fill();
    AFieldLine::SetVisible(visible);
}

void CComboBoxLine::SetHint(const UnicodeString& text) {
    AFieldLine::SetHint(text);
    ShareHint(getUnitLabel(), text);
}

void CComboBoxLine::SetValue(const Variant& value) {
    itemIndex_ = value.toInt();
    combo_->setItemIndex(itemIndex_);
}

void CComboBoxLine::SetText(const UnicodeString& text) {
    Fill();
    if (combo_->getItems()->IndexOf(text) < 0) {
        combo_->getItems()->Add(text);
    }
    combo_->setText(text);
}

int CComboBoxLine::DoGetWidth(int column) {
    Fill();
    return AFieldLine::DoGetWidth(column);
}

int CComboBoxLine::DoGetCellWidth() {
    Fill();
    return AFieldLine::DoGetCellWidth();
}

}  // namespace BTL
