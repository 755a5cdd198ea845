#pragma once

#include <memory>
#include <vector>

#include "BTL/collections/BTL_VARI_CVariants.h"
#include "BTL/controls/BTL_EditExtension.h"
#include "platform/vcl/ListControls.h"

class TForm;
class TGridPanel;

namespace BTL {

enum EContolLineType : std::int32_t {
    kCLT_Label,
    kCLT_Edit,
    kCLT_CheckBox,
    kCLT_Radio,
    kCLT_ComboBox,
    kCLT_ComboBoxList,
};

/// In place of a font colour: the control keeps the one it has.
inline constexpr TColor kKeepColor = static_cast<TColor>(0x80000000);

/// Three columns: captions, controls and units.
struct CLineLayout {
    /// For ControlLeft and UnitLeft: behind the widest item of the column before.
    static constexpr std::int32_t kComputed = 0;
    /// For UnitLeft: each unit stands behind its own control.
    static constexpr std::int32_t kBehindControl = -1;

    /// Of the next line; each line that is placed advances it.
    std::int32_t Top = 4;
    std::int32_t LineGap = 4;
    std::int32_t Left = 4;
    std::int32_t ControlLeft = kComputed;
    std::int32_t UnitLeft = kComputed;
    /// Applies only to a computed ControlLeft.
    std::int32_t MinControlLeft = 0;
    std::int32_t ControlGap = 4;
    std::int32_t UnitGap = 4;
};

struct CGridLayout {
    std::int32_t ColCount = 0;
    std::int32_t RowCount = 0;
    /// Of a line inside its cell.
    std::int32_t CellTop = 4;
    CLineLayout Line;
};

/// Builds a parameter form out of lines, each a control with its caption and unit. Add the lines, call CalcLayout to
/// place and show them, and pass the values in and out through Lines.
///
/// The manager frees the controls of its lines. Once the owner is gone, it may only be cleared or destroyed.
class CControlLineManager {
public:
    class AContolLine;

    class CContolLines : public std::vector<std::unique_ptr<AContolLine>> {
    public:
        CContolLines();
        ~CContolLines();

        void Clear();
        /// "comp_<nameNumber>_<count>". Does nothing once the first line has a name. A name that is taken is shown as
        /// an error, and the naming goes on with the next line.
        void SetComponentNames(int nameNumber);
        void SetTabOrder();
        void SetReadOnly(bool readOnly);
        void SetVisible(bool visible);

        void SetLayout(CLineLayout& layout);
        /// Places the lines of the grid column that starts with this one.
        void SetLayout(int firstIndex, CGridLayout& grid);
        // These raise the widths to what the lines need: for their captions and their controls, or for a whole cell.
        void MaxWidths(int& width0, int& width1) { MaxWidthsCol(0, 1, width0, width1); }
        void MaxWidthsCol(int firstIndex, int step, int& width0, int& width1);
        void MaxCellWidth(int firstIndex, int step, int& width);
        /// From the top of the highest control to the bottom of the lowest.
        int GetHeight() const;

        /// One value for each line, except that the radio lines share one, in the place of the first: GetRadioValue.
        void GetValues(CVariants& values) const;
        void AddValuesTo(CVariants& values) const;
        /// Too few values are a failed precondition, and change nothing.
        void SetValues(const CVariants& values);
        /// The checked radio line, counted among the radio lines from 0; -1 for none.
        int GetRadioValue() const;
        /// A number that no radio line has changes nothing.
        void SetRadioValue(int number);

    private:
        std::vector<AContolLine*> Column(int firstIndex, int step) const;
        std::vector<AContolLine*> RadioLines() const;
        /// The lines that have a place among the values.
        std::vector<AContolLine*> ValueLines() const;
    };

    /// The lines stand one under the other on the owner.
    explicit CControlLineManager(TWinControl* owner) : owner_(owner) {}
    /// The lines fill the cells of a grid on the owner, row by row.
    CControlLineManager(TWinControl* owner, int columns, int rows);
    ~CControlLineManager();

