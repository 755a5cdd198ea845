#pragma once

#include <optional>

#include "BTL/controls/BTL_ControlLineManager.h"
#include "platform/vcl/Buttons.h"

class TCTL_Label;

namespace BTL {

/// One line of a parameter form: a control, its companions (labels and a further edit), and perhaps an extra check box
/// in front. They start invisible. The line frees those that it made, unless their parent has done so first.
class CControlLineManager::AContolLine {
public:
    static constexpr int kCaptionColumn = 0;
    static constexpr int kControlColumn = 1;
    static constexpr int kUnitColumn = 2;
    /// The margin to the right of a line in its cell.
    static constexpr int cYGap = 4;

    AContolLine(const AContolLine&) = delete;
    AContolLine& operator=(const AContolLine&) = delete;
    virtual ~AContolLine();

    TControl* getControl() const { return control_; }

    /// A second one replaces the first.
    void MakeExtraCheckBox(TWinControl* parent, bool allowGrayed);
    /// For a box that can be grayed: 0 clears it, 1 and -1 check it, and any other number grays it.
    void SetExtraCheckBoxValue(const Variant& value);
    /// Its TCheckBoxState as an integer; Null without one.
    Variant GetExtraCheckBoxValue() const;

    /// Places the line and advances the layout's Top.
    void SetLayout(CLineLayout& layout);
    void SetLayout(CGridLayout& grid);
    int GetWidth(int column);
    /// Of a line that has been placed.
    int GetCellWidth() { return DoGetCellWidth(); }

    /// The extra check box, the control, then its companions.
    virtual void SetComponentNames(int nameNumber, int& counter);
    /// The extra check box, the companions, then the control.
    virtual void SetTabOrder(int& counter);
    virtual bool IsRadio() const { return false; }
    /// Disables the control and the extra check box. The companions stay as they are.
    virtual void SetReadOnly(bool readOnly);
    virtual void SetVisible(bool visible);
    virtual void SetHint(const UnicodeString& text);
    virtual void SetCaption(const UnicodeString& /*text*/) {}
    virtual UnicodeString GetCaption() const { return {}; }
    virtual void SetValue(const Variant& value) = 0;
    virtual Variant GetValue() const = 0;
    virtual void SetText(const UnicodeString& text) { SetValue(text); }
    virtual UnicodeString GetText() const { return ::VarToStr(GetValue()); }

protected:
    /// Of a check box without a caption.
    static constexpr int kBoxWidth = 12;

    /// The kind's constructor goes on with CreateControl or BorrowControl. A width of 0 is automatic.
    explicit AContolLine(int width = 0) : width_(width) {}

    /// Places the control and its companions, and returns the line's height.
    virtual int DoSetLayout(const CLineLayout& layout);
    virtual int DoGetWidth(int column) = 0;
    virtual int DoGetCellWidth();

    template <class T>
    T* CreateControl(TWinControl* parent) {
        T* control = Create<T>(parent);
        control_ = control;
        ownsControl_ = true;
        return control;
    }
    void BorrowControl(TControl* control) { control_ = control; }
    template <class T>
    T* CreateCompanion(TWinControl* parent) {
        T* companion = Create<T>(parent);
        companions_.emplace_back(companion);
        return companion;
    }

    /// A caption, which ends in a colon, and a unit. Both can hold markup, and are null for an empty text.
    TCTL_Label* CreateLabel1(TWinControl* parent, const UnicodeString& text);
    TCTL_Label* CreateLabel2(TWinControl* parent, const UnicodeString& text) { return DoCreateLabel(parent, text); }
    /// As SetEditMaxLength, with a standard width when neither number is given.
    void InitCtlEdit(TWinControl* parent, TCustomEdit* edit, int maxLength, int width) const;
    /// With a width of 0 the edit becomes wide enough for that many digits.
    void SetEditMaxLength(TCustomEdit* edit, int maxLength, int width) const;

    /// Of the first form among the control's owners; null when there is none.
    TCanvas* GetCanvas() const;
    /// On that canvas, in this font or else its own. Nothing without a canvas.
    std::optional<int> TextWidth(const UnicodeString& text, const TFont* font = nullptr) const;

    int getRequestedWidth() const { return width_; }
    TCheckBox* getExtraCheckBox() const { return extraCheckBox_; }
    static int CellWidthUpTo(const TControl* last) { return last->getBoundsRect().Right + cYGap; }

private:
    template <class T>
    static T* Create(TWinControl* parent) {
        T* control = platform::Create<T>(parent);
        control->Hide();
        control->setParent(parent);
        return control;
    }

    TCTL_Label* DoCreateLabel(TWinControl* parent, const UnicodeString& text);
    /// Those that there are, in the order of their names.
    std::vector<TControl*> AllControls() const;
    int ExtraCheckBoxIndent() const;

    platform::Weak<TCheckBox> extraCheckBox_;
    platform::Weak<TControl> control_;
    std::vector<platform::Weak<TControl>> companions_;
    bool ownsControl_ = false;
    int width_;
};

}  // namespace BTL
