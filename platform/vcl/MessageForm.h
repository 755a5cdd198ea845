#pragma once

#include <cstdint>
#include <memory>

#include "platform/vcl/Forms.h"

class QLocalServer;

inline constexpr std::uint32_t WM_COPYDATA = 74;

struct COPYDATASTRUCT {
    std::int64_t dwData = 0;  ///< A tag of the sender's choice.
    std::uint32_t cbData = 0;
    const void* lpData = nullptr;
};

/// Every message begins with its number.
struct TWMCopyData {
    std::uint32_t Msg = WM_COPYDATA;
    const COPYDATASTRUCT* CopyDataStruct = nullptr;  ///< Valid while the message is being handled.
    std::int64_t Result = 0;
};

/// A form that the processes of the same user, and no others, can find by its caption and send data to. Of several
/// with one caption, the first is found.
class TMessageForm : public TForm {
public:
    DECLARE_CLASS();
    explicit TMessageForm(TComponent* owner) : TForm(owner) {}
    ~TMessageForm() override;

    /// Called from the message pump. This class ignores every message.
    virtual void Dispatch(void* message);

protected:
    void TextChanged() override;

private:
    void StopListening();

    QLocalServer* server_ = nullptr;
};

struct TWindowAddress;
using HWND = std::shared_ptr<const TWindowAddress>;

/// The TMessageForm with this caption, in any process; null when there is none.
HWND FindWindow(const UnicodeString& caption);

/// Sends WM_COPYDATA and blocks until it has been handled. Gives its result, or 0 when the window has gone.
std::int64_t SendCopyData(const HWND& window, const COPYDATASTRUCT& data);
