#pragma once

#include <functional>

#include "tests/system/harness/Process.h"

namespace test {

/// Asks again and again. False when the condition has not come true within a minute.
bool Eventually(const std::function<bool()>& condition);

/// An X server of its own, whose windows take real keys and clicks. There is no window manager.
/// What goes wrong raises.
class Display {
public:
    Display();

    /// What a program needs to show its windows here.
    Environment GetEnvironment() const;

    /// Waits for a visible window whose title matches the regular expression, gives it the focus, and returns its id.
    /// A message box has the title of the main window: pass that window's id as `other`.
    std::string Focus(const std::string& title, const std::string& other = "") const;
    /// Waits until there is no such window.
    void AwaitClosed(const std::string& title) const;

    /// Keys as xdotool names them, such as "alt+i" and "Return".
    void Press(const Arguments& keys) const;
    void Type(const std::string& text) const;
    /// At this place in the window. Button 1 is the left one, 3 the right one.
    void Click(const std::string& window, int x, int y, int button = 1) const;
    /// Runs xdotool, and returns what it prints.
    std::string Do(Arguments arguments) const;

private:
    std::string Find(const std::string& title, const std::string& other = "") const;

    Process server_;
    std::string name_;
};

}  // namespace test
