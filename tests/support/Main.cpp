/*
 * Runs the tests in a process whose home is a temporary folder, with a listener that resets
 * locale, clock and user before each one. `home` is made first and outlives the run.
 */
#include <optional>

#include "platform/vcl/Forms.h"
#include "platform/win/Clock.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

class UserWhoExpectsNothing : public test::ScriptedUser {
    int AnswerMessageBox(const platform::Message& message) override {
        ADD_FAILURE() << "Unexpected message box: " << ToUtf8(message.text);
        // The usual answer is still given, so the test goes on after the failure.
        return ScriptedUser::AnswerMessageBox(message);
    }

    void OperateForm(TCustomForm& form) override {
        ADD_FAILURE() << "Unexpected form: " << ToUtf8(form.getName());
        form.Close();
    }
};

class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        test::UseLocale(u"C");
        platform::SetClockSpeed(1);
        user_.emplace();
    }

    void OnTestEnd(const testing::TestInfo&) override { user_.reset(); }

    std::optional<UserWhoExpectsNothing> user_;
};

}  // namespace

int main(int argc, char** argv) {
    const test::TempFolder home;
    test::IsolateProcess(home);
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
