#pragma once

#include "platform/win/MessageBox.h"

namespace platform {

/// Stands in for the user, in batch runs and in tests.
class UiScript {
public:
    virtual ~UiScript() = default;

    /// Returns one of the message's buttons.
    virtual int AnswerMessageBox(const Message& message) = 0;
};

/// Sets the script, which the caller owns, or with null gives control back to the user. Returns the former one.
UiScript* SetUiScript(UiScript* script);
UiScript* GetUiScript();

}  // namespace platform
