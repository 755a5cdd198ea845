#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/win/Clock.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

class UserWhoExpectsNothing : public test::ScriptedUser {
    int AnswerMessageBox(const platform::Message& message) override {
        ADD_FAILURE() << "Unexpected message box: " << ToUtf8(message.text);
        return ScriptedUser::AnswerMessageBox(message);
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

/// Keeps the tests, and the programs that they start, away from the real user's folders, locale and display.
void Isolate(const test::TempFolder& home) {
    setenv("HOME", home.Native().c_str(), true);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        std::filesystem::create_directory(home.Native(name));
        std::filesystem::permissions(home.Native(name), std::filesystem::perms::owner_all);
        setenv(name, home.Native(name).c_str(), true);
    }
    setenv("LC_ALL", "C.UTF-8", true);
    setenv("QT_QPA_PLATFORM", "offscreen", true);
}

}  // namespace

int main(int argc, char** argv) {
    const test::TempFolder home;
    Isolate(home);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
