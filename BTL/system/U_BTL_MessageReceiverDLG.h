#pragma once

#include "platform/vcl/MessageForm.h"

/// A form that is never shown. It receives the texts that other processes of the user send to its caption.
class TBTL_MessageReceiverDLG : public TMessageForm {
public:
    /// The result goes back to the sender.
    using TCopyDataEvent = TEvent<int(UnicodeString& text)>;

    DECLARE_CLASS();
    explicit TBTL_MessageReceiverDLG(TComponent* owner);

    void Dispatch(void* message) override;
    /// The text is UTF-16, and ends at its NUL or else with the data.
    void WmCopyData(TWMCopyData& message);

    TCopyDataEvent OnCopyData;
};

extern TBTL_MessageReceiverDLG* BTL_MessageReceiverDLG;
