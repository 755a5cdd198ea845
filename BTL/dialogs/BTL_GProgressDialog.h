/*
 * Forwards progress calls to heldForm when there is one, and otherwise does nothing or returns a
 * neutral value. An operation can therefore report its progress the same way with or without a
 * window. A unit that instantiates the template explicitly includes these definitions, as the one
 * for TProgress64DLG does.
 */
#pragma once

// The members of GProgressDialog, for the units that instantiate it.

#include "BTL/dialogs/BTL_CProgressDialog.h"

namespace BTL {

template <class Dialog, class Count>
GProgressDialog<Dialog, Count>::GProgressDialog(bool create) {
    // With false no form is made here, and the calls below pass over a null heldForm.
    if (create) {
        this->CreateForm();
    }
}

template <class Dialog, class Count>
GProgressDialog<Dialog, Count>::~GProgressDialog() = default;

template <class Dialog, class Count>
void GProgressDialog<Dialog, Count>::Prepare(Count max, bool cancelRaises, bool showCancel,
                                             const UnicodeString& caption, const UnicodeString& text1,
                                             const UnicodeString& text2, const TStrings* lines, int width) {
    if (heldForm) {
        // The type of lines selects the overload that takes a list where the dialog also has one
        // for plain text.
        heldForm->Prepare(max, cancelRaises, showCancel, caption, text1, text2, lines, width);
    }
}

template <class Dialog, class Count>
void GProgressDialog<Dialog, Count>::Start(Count max) {
    if (heldForm) {
        heldForm->Start(max);
    }
}

template <class Dialog, class Count>
void GProgressDialog<Dialog, Count>::Stop() {
    if (heldForm) {
        heldForm->Stop();
    }
}

template <class Dialog, class Count>
void GProgressDialog<Dialog, Count>::ThrowIfUserCancel() const {
    // Without a form this does not throw, so the operation runs through.
    if (heldForm) {
        heldForm->ThrowIfUserCancel();
    }
}

template <class Dialog, class Count>
void GProgressDialog<Dialog, Count>::IncPosition(int delta) {
    if (heldForm) {
        // Pumps messages and may throw for a cancel, so the caller must be ready for both.
        heldForm->IncPosition(delta);
    }
}

template <class Dialog, class Count>
void GProgressDialog<Dialog, Count>::UserCancelClick() {
    if (heldForm) {
        // Takes the same path as a click on Cancel: the flag is set and OnUserCancel fires, while
        // the exception waits for the next check.
        heldForm->UserCancelClick();
    }
}

template <class Dialog, class Count>
int GProgressDialog<Dialog, Count>::getWidth() const {
    // The 0 can be handed on to Prepare, where it keeps the width.
    return heldForm ? heldForm->getWidth() : 0;
}

template <class Dialog, class Count>
void GProgressDialog<Dialog, Count>::setWidth(int width) {
    if (heldForm) {
        heldForm->setWidth(width);
    }
}

template <class Dialog, class Count>
bool GProgressDialog<Dialog, Count>::getUserCancel() const {
    return heldForm && heldForm->UserCancel;
}

template <class Dialog, class Count>
void GProgressDialog<Dialog, Count>::setUserCancel(bool value) {
    if (heldForm) {
        // Changes the flag alone. No event fires and EndByUser does not run, in contrast to
        // UserCancelClick.
        heldForm->UserCancel = value;
    }
}

template <class Dialog, class Count>
UnicodeString GProgressDialog<Dialog, Count>::getText1() const {
    return heldForm ? heldForm->GetText1() : UnicodeString();
}

template <class Dialog, class Count>
UnicodeString GProgressDialog<Dialog, Count>::getText2() const {
    return heldForm ? heldForm->GetText2() : UnicodeString();
}

template <class Dialog, class Count>
void GProgressDialog<Dialog, Count>::SetText(int line, const UnicodeString& text) {
    if (heldForm) {
        heldForm->SetText(line, text);
    }
}

}  // namespace BTL
