#pragma once

#include "platform/vcl/Forms.h"

class TImage;
class TLabel;

namespace F6500 {

/// Opens the add-in's help for F1.
void HandleHelpKey(std::uint16_t key);

/// What the add-in's dialogs share: a fixed size, a place over the main form, and help on F1.
class TAddInDialog : public TForm {
public:
    DECLARE_CLASS();

protected:
    static constexpr int kMargin = 12;
    static constexpr int kButtonWidth = 88;
    static constexpr int kButtonHeight = 25;
    static constexpr int kLineHeight = 22;
    /// Of the strip at the bottom that holds the buttons.
    static constexpr int kButtonBarHeight = kButtonHeight + 2 * kMargin;

    TAddInDialog(TComponent* owner, const UnicodeString& name, TBorderStyle border, int width, int height);

    /// A borderless panel along the bottom edge.
    TWinControl* AddButtonBar(const UnicodeString& name);
    /// These stand in the parent's bottom right corner, with room for Cancel unless OK is `alone`.
    TButton* AddOkButton(const UnicodeString& name, TWinControl* parent, bool alone = false);
    TButton* AddCancelButton(const UnicodeString& name, TWinControl* parent);
    /// A label that keeps its bounds and wraps its text.
    TLabel* AddParagraph(const UnicodeString& name, TWinControl* parent, const TRect& bounds,
                         const UnicodeString& text);
    /// Shows a picture of the module's resources.
    TImage* AddPicture(const UnicodeString& name, TWinControl* parent, const TRect& bounds,
                       const UnicodeString& picture);

    void FormKeyDown(TObject* sender, std::uint16_t& key, TShiftState shift);

private:
    TButton* AddButton(const UnicodeString& name, TWinControl* parent, int placeFromRight);
};

}  // namespace F6500
