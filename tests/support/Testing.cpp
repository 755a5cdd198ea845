/*
 * Puts a scripted user in front of the platform's message boxes and forms, and prints the
 * platform's string types in GoogleTest's messages. Each ScriptedUser keeps the script it replaced
 * and puts it back at its end, so nested ones must end in reverse order.
 */
#include "tests/support/Testing.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"

void PrintTo(const UnicodeString& text, std::ostream* out) {
    *out << 'u' << testing::PrintToString(ToUtf8(text));
}

void PrintTo(const AnsiString& text, std::ostream* out) {
    *out << testing::PrintToString(std::string(text.view()));
}

namespace test {

ScriptedUser::ScriptedUser(std::deque<int> answers)
    : answers(std::move(answers)), former_(platform::SetUiScript(this)) {}

ScriptedUser::~ScriptedUser() {
    platform::SetUiScript(former_);
}

int ScriptedUser::AnswerMessageBox(const platform::Message& message) {
    messages.push_back(message);
    if (answers.empty()) {
        // Yes wherever it is offered, otherwise the first button, so the list must not be empty.
        return std::ranges::count(message.buttons, IDYES) > 0 ? IDYES : message.buttons.front();
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedUser::OperateForm(TCustomForm& form) {
    // `onForm` may destroy the form, so the steps run only if it is still there.
    const platform::Weak<TCustomForm> alive = &form;
    forms.push_back(form.getName());
    if (onForm) {
        onForm(form);
    }
    if (alive) {
        steps.Operate(form);
    }
}

bool ScriptedUser::Saw(const UnicodeString& part) const {
    return std::ranges::any_of(messages, [&](const platform::Message& message) { return message.text.Contains(part); });
}

void UseLocale(const UnicodeString& localeName) {
    FormatSettings = platform::LocaleFormats(localeName);
}

}  // namespace test
