#pragma once

#include "BTL/system/U_BTL_MessageReceiverDLG.h"
#include "platform/win/NamedObjects.h"

namespace BTL {

/// Makes one process of the user the main process of an application, for as long as its object lives, and lets later
/// processes send it commands. Of several that start at once exactly one wins. Nothing here raises.
class CStartOnce {
public:
    CStartOnce() : CStartOnce(u"*VORNEX-StartOnce*", u"*VORNEX-MessageWindow*") {}
    explicit CStartOnce(const UnicodeString& name) : CStartOnce(name, name) {}
    explicit CStartOnce(const AnsiString& name) : CStartOnce(UnicodeString(name)) {}
    CStartOnce(const UnicodeString& mutexName, const UnicodeString& windowTitle);
    CStartOnce(const AnsiString& mutexName, const AnsiString& windowTitle)
        : CStartOnce(UnicodeString(mutexName), UnicodeString(windowTitle)) {}
    CStartOnce(const CStartOnce&) = delete;
    CStartOnce& operator=(const CStartOnce&) = delete;

    bool IsMainProcess() const { return mutex_ != nullptr; }
    /// Whether any process, this one included, is the main process now.
    bool ExistsMainProcess() const;
    /// Tells the user, and returns true, when this is not the main process.
    bool ShowMessageIfNotSingular() const;

    /// In the main process: opens the window that hands each text to OnMessage as it is now. The application owns it.
    void CreateMessageWindow();

    /// The main process's answer, or 0 when nothing was sent. Waits up to five minutes for its window, except for
    /// the command "-IsReady".
    int SendMessageToMainProcess(const UnicodeString& text) const;
    int SendMessageToMainProcess(const AnsiString& text) const { return SendMessageToMainProcess(UnicodeString(text)); }
    static int SendMessageTo(const HWND& window, const UnicodeString& text);

    TBTL_MessageReceiverDLG::TCopyDataEvent OnMessage;

private:
    void Init();

    HOBJECT mutex_;
    UnicodeString mutexName_;
    UnicodeString windowTitle_;
};

enum EStartOnceCommand {
    kStartCommandNone,
    kStartCommandOnce,        ///< "-1"
    kStartCommandInitialize,  ///< "-Initialize"
    kStartCommandIsReady,     ///< "-IsReady"
};

// What stands in parentheses does not count.
EStartOnceCommand GetStartOnceCommand(const UnicodeString& commandLine);
EStartOnceCommand GetStartOnceCommand(const AnsiString& commandLine);
/// Whether it holds "-1".
bool ContainsStartOnceCommand(const AnsiString& commandLine);

}  // namespace BTL
