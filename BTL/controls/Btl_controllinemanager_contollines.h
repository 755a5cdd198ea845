#pragma once

// The kinds of line of a parameter form. Each makes its controls on the parent that it is given.

#include "BTL/controls/BTL_ControlLineManager_AContolLine.h"

class TCTL_Edit;
class TLabel;

namespace BTL {

/// A line that only shows a text. It hands back whatever value it was given.
class ATextLine : public CControlLineManager::AContolLine {
public:
    void SetValue(const Variant& value) override { value_ = value; }
    Variant GetValue() const override { return value_; }

protected:
    explicit ATextLine(const Variant& value) : value_(value) {}

    void InitText(const UnicodeString& caption, TFontStyles style, TColor color);
    int DoGetWidth(int) override { return 0; }
    /// Whether the extra check box is all that there is to see.
    bool ShowsOnlyBox() const { return getExtraCheckBox() && getControl()->getCaption().IsEmpty(); }

private:
    Variant value_;
};

/// A heading in a grid. Its control is the cell itself, which it does not free.
class CEmptyLine : public ATextLine {
public:
    CEmptyLine(TWinControl* parent, const UnicodeString& caption, TFontStyles style, TColor color,
               const Variant& value);

private:
    int DoSetLayout(const CLineLayout&) override { return 0; }
    int DoGetCellWidth() override;
};

class CLabelLine : public ATextLine {
public:
    CLabelLine(TWinControl* parent, const UnicodeString& caption, TFontStyles style, TColor color,
               const Variant& value);

private:
    int DoSetLayout(const CLineLayout& layout) override;
    int DoGetCellWidth() override;
};

/// A line in three columns: a caption or a prefix edit, the control, and a unit. Both outer ones may be missing.
class AFieldLine : public CControlLineManager::AContolLine {
public:
    void SetHint(const UnicodeString& text) override;
    void SetCaption(const UnicodeString& text) override;
    UnicodeString GetCaption() const override;

protected:
    using AContolLine::AContolLine;

    void CreatePrefix(TWinControl* parent, int maxLength, int width);
    void CreateLabels(TWinControl* parent, const UnicodeString& caption, const UnicodeString& unit);
    /// Moves a unit that stands behind its control to where that now ends.
    void MoveUnitBehindControl();
    TCTL_Label* getUnitLabel() const { return unit_; }

    int DoSetLayout(const CLineLayout& layout) override;
    int DoGetWidth(int column) override;
    int DoGetCellWidth() override;

private:
    /// The prefix, the caption, or null.
    TControl* Lead() const;

    TCTL_Edit* prefix_ = nullptr;
    TCTL_Label* caption_ = nullptr;
    TCTL_Label* unit_ = nullptr;
    std::optional<int> unitOffset_;
};

/// Its value is Null for an empty text, a number for the number types, and else the text.
class CEditLine : public AFieldLine {
public:
    CEditLine(TWinControl* parent, const UnicodeString& caption, EEditValueType valueType, int maxLength,
              const UnicodeString& unit, int width);
    CEditLine(TWinControl* parent, const UnicodeString& caption, EEditValueType valueType, int maxLength,
              const UnicodeString& text, double maxValue, double minValue, const UnicodeString& unit, int width);
    CEditLine(TWinControl* parent, int prefixMaxLength, int prefixWidth, EEditValueType valueType, int maxLength,
              const UnicodeString& text, double maxValue, double minValue, const UnicodeString& unit, int width);

    /// A time edit takes numbers as days, and raises EConvertError for a text that is no time.
    void SetValue(const Variant& value) override;
    Variant GetValue() const override;

private:
    void CreateEdit(TWinControl* parent, EEditValueType valueType, int maxLength);
    void InitValue(const UnicodeString& text, double maxValue, double minValue);

    TCTL_Edit* edit_ = nullptr;
};

/// Its value is the TCheckBoxState as an integer.
class CCheckBoxLine : public CControlLineManager::AContolLine {
public:
    CCheckBoxLine(TWinControl* parent, const UnicodeString& caption, bool allowGrayed);
    /// An edit holds the caption, and `text` follows it. The width is that of box and edit together.
    CCheckBoxLine(TWinControl* parent, bool allowGrayed, int maxLength, int width, const UnicodeString& text);

    void SetHint(const UnicodeString& text) override;
    void SetCaption(const UnicodeString& text) override { CaptionHolder()->setText(text); }
    UnicodeString GetCaption() const override { return CaptionHolder()->getText(); }
    void SetValue(const Variant& value) override;
    Variant GetValue() const override { return static_cast<int>(box_->getState()); }

private:
    int DoSetLayout(const CLineLayout& layout) override;
    int DoGetWidth(int column) override { return column == kCaptionColumn ? kBoxWidth : 0; }
    int DoGetCellWidth() override;
    TControl* CaptionHolder() const;

    TCheckBox* box_;
    TCTL_Edit* edit_ = nullptr;
    TLabel* label_ = nullptr;
};

/// It starts checked. The radio lines of one parent, or of one grid, exclude each other.
class CRadioLine : public CControlLineManager::AContolLine {
public:
    /// `grid` is the one whose cell the parent is, and must outlive the line.
    CRadioLine(TWinControl* parent, const UnicodeString& caption, const TWinControl* grid = nullptr);

    bool IsRadio() const override { return true; }
    void SetValue(const Variant& value) override { radio_->setChecked(value.toBool()); }
    Variant GetValue() const override { return radio_->getChecked(); }

private:
    int DoGetWidth(int column) override { return column == kControlColumn ? radio_->getWidth() : 0; }

    TRadioButton* radio_;
};

/// Its value is the item index. It gets its items when it is first measured or shown, unless it has some by then.
class CComboBoxLine : public AFieldLine {
public:
    CComboBoxLine(TWinControl* parent, TComboBoxStyle style, const UnicodeString& caption, const UnicodeString& items,
                  int itemIndex, const UnicodeString& unit, int width);
    CComboBoxLine(TWinControl* parent, TComboBoxStyle style, int prefixMaxLength, int prefixWidth,
                  const UnicodeString& items, int itemIndex, const UnicodeString& unit, int width);

    void SetVisible(bool visible) override;
    void SetHint(const UnicodeString& text) override;
    void SetValue(const Variant& value) override;
    Variant GetValue() const override { return combo_->getItemIndex(); }
    /// A text that is no item yet becomes the last.
    void SetText(const UnicodeString& text) override;
    UnicodeString GetText() const override { return combo_->getText(); }

private:
    int DoGetWidth(int column) override;
    int DoGetCellWidth() override;
    void CreateComboBox(TWinControl* parent, TComboBoxStyle style);
    void Fill();

    TComboBox* combo_ = nullptr;
    UnicodeString items_;
    int itemIndex_;
};

}  // namespace BTL
