#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/rtl/Strings.h"

// Flags of MessageBoxW: one set of buttons, joined with at most one icon and one default button.
inline constexpr std::uint32_t MB_OK = 0x0;
inline constexpr std::uint32_t MB_OKCANCEL = 0x1;
inline constexpr std::uint32_t MB_ABORTRETRYIGNORE = 0x2;
inline constexpr std::uint32_t MB_YESNOCANCEL = 0x3;
inline constexpr std::uint32_t MB_YESNO = 0x4;
inline constexpr std::uint32_t MB_RETRYCANCEL = 0x5;
inline constexpr std::uint32_t MB_ICONHAND = 0x10;
inline constexpr std::uint32_t MB_ICONERROR = MB_ICONHAND;
inline constexpr std::uint32_t MB_ICONQUESTION = 0x20;
inline constexpr std::uint32_t MB_ICONEXCLAMATION = 0x30;
inline constexpr std::uint32_t MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr std::uint32_t MB_ICONINFORMATION = 0x40;
inline constexpr std::uint32_t MB_DEFBUTTON2 = 0x100;

// The buttons. The modal results of forms have the same numbers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

/// Shows a modal box and returns the button that closed it. An empty caption reads "Error".
int MessageBoxW(const UnicodeString& text, const UnicodeString& caption, std::uint32_t flags);

namespace platform {

enum class MessageKind { Information, Warning, Error, Confirmation };

struct Message {
    MessageKind kind = MessageKind::Information;
    UnicodeString text;
    UnicodeString caption;
    std::vector<int> buttons = {IDOK};
    int defaultButton = IDOK;
    /// With a help context the box has a Help button too, which does not close it.
    std::optional<int> helpContext = std::nullopt;
};

/// Where every message box ends. The script answers it if one is set; otherwise the user does. A process without
/// windows prints it to the standard error and takes the default button.
int ShowMessageBox(const Message& message);

/// Names the function that shows a message box to the user, once the process has windows.
void SetMessageBoxPresenter(int (*presenter)(const Message& message));

}  // namespace platform
