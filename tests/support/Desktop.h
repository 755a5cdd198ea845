#pragma once

#include <string>
#include <vector>

#include "platform/win/Shell.h"

namespace test {

/// Takes the desktop's place for as long as it lives, so that no browser, mail program or document really opens.
class Desktop {
public:
    Desktop()
        : former_(platform::SetLauncher([this](const platform::Launch& launch) {
              launches.push_back(launch.arguments);
              return accepts;
          })) {}
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop() { platform::SetLauncher(former_); }

    /// Each is a program followed by its arguments.
    std::vector<std::vector<std::string>> launches;
    bool accepts = true;

private:
    platform::Launcher former_;
};

}  // namespace test
