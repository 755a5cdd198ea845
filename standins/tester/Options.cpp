/*
 * Turns the command line into an Options value. ParseOptions looks each name up in two tables:
 * switches set a flag, and settings pass the argument after them to a function. Those functions
 * change the tester inside the options or store a fault or a pause, and they throw
 * std::invalid_argument on bad input. Switches that rework the transmission take effect after the
 * last argument, so their place on the command line does not matter.
 */
#include "standins/tester/Options.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sim {

// A const array would be local to its source file; the extern declaration in the header makes it
// visible to others.
const char kUsage[] = R"(Usage: tester-sim [OPTION]...
Plays the tester on a pseudo-terminal, whose path is the first line printed.
It runs until it is killed or its parent ends.

  --records FILE     the export file whose records the tester holds
  --model MODEL      identify as 6500 (the default) or 6200
  --manual           send the records unasked, each time the port is opened
  --paced            send no faster than 9600 baud
  --stop-at N        fall silent after N bytes of an answer
  --garble-at N      damage the byte that follows N bytes of an answer
  --hang-up-at N     pull the plug after N bytes of an answer
  --pause-at N,MS    pause MS milliseconds after N bytes of an answer, then go on
  --reply NAME=TEXT  replace an answer; ';' separates its lines, and no text means silence.
                     NAME is id, rpe200, rpe10, riso, iea, ib, load or lead
  --noise            answer nothing, and send bytes without end while the port is open
  --twice            send the records twice in a row, as a tester that sends its memory again
  --as-is            send the bytes of the export file as they are, whatever they hold
  --trace            print every byte received, in hexadecimal, one to a line
  --help             print this text
)";

namespace {

void LoadRecords(Options& options, const std::string& path) {
    // Binary mode keeps the bytes as they are, which --as-is relies on.
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::invalid_argument("cannot read " + path);
    }
    std::ostringstream text;
    text << file.rdbuf();
    options.tester.SetRecords(text.str());
}

void SetModel(Options& options, const std::string& model) {
    // Checked here because Tester::SetModel takes any text. It writes the same answer as --reply
    // id=TEXT, so the later of the two options wins.
    if (model != "6500" && model != "6200") {
        throw std::invalid_argument("unknown model " + model);
    }
    options.tester.SetModel(model);
}

void SetReply(Options& options, const std::string& assignment) {
    // Splits at the first '=', so the text may hold more of them. "iea=" has an empty text, which
    // makes that answer silent.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos ||
        !options.tester.SetReply(assignment.substr(0, equals), assignment.substr(equals + 1))) {
        throw std::invalid_argument("unknown reply " + assignment);
    }
}

std::size_t ToCount(std::string_view number, std::string_view what) {
    std::size_t count = 0;
    const char* const end = number.data() + number.size();
    const auto [last, error] = std::from_chars(number.data(), end, count);
    // The whole text must be a number: "12x" stops before the end, "-5" does not parse, and a
    // value too large for size_t sets an error.
    if (number.empty() || error != std::errc() || last != end) {
        throw std::invalid_argument(std::string(number) + " is no " + std::string(what));
    }
    return count;
}

// The kind is a template parameter so that each instance fits the plain function pointer in
// kSettings. There is room for one fault, so a later option replaces an earlier one.
template <Fault::Kind kind>
void SetFault(Options& options, const std::string& number) {
    options.fault = Fault{kind, ToCount(number, "byte count")};
}

void SetPause(Options& options, const std::string& place) {
    // "10,250" means 250 ms after 10 bytes. "10," fails in ToCount as an empty number, and "1,2,3"
    // fails on "2,3".
    const std::size_t comma = place.find(',');
    if (comma == std::string::npos) {
        throw std::invalid_argument(place + " is no byte count and pause");
    }
    const std::string_view text = place;
    options.pause = Pause{ToCount(text.substr(0, comma), "byte count"),
                          std::chrono::milliseconds(ToCount(text.substr(comma + 1), "number of milliseconds"))};
}

struct Switch {
    std::string_view name;
    // Pointer to a member of Options, so one lookup can set whichever flag the table names.
    bool Options::*flag;
};

constexpr Switch kSwitches[] = {
    {"--manual", &Options::manual}, {"--paced", &Options::paced}, {"--noise", &Options::noise},
    {"--twice", &Options::twice},   {"--trace", &Options::trace}, {"--help", &Options::help},
    {"--as-is", &Options::asIs},
};

struct Setting {
    std::string_view name;
    void (*apply)(Options&, const std::string&);
};

constexpr Setting kSettings[] = {
    {"--records", LoadRecords},
    {"--model", SetModel},
    {"--reply", SetReply},
    {"--stop-at", SetFault<Fault::Kind::Stop>},
    {"--garble-at", SetFault<Fault::Kind::Garble>},
    {"--hang-up-at", SetFault<Fault::Kind::HangUp>},
    {"--pause-at", SetPause},
};

}  // namespace

// Expects the arguments without the program name. --help does not end the walk, so a bad option
// after it still throws.
Options ParseOptions(std::span<char*> arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string name = *argument;
        if (const auto found = std::ranges::find(kSwitches, name, &Switch::name); found != std::end(kSwitches)) {
            options.*found->flag = true;
            continue;
        }
        const auto setting = std::ranges::find(kSettings, name, &Setting::name);
        if (setting == std::end(kSettings)) {
            throw std::invalid_argument("unknown option " + name);
        }
        // Moves on to the value, which is taken whatever it looks like: "--records --trace" reads
        // a file named "--trace".
        if (++argument == arguments.end()) {
            throw std::invalid_argument(name + " needs a value");
        }
        setting->apply(options, *argument);
    }
    // Must wait for the loop, because a later --records would rebuild the transmission. It must
    // also precede the doubling, which it would otherwise overwrite with a single copy.
    if (options.asIs) {
        options.tester.SendAsIs();
    }
    if (options.twice) {
        options.tester.RepeatTransmission();
    }
    return options;
}

}  // namespace sim
