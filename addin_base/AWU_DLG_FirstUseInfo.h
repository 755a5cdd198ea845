#pragma once

#include "platform/vcl/Forms.h"

class TButton;
class TCheckBox;
class TPanel;
class TRichEdit;

namespace AWU {

/// Shows the current add-in's read-me at first use, and lets the user turn that off.
class TDLG_FirstUseInfo : public TForm {
public:
    DECLARE_CLASS();
    explicit TDLG_FirstUseInfo(TComponent* owner);

    /// Shows nothing when the box is ticked already.
    bool ShowAndGetDontShowAgain();

    TRichEdit* fREd_Info;
    TPanel* fPnl_Bottom;
    TCheckBox* fCB_DontShowAgain;
    TPanel* fPnl_Buttons;
    TButton* fBtn_Ok;

private:
    void FormShow(TObject* sender);
    void AppendVersionToCaption();
};

}  // namespace AWU
