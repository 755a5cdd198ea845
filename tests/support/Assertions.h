#pragma once

#include <string>

#include "tests/support/Testing.h"

namespace test {

/// Runs the action with No as the answer to every assertion box, and names the checks that failed:
/// "UTL_Flags:407 UTL_Flags:415".
template <class Action>
std::string FailedChecks(Action action) {
    struct Refusal : ScriptedUser {
        int AnswerMessageBox(const platform::Message& message) override {
            const std::string text = ToUtf8(message.text);
            const std::string linePrefix = "\nLine ";
            const std::size_t unitEnd = text.rfind(linePrefix);
            const std::size_t unit = text.rfind('\n', unitEnd - 1) + 1;
            const int line = std::stoi(text.substr(unitEnd + linePrefix.size()));
            checks += (checks.empty() ? "" : " ") + text.substr(unit, unitEnd - unit) + ":" + std::to_string(line);
            return IDNO;
        }
        std::string checks;
    } user;
    action();
    return user.checks;
}

}  // namespace test
