#pragma once

// What every test includes. Each test starts with the "C" locale's formats, a clock at normal speed, a temporary home,
// and a user who fails the test when a message box or modal form appears; a ScriptedUser takes that user's place.

#include <deque>
#include <functional>
#include <ostream>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/rtl/Strings.h"
#include "platform/vcl/Script.h"
#include "platform/win/UiScript.h"

void PrintTo(const UnicodeString& text, std::ostream* out);
void PrintTo(const AnsiString& text, std::ostream* out);

namespace test {

/// Answers message boxes for as long as it lives: with the queued answers, then with Yes or OK.
class ScriptedUser : public platform::UiScript {
public:
    explicit ScriptedUser(std::deque<int> answers = {});
    ~ScriptedUser() override;

    int AnswerMessageBox(const platform::Message& message) override;

    void OperateForm(TCustomForm& form) override;
    std::optional<UnicodeString> ChooseFile() override { return file; }
    std::optional<UnicodeString> ChooseFolder() override { return folder; }

    /// Whether some box so far held this text.
    bool Saw(const UnicodeString& part) const;

    std::deque<int> answers;
    std::vector<platform::Message> messages;

    /// Called first for each modal form. Then, while the form is open, the steps are taken and its default button is
    /// pressed, as in a batch run.
    std::function<void(TCustomForm&)> onForm;
    platform::FormSteps steps;
    /// The names of the modal forms so far.
    std::vector<UnicodeString> forms;
    /// Nothing cancels the dialog.
    std::optional<UnicodeString> file;
    std::optional<UnicodeString> folder;

private:
    platform::UiScript* former_;
};

/// Switches the formats of numbers and dates, for example to "de_DE", until the test ends.
void UseLocale(const UnicodeString& localeName);

}  // namespace test