    /// The parent for the next line. In a grid each call takes a new cell.
    TWinControl* GetOwner();
    void Clear();

    // Each of these adds a line and returns its control. A width of 0 is automatic. Items are lines, or a comma text.

    /// `text` is the unit of an edit, or the items of a combo box. Null for a kind that there is not.
    TControl* Add(const UnicodeString& caption, EContolLineType kind, EEditValueType valueType, int maxLength,
                  const UnicodeString& text, int width);
    TControl* AddLabel(const UnicodeString& caption, const Variant& value = 0);
    TControl* AddLabel(const UnicodeString& caption, TFontStyles style, TColor color);
    /// A heading in the middle of its cell; without a grid, a label.
    TControl* AddColumnLabel(const UnicodeString& caption, TFontStyles style, TColor color);
    TControl* AddCheckBox(const UnicodeString& caption, bool allowGrayed = false);
    /// An edit takes the place of the caption, and `text` follows it. The width is that of box and edit together.
    TControl* AddCheckBox2(bool allowGrayed, int maxLength, int width, const UnicodeString& text);
    /// The radio line that was added last is the checked one.
    TControl* AddRadio(const UnicodeString& caption);
    TControl* AddEdit(const UnicodeString& caption, EEditValueType valueType, int maxLength, const UnicodeString& text,
                      double maxValue, double minValue, const UnicodeString& unit, int width);
    /// A second edit, the prefix, takes the place of the caption.
    TControl* AddEdit2(int prefixMaxLength, int prefixWidth, EEditValueType valueType, int maxLength,
                       const UnicodeString& text, double maxValue, double minValue, const UnicodeString& unit,
                       int width);
    /// These two always take the automatic width.
    TControl* AddComboBox(TComboBoxStyle style, const UnicodeString& caption, const UnicodeString& items, int itemIndex,
                          const UnicodeString& unit, int reserved);
    TControl* AddComboBox2(TComboBoxStyle style, int prefixMaxLength, int prefixWidth, const UnicodeString& items,
                           int itemIndex, const UnicodeString& unit, int reserved);

    // These work on the line with this index, or else on the last. A line that is not there is a failed precondition.
    void MakeExtraCheckBox(bool allowGrayed);
    void SetExtraCheckBoxValue(int index, const Variant& value);
    Variant GetExtraCheckBoxValue(int index) const;
    void SetHint(int index, const UnicodeString& text);
    void SetHint(const UnicodeString& text) { SetHint(LastIndex(), text); }
    void SetCaption(int index, const UnicodeString& text);
    UnicodeString GetCaption(int index) const;
    void SetValue(int index, const Variant& value);
    Variant GetValue(int index) const;
    void SetText(int index, const UnicodeString& text);
    UnicodeString GetText(int index) const;

    /// CalcLayout with another layout.
    int SetLayout(const CLineLayout& layout, int nameNumber, int top);
    /// Names, orders, places and shows the controls, from `top` down. Returns the first free y below them.
    int CalcLayout(int nameNumber, int top);
    /// Gives the first line the focus, if it can take it.
    void FocusControl(TForm* form);

    CContolLines Lines;
    CLineLayout Layout;

private:
    template <class Line, class... Arguments>
    TControl* AddLine(const Arguments&... arguments);
    int LastIndex() const { return static_cast<int>(Lines.size()) - 1; }
    /// Null after a failed check.
    AContolLine* CheckedLine(int index) const;
    /// Layout, with the column positions that these lines need.
    CLineLayout ColumnLayout(int firstIndex, int step);
    int CalcLineLayout(int top);
    int CalcGridLayout(int top);

    TWinControl* owner_;
    TWinControl* lineOwner_ = nullptr;
    platform::Weak<TGridPanel> grid_;  // The owner may free it first.
};

}  // namespace BTL
