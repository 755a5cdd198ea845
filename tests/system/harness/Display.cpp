/*
 * Runs a private X server and steers the programs on it through xdotool, one process per action.
 * The constructor must learn the display's number first, since every later call passes it on in
 * the environment. Waiting is done by polling, and what fails or never comes is thrown as an
 * exception.
 */
#include "tests/system/harness/Display.h"

#include <chrono>
#include <regex>
#include <stdexcept>
#include <thread>

namespace test {
namespace {

using namespace std::chrono_literals;

void Require(bool condition, const std::string& complaint) {
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}

/// The first line that is just a number, or nothing.
std::string NumberLine(const std::string& output) {
    std::smatch match;
    // The closing line break is required, so a number read halfway, "1" of "12", is not taken.
    return std::regex_search(output, match, std::regex("(?:^|\n)([0-9]+)\n")) ? match.str(1) : "";
}

}  // namespace

// Tests at least once; the minute is checked only between tests, so a slow condition can overrun
// it.
bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

Display::Display() : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x900x24", "-noreset"}) {
    const bool started = Eventually([this] { return !NumberLine(server_.Output()).empty(); });
    Require(started, "Xvfb did not start: " + server_.Output());
    name_ = ":" + NumberLine(server_.Output());
}

Environment Display::GetEnvironment() const {
    return {{"DISPLAY", name_}, {"QT_QPA_PLATFORM", "xcb"}};
}

std::string Display::Focus(const std::string& title, const std::string& other) const {
    std::string window;
    Require(Eventually([&] { return !(window = Find(title, other)).empty(); }), "no window shows: " + title);
    // Press and Type name no window, so the focus must have arrived before they follow.
    Do({"windowfocus", "--sync", window});
    return window;
}

void Display::AwaitClosed(const std::string& title) const {
    Require(Eventually([&] { return Find(title).empty(); }), "the window stays: " + title);
}

void Display::Press(const Arguments& keys) const {
    for (const std::string& key : keys) {
        Do({"key", key});
    }
}

void Display::Type(const std::string& text) const {
    // The "--" lets a text that starts with a dash be typed, not read as an option.
    Do({"type", "--", text});
}

void Display::Click(const std::string& window, int x, int y, int button) const {
    Do({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", std::to_string(button)});
}

std::string Display::Do(Arguments arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    const ProcessResult result = Process(arguments, GetEnvironment()).Wait();
    Require(result.exitCode == 0, "xdotool " + arguments[1] + " failed: " + result.output);
    return result.output;
}

std::string Display::Find(const std::string& title, const std::string& other) const {
    // Bypasses Do, which would throw when the search fails; the polling callers need an empty
    // string instead.
    std::string ids = Process({"xdotool", "search", "--onlyvisible", "--name", title}, GetEnvironment()).Wait().output;
    if (const std::size_t at = ids.find(other + "\n"); !other.empty() && at != std::string::npos) {
        // The line break stays: from "7\n9\n" without "7", "\n9\n" remains and gives "9".
        ids.erase(at, other.size());
    }
    return NumberLine(ids);
}

}  // namespace test
