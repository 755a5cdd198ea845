#pragma once

#include "platform/vcl/Component.h"

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

/// Buttons of MessageDlg, joined with |.
enum TMsgDlgButtons : unsigned {
    mbYes = 0x01,
    mbNo = 0x02,
    mbOK = 0x04,
    mbCancel = 0x08,
    mbAbort = 0x10,
    mbRetry = 0x20,
    mbIgnore = 0x40,
    mbHelp = 0x80,
};

constexpr TMsgDlgButtons operator|(TMsgDlgButtons left, TMsgDlgButtons right) {
    return static_cast<TMsgDlgButtons>(unsigned{left} | unsigned{right});
}

/// A message box; returns the modal result of the button that closed it. Help opens the help context.
int MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);

/// Asks for one line of text, in the form "InputForm" with the edit "Value". Cancelling leaves the value alone.
bool InputQuery(const UnicodeString& caption, const UnicodeString& prompt, UnicodeString& value);
/// The entered text, or the default.
UnicodeString InputBox(const UnicodeString& caption, const UnicodeString& prompt, const UnicodeString& def);

/// The file-open dialog. A script answers it in the user's place.
class TOpenDialog : public TComponent {
public:
    DECLARE_CLASS();
    using TComponent::TComponent;

    /// False when the user cancels.
    bool Execute();

    UnicodeString getFileName() const { return fileName_; }
    void setFileName(const UnicodeString& name) { fileName_ = name; }
    UnicodeString getTitle() const { return title_; }
    void setTitle(const UnicodeString& title) { title_ = title; }
    /// Pairs of a description and its masks: "Exports|*.flk;*.escap|All files|*.*".
    UnicodeString getFilter() const { return filter_; }
    void setFilter(const UnicodeString& filter) { filter_ = filter; }
    /// Counted from 1.
    int getFilterIndex() const { return filterIndex_; }
    void setFilterIndex(int index) { filterIndex_ = index; }
    UnicodeString getInitialDir() const { return initialDir_; }
    void setInitialDir(const UnicodeString& folder) { initialDir_ = folder; }

private:
    UnicodeString fileName_;
    UnicodeString title_;
    UnicodeString filter_;
    UnicodeString initialDir_;
    int filterIndex_ = 1;
};

/// The folder dialog, starting at `folder`. False, with the folder left alone, when the user cancels.
bool SelectDirectory(const UnicodeString& title, UnicodeString& folder);
