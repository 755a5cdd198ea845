#pragma once

#include "BTL/controls/CTL_Edit.h"
#include "BTL/forms/BTL_AFC_AAuto_FormCreator.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

/// Asks for one line of text. OK is enabled only for an entry that the three options allow.
class TDLG_EditString : public TForm {
public:
    DECLARE_CLASS();
    explicit TDLG_EditString(TComponent* owner);
    void AfterConstruction() override;

    /// True for OK; otherwise the text stays as it was.
    bool Execute(UnicodeString& text);
    bool Execute(AnsiString& text);
    /// The caption stays; the prompt is for this showing only.
    template <class Char>
    bool Execute(const UnicodeString& caption, TBasicString<Char>& text,
                 const std::type_identity_t<TBasicString<Char>>& prompt) {
        setCaption(caption);
        fLabel->setCaption(prompt);
        return Execute(text);
    }

    UnicodeString GetString() const { return fEdit->getText(); }
    void SetString(const UnicodeString& text) { fEdit->setText(text); }

    TPanel* fPanel_Bottom;
    TButton* fBtn_Cancel;
    TButton* fBtn_Ok;
    TButton* fBtn_Help;
    TPanel* fPanel_Label;
    TPanel* fPanel_Edit;
    TCTL_Edit* fEdit;
    TLabel* fLabel;

    bool AllowEmpty = false;
    bool AllowUnchanged = true;
    /// Whether a mere change of case is a change.
    bool CaseSensitive = true;

private:
    bool IsAcceptable(const UnicodeString& text) const;

    void FormShow(TObject* sender);
    void fEdit_StringChange(TObject* sender);
    void fBtn_HelpClick(TObject* sender);

    UnicodeString startingText_;
};

extern TDLG_EditString* DLG_EditString;
extern BTL::GAuto_FormCreator<TDLG_EditString> gDLG_EditString;
