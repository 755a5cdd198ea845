/*
 * Turns the command line and two environment variables into an Options value, or raises
 * std::invalid_argument with a complaint for the user. Each argument is looked up in a table whose
 * row tells whether a value follows, whether batch mode is needed and which function stores it.
 * Rules that join several options are checked after the last argument, so options may come in any
 * order.
 */
#include "standins/host/Options.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/rtl/SysUtils.h"
#include "platform/win/Paths.h"

namespace host {

// Nothing ties this text to kOptions, so a change to one needs the same change in the other.
const char kUsage[] = R"(Usage: host [--port COMn=DEVICE]... [--deny GROUP.RIGHT.LEVEL | --deny TABLE.LEVEL]...
       host --batch [those options] [--command N [--file PATH | --folder PATH]]
                    [--detect [--measure NAME]...] [--do NAME[=TEXT]]...
A small host for the add-in, with its database in UserData/DB/host.db.

  --port COMn=DEVICE  use only the ports named so, in place of the machine's
  --deny RIGHT        withhold one right, such as GLOBAL.DB.5, or one on a table, such as C_DEVICE.2 or 10.2
  --batch             work without a window; message boxes are printed, and answered with OK or Yes
  --command N         click the menu entry with that command: 200 imports from the tester, 201 and 202 from files,
                      203 and 204 take device types alone, and 210 opens the options
  --file PATH         the answer to a file dialog
  --folder PATH       the answer to a folder dialog
  --detect            look for the tester, before the command
  --measure NAME      run one of the tester's measuring functions, such as "F6500 Riso"
  --do NAME[=TEXT]    click a component (NAME or FORM.NAME) of the next dialog that has it, or give it a text;
                      a dialog that no step closes is cancelled after 30 seconds
  --help              print this text

Exit status: 0 on success; 1 after an error, an import that committed nothing, or a failed detection or measurement;
2 for bad usage.

For tests, TESMARO_CLOCK_SPEED=F runs the clock F times as fast, and TESMARO_FAIL_WRITE=N fails the Nth write of a
command's transaction, of which the commit is the last. TESMARO_COUNT_STATEMENTS=1 prints how many SQL statements the
command ran. TESMARO_DATABASE_ROOM=N lets the database grow by N pages alone, as on a full disk.
)";

namespace {

void Require(bool condition, const std::string& complaint) {
    if (!condition) {
        throw std::invalid_argument(complaint);
    }
}

int Number(const std::string& text) {
    int number = 0;
    Require(TryStrToInt(FromUtf8(text), number), "not a number: " + text);
    return number;
}

UnicodeString FullPath(const std::string& path) {
    // An empty path is refused because ParseOptions takes an empty file or folder to mean that the
    // option was not given.
    Require(!path.empty(), "a path is empty");
    return ExpandFileName(platform::FromNativePath(path));
}

void AddPort(Options& options, const std::string& text) {
    const std::optional<platform::ComPort> port = platform::ParseComPort(text);
    Require(port.has_value(), "not a port: " + text);
    options.ports.push_back(*port);
}

void Deny(Options& options, const std::string& text) {
    Require(options.rights.Deny(FromUtf8(text)), "not a right: " + text);
}

struct Option {
    std::string_view name;
    bool takesValue;
    bool needsBatch;
    void (*apply)(Options& options, const std::string& value);
};

using Value = const std::string&;

// Ports, denied rights, measurements and steps add up when repeated, and the lists keep their
// order. For --command, --file and --folder the last value wins.
constexpr Option kOptions[] = {
    {"--help", false, false, [](Options& options, Value) { options.help = true; }},
    {"--port", true, false, AddPort},
    {"--deny", true, false, Deny},
    {"--batch", false, false, [](Options& options, Value) { options.batch = true; }},
    {"--command", true, true, [](Options& options, Value number) { options.command = Number(number); }},
    {"--file", true, true, [](Options& options, Value path) { options.file = FullPath(path); }},
    {"--folder", true, true, [](Options& options, Value path) { options.folder = FullPath(path); }},
    {"--detect", false, true, [](Options& options, Value) { options.detect = true; }},
    {"--measure", true, true, [](Options& options, Value name) { options.measurements.push_back(FromUtf8(name)); }},
    {"--do", true, true, [](Options& options, Value step) { options.steps.push_back(FromUtf8(step)); }},
};

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    std::string batchOnly;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string& name = *argument;
        // The whole argument must equal a name, so "--port=COM3" is unknown, while "--port"
        // followed by its value is found.
        const Option* option = std::ranges::find(kOptions, name, &Option::name);
        Require(option != std::end(kOptions), "unknown option " + name);
        // Moves on to the value, whatever it looks like: in "--file --batch" the second word is
        // the path. The reference `name` still names the option afterwards. For an option without
        // a value, apply gets the option's own name and ignores it.
        Require(!option->takesValue || ++argument != arguments.end(), name + " needs a value");
        option->apply(options, *argument);
        if (option->needsBatch) {
            // Keeps the latest such option for the complaint: "--detect --command 200" alone gives
            // "--command needs --batch".
            batchOnly = name;
        }
    }
    Require(options.batch || batchOnly.empty(), batchOnly + " needs --batch");
    Require(options.file.IsEmpty() || options.folder.IsEmpty(), "--file and --folder exclude each other");
    // At most one of the two is set after the check above, so the joined text is empty only when
    // neither was given.
    Require(options.command || (options.file + options.folder).IsEmpty(), "--file and --folder need --command");
    Require(options.detect || options.measurements.empty(), "--measure needs --detect");
    if (const char* number = std::getenv("TESMARO_FAIL_WRITE")) {
        options.failingWrite = Number(number);
    }
    // Only the variable's presence counts; its value is not read.
    options.countStatements = std::getenv("TESMARO_COUNT_STATEMENTS") != nullptr;
    return options;
}

}  // namespace host
