#pragma once

#include <memory>
#include <optional>

#include "platform/vcl/Forms.h"

class TLabel;

/// A borderless window with one line of text. Busy cursors are disabled while it shows.
class TWaitForDataSplashDLG : public TForm {
public:
    DECLARE_CLASS();

    explicit TWaitForDataSplashDLG(TComponent* owner);
    /// Leaves the base library's section of the string tables selected.
    TWaitForDataSplashDLG(bool waitForData, TComponent* owner);
    TWaitForDataSplashDLG(const UnicodeString& text, TComponent* owner);

    TLabel* fLabel;

private:
    void FormShow(TObject* sender);
    void FormHide(TObject* sender);
};

extern TWaitForDataSplashDLG* WaitForDataSplashDLG;

namespace BTL {

/// Shows the wait splash for a scope, unless another guard already does.
class CWaitSplash {
public:
    CWaitSplash(bool waitForData, bool show);
    CWaitSplash(const UnicodeString& text, bool show);
    /// Without this, a literal would count as `true`.
    CWaitSplash(const char16_t* text, bool show) : CWaitSplash(UnicodeString(text), show) {}
    ~CWaitSplash();

    /// The one splash on screen, or null.
    static TWaitForDataSplashDLG* smSplash;

private:
    template <class Content>
    void Open(const Content& content, bool show);

    std::unique_ptr<TWaitForDataSplashDLG> splash_;
};

class CWaitForDataSplash : public CWaitSplash {
public:
    explicit CWaitForDataSplash(bool show) : CWaitSplash(true, show) {}
};

/// Adds the hourglass, even while busy cursors are disabled.
class CWaitForDataSplashEx : public CWaitForDataSplash {
public:
    explicit CWaitForDataSplashEx(bool show);
    ~CWaitForDataSplashEx();

private:
    std::optional<TCursor> savedCursor_;
};

}  // namespace BTL
