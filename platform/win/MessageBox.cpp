/*
 * Turns a word of MB_ flags into a platform::Message and settles who answers it. MessageBoxW
 * decodes the flags and hands the message to ShowMessageBox, which asks the script first, then the
 * presenter, and with neither prints the text and takes the default button. Script and presenter
 * are plain pointers shared by the whole process, without a lock.
 */
#include "platform/win/MessageBox.h"

#include <cstdio>
#include <utility>

#include "platform/win/UiScript.h"

namespace {

constexpr std::uint32_t kButtonBits = 0x00F;
constexpr std::uint32_t kIconBits = 0x0F0;
constexpr std::uint32_t kDefaultButtonBits = 0xF00;

platform::UiScript* currentScript = nullptr;
int (*currentPresenter)(const platform::Message&) = nullptr;

// The order matters, for the default button is chosen by its position in this list. A value
// without a case gives OK alone.
std::vector<int> Buttons(std::uint32_t flags) {
    switch (flags & kButtonBits) {
        case MB_OKCANCEL: return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO: return {IDYES, IDNO};
        case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
        default: return {IDOK};
    }
}

platform::MessageKind Kind(std::uint32_t flags) {
    // The icon bits are one number, not separate flags: 0x30 is a warning, not an error joined
    // with a question.
    switch (flags & kIconBits) {
        case MB_ICONERROR: return platform::MessageKind::Error;
        case MB_ICONQUESTION: return platform::MessageKind::Confirmation;
        case MB_ICONWARNING: return platform::MessageKind::Warning;
        default: return platform::MessageKind::Information;
    }
}

}  // namespace

int MessageBoxW(const UnicodeString& text, const UnicodeString& caption, std::uint32_t flags) {
    const std::vector<int> buttons = Buttons(flags);
    // The division moves the digit down to an index: 0x100 / 0x100 = 1 is the second button, so
    // MB_YESNO with MB_DEFBUTTON2 gives IDNO. An index past the end, as with MB_OK, falls back to
    // the first button.
    const std::size_t defaultIndex = (flags & kDefaultButtonBits) / MB_DEFBUTTON2;
    return platform::ShowMessageBox({
        .kind = Kind(flags),
        .text = text,
        .caption = caption.IsEmpty() ? u"Error" : caption,
        .buttons = buttons,
        .defaultButton = buttons[defaultIndex < buttons.size() ? defaultIndex : 0],
    });
}

namespace platform {

int ShowMessageBox(const Message& message) {
    if (currentScript) {
        return currentScript->AnswerMessageBox(message);
    }
    if (currentPresenter) {
        return currentPresenter(message);
    }
    std::fprintf(stderr, "%s: %s\n", ToUtf8(message.caption).c_str(), ToUtf8(message.text).c_str());
    return message.defaultButton;
}

void SetMessageBoxPresenter(int (*presenter)(const Message& message)) {
    currentPresenter = presenter;
}

UiScript* SetUiScript(UiScript* script) {
    // Gives back the script set before, so that a caller can restore it; null takes the script
    // away.
    return std::exchange(currentScript, script);
}

UiScript* GetUiScript() {
    return currentScript;
}

}  // namespace platform
