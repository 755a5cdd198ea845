#pragma once

#include <optional>

#include "platform/win/MessageBox.h"

class TCustomForm;

namespace platform {

/// Stands in for the user, in batch runs and in tests.
class UiScript {
public:
    virtual ~UiScript() = default;

    /// Returns one of the message's buttons.
    virtual int AnswerMessageBox(const Message& message) = 0;

    /// Called once for each modal form, when it has been shown; platform/vcl/Script.h has the means to work it. The
    /// form stays open until it has a modal result. An exception is reported and cancels the form.
    virtual void OperateForm(TCustomForm& /*form*/) {}
    /// The real milliseconds after which a form that OperateForm left open is cancelled.
    virtual int FormPatience() const { return 30'000; }
    /// Called once for a form that is cancelled for that reason.
    virtual void FormTimedOut(TCustomForm& /*form*/) {}

    /// The answers to a file and to a folder dialog, in Windows form. Nothing cancels the dialog.
    virtual std::optional<UnicodeString> ChooseFile() { return std::nullopt; }
    virtual std::optional<UnicodeString> ChooseFolder() { return std::nullopt; }
};

/// Sets the script, which the caller owns, or with null gives control back to the user. Returns the former one.
UiScript* SetUiScript(UiScript* script);
UiScript* GetUiScript();

}  // namespace platform
