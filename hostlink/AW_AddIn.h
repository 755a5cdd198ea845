#pragma once

#include <cstdint>

#include "hostlink/AW_Entry.h"
#include "hostlink/boundary/LinkBlock.h"
#include "hostlink/boundary/Types.h"
#include "platform/rtl/Strings.h"

class TMetaClass;

namespace AW {

/// The add-in as the host sees it, and the add-in's view of the host application. Main thread only.
class AAddIn {
public:
    /// Records the object in `gAddIn`.
    AAddIn();
    AAddIn(const AAddIn&) = delete;
    AAddIn& operator=(const AAddIn&) = delete;
    virtual ~AAddIn() = default;

    // What the host calls.
    virtual void Init() {}
    virtual void AfterInit() {}
    virtual void BeforeDelete() {}
    virtual UnicodeString GetAddInName() = 0;
    virtual UnicodeString GetGroupName() { return {}; }
    /// By default the application's title.
    virtual UnicodeString GetCaption();
    virtual std::int64_t GetVersionNo() { return 0; }
    virtual UnicodeString GetVersionText() = 0;
    virtual UnicodeString GetCopyrightText() = 0;
    virtual std::int32_t DoCommandLine(THostValue) { return 0; }
    virtual std::int32_t DoCommandLine64(THostValue value, std::int64_t* result);
    virtual std::int32_t DoCommandLineEx(THostValue, THostValue) { return 0; }
    virtual std::int32_t DoXMLCommand(THostValue, THostValue) { return 0; }
    virtual bool HasHelp() { return false; }
    virtual void ExecuteHelp(THostValue /*context*/) {}
    virtual bool HasOptionsDialog() { return false; }
    virtual void ExecuteOptionsDialog() {}
    virtual bool HasTesterDetection() { return true; }
    virtual std::int32_t ExecuteTableAddInDialog(THostValue, THostValue, THostValue, THostValue) { return 0; }
    virtual std::int32_t ExecuteRecordAddInDialog(THostValue, THostValue, THostValue, THostValue) { return 0; }
    virtual void OnOpenDB() {}
    virtual void OnCloseDB() {}
    virtual void OnShowStartDialog(bool) {}
    virtual void OnOpenDialog(THostValue) {}
    virtual void OnCloseDialog(THostValue) {}
    virtual void OnDialogEvent(THostValue, THostValue, THostValue, THostValue) {}
    /// Built on the first call in the process, and the same from then on.
    virtual UnicodeString GetLogFileName();
    virtual UnicodeString GetLogNameSuffix() { return {}; }
    /// Nonzero when the command was handled.
    virtual std::int32_t OnReceiveFrom(THostValue /*sender*/, const UnicodeString& /*command*/, THostValue /*data*/) {
        return 0;
    }
    virtual std::int32_t OnReceiveFromModule(THostValue, THostValue, THostValue, THostValue) { return 0; }
    virtual std::int32_t OnReceiveFromPrintModule(THostValue, THostValue, THostValue) { return 0; }

    /// The handshake's step that hands this object to the host. Needs `gLinkBlock`.
    bool Attach();
    /// The host's "AAddIn.Init": makes the modules, calls `Init`, then hands the queued form classes over.
    void RunInit();
    /// Null before the handshake.
    THandle GetHandle() const { return handle_; }
    /// Keeps a text for the host until the next one is kept.
    const char16_t* KeepText(UnicodeString text);

    // What the host offers. Before the handshake, or when the host lacks the function, these answer 0 or the empty
    // text unless they say otherwise.
    void GetAppVersionInfo(CAppVersionInfo& info) const;
    UnicodeString GetAppTitle() const;
    UnicodeString GetAppVersionNo() const;
    /// The name of the user who performs the tests.
    UnicodeString GetTesterName() const;
    UnicodeString GetEmployeeNo() const;
    /// The module's full file name; our own knowledge of it when the host gives none.
    UnicodeString GetAddInFileName() const;
    /// The bare name; our own knowledge of it when the host gives none.
    UnicodeString GetAddInFileNameWithoutExt() const;
    /// Ends in a backslash. Before the handshake it is the folder of the module's file.
    UnicodeString GetAddInPath() const;
    /// Ends in a backslash.
    UnicodeString GetLogPath() const;
    std::int32_t MessageBox2(const UnicodeString& text, const UnicodeString& caption, std::int32_t flags) const;
    std::int32_t MessageBox(const UnicodeString& text, std::int32_t flags);
    std::int32_t IB_ErrorMessageDlg(const UnicodeString& text, std::int32_t code) const;
    std::int32_t GetLastError() const;
    UnicodeString GetLastErrorMessage() const;
    std::int32_t GetLastIB_ErrCode() const;
    /// Shows the host's last error, if it has one, and returns its code.
    std::int32_t ShowLastError();

    /// Without an add-in object or before the handshake, the class waits in a queue for `RunInit`.
    static void RegisterFormClass(AAddIn* addIn, const TMetaClass* formClass);

private:
    THandle handle_ = nullptr;
    UnicodeString textResult_;
};

}  // namespace AW
