/*
 * Gives the add-in's dialogs their common frame, their buttons and their keys. The constructor
 * fixes the size, the position and the key handler; derived dialogs then place controls with the
 * Add functions. Button positions are computed once from the parent's client size, so the parent
 * must have its size before a button is added. OK and Cancel close a modal dialog through their
 * modal results, without click handlers.
 */
#include "addin/dialogs/F6500_dialog.h"

#include "addin/base/F6500_messages.h"
#include "addin_base/AWU_AddIn.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Resources.h"

namespace F6500 {

void HandleHelpKey(std::uint16_t key) {
    if (key == VK_F1) {
        AWU::gAddIn->ShowHelp(0);
    }
}

DEFINE_CLASS(TAddInDialog, TForm, METHOD(FormKeyDown))

TAddInDialog::TAddInDialog(TComponent* owner, const UnicodeString& name, TBorderStyle border, int width, int height)
    : TForm(owner) {
    setName(name);
    setBorderStyle(border);
    setBorderIcons({biSystemMenu});
    SetClientSize(width, height);
    setPosition(poMainFormCenter);
    // The form sees keys before the focused control does. Without this, F1 and Escape would not
    // reach FormKeyDown while a control has the focus.
    setKeyPreview(true);
    setOnKeyDown(Bind<&TAddInDialog::FormKeyDown>(this));
}

TWinControl* TAddInDialog::AddButtonBar(const UnicodeString& name) {
    // Created at full client width, so that buttons added to it find the right edge in place.
    auto* bar = AddControl<TPanel>(name, this, Bounds(0, 0, getClientWidth(), kButtonBarHeight));
    bar->setBevelOuter(bvNone);
    bar->setAlign(alBottom);
    return bar;
}

TButton* TAddInDialog::AddOkButton(const UnicodeString& name, TWinControl* parent, bool alone) {
    TButton* button = AddButton(name, parent, alone ? 1 : 2);
    button->setCaption(Text(EIDS::ButtonOk));
    // Enter presses this button.
    button->setDefault(true);
    button->setModalResult(mrOk);
    return button;
}

TButton* TAddInDialog::AddCancelButton(const UnicodeString& name, TWinControl* parent) {
    TButton* button = AddButton(name, parent, 1);
    button->setCaption(Text(EIDS::ButtonCancel));
    button->setCancel(true);
    button->setModalResult(mrCancel);
    return button;
}

TButton* TAddInDialog::AddButton(const UnicodeString& name, TWinControl* parent, int placeFromRight) {
    // In a bar 432 wide and 49 high, place 1 starts at 432 - 100 = 332 and ends 12 short of the
    // edge; place 2 starts at 232. Both have their top at 49 - 25 - 12 = 12.
    return AddControl<TButton>(
        name, parent,
        Bounds(parent->getClientWidth() - placeFromRight * (kButtonWidth + kMargin),
               parent->getClientHeight() - kButtonHeight - kMargin, kButtonWidth, kButtonHeight));
}

TLabel* TAddInDialog::AddParagraph(const UnicodeString& name, TWinControl* parent, const TRect& bounds,
                                   const UnicodeString& text) {
    auto* label = AddControl<TLabel>(name, parent, bounds);
    // Switched off before the caption is set, or the label would resize itself to its text and
    // lose the given bounds.
    label->setAutoSize(false);
    label->setWordWrap(true);
    label->setCaption(text);
    return label;
}

TImage* TAddInDialog::AddPicture(const UnicodeString& name, TWinControl* parent, const TRect& bounds,
                                 const UnicodeString& picture) {
    auto* image = AddControl<TImage>(name, parent, bounds);
    image->getPicture()->getBitmap()->LoadFromResourceName(platform::ThisModule(), picture);
    image->setCenter(true);
    return image;
}

void TAddInDialog::FormKeyDown(TObject*, std::uint16_t& key, TShiftState) {
    HandleHelpKey(key);
    // Escape leaves every dialog, as Cancel does, even one that shows no Cancel button.
    if (key == VK_ESCAPE && isModal() && !FindCancelButton()) {
        setModalResult(mrCancel);
        // Clears the key, so that the focused control does not handle it as well.
        key = 0;
    }
}

}  // namespace F6500
