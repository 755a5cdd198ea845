/*
 * Keeps the tester's answers in a map from key sequences to wire text. Press gathers keys and
 * gives the answer whose sequence they match exactly. SetRecords reworks an export file into
 * blocks closed by empty lines, with an end mark, and stores that as one more answer; a later call
 * replaces what SendAsIs or RepeatTransmission made.
 */
#include "standins/tester/Tester.h"

#include <algorithm>
#include <sstream>

namespace sim {
namespace {

// All the sequences below begin with this key, so it can start a new one at any moment.
constexpr char kResetKey = '\x0E';
// The length of kSendRecordsKeys; a longer sequence would never match unless this grows too.
constexpr std::size_t kLongestSequence = 5;
constexpr char kSendRecordsKeys[] = "\x0E\x12\r\r\r";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kRecordStart = "TEST NUMBER";
constexpr std::string_view kEndMark = "END OF DATA";

struct Reply {
    std::string_view name;
    std::string_view keys;
    std::string_view lines;
};

// A current is shown several times while it settles; the last reading counts.
constexpr Reply kReplies[] = {
    {"id", "\x0E|]", "ID,Zuzav6500,V1.28;OK"},
    {"rpe200", "\x0E\x01", "0.08 R"},
    {"rpe10", "\x0E\x02", "0.06 R"},
    {"riso", "\x0E\x04", ">299 M"},
    {"iea", "\x0E\x05", "0.19 mA;0.21 mA"},
    {"ib", "\x0E\x06", "0.01 mA;0.02 mA;0.03 mA"},
    {"load", "\x0E\x07", "3.9 A;897 W;0.09 mA;4.2 A;966 W;0.11 mA;4.3 A;989 W;0.12 mA"},
    {"lead", "\x0E\x08", "0.11 R;>299 M;PASS"},
};

std::string ToWireLines(std::string_view lines) {
    std::string wire;
    std::istringstream stream{std::string(lines)};
    // "a;b" becomes two lines, each with its line end. Empty text gives no line at all, and so no
    // answer.
    for (std::string line; std::getline(stream, line, ';');) {
        wire.append(line).append(kLineEnd);
    }
    return wire;
}

}  // namespace

Tester::Tester() {
    for (const Reply& reply : kReplies) {
        SetReply(reply.name, reply.lines);
    }
    // Without records the transmission is two line ends and the end mark.
    SetRecords({});
}

void Tester::SetModel(std::string_view model) {
    SetReply("id", "ID,Zuzav" + std::string(model) + ",V1.28;OK");
}

// On the wire an empty line ends a block: the start block has none inside, and each record has one after it.
void Tester::SetRecords(std::string_view exportFile) {
    exportFile_ = exportFile;
    std::string text(exportFile);
    // Lets files with either kind of line end split alike, and lines holding only '\r' count as
    // empty.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\0'; });

    transmission_.clear();
    bool inStartBlock = true;
    bool blockIsOpen = true;
    const auto endBlock = [&] {
        if (blockIsOpen) {
            // An empty start block still needs a line of its own before the one that closes it.
            transmission_.append(transmission_.empty() ? kLineEnd : "").append(kLineEnd);
        }
        blockIsOpen = false;
    };
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line) && !line.starts_with(kEndMark);) {
        // Empty lines inside the start block are dropped, and the first record heading ends it.
        // After that, an empty line ends a record; blockIsOpen keeps a run of them from adding
        // more than one.
        if (inStartBlock ? line.starts_with(kRecordStart) : line.empty()) {
            endBlock();
            inStartBlock = false;
        }
        if (!line.empty()) {
            transmission_.append(line).append(kLineEnd);
            blockIsOpen = true;
        }
    }
    // Closes a last record that no empty line followed.
    endBlock();
    transmission_.append(kEndMark).append(kLineEnd);
    answers_[kSendRecordsKeys] = transmission_;
}

void Tester::SendAsIs() {
    transmission_ = exportFile_;
    answers_[kSendRecordsKeys] = transmission_;
}

void Tester::RepeatTransmission() {
    transmission_ += transmission_;
    answers_[kSendRecordsKeys] = transmission_;
}

bool Tester::SetReply(std::string_view name, std::string_view lines) {
    const auto reply = std::ranges::find(kReplies, name, &Reply::name);
    if (reply == std::end(kReplies)) {
        return false;
    }
    answers_[std::string(reply->keys)] = ToWireLines(lines);
    return true;
}

std::string Tester::Press(char key) {
    // After 0E 01 the rpe200 answer is given; another key then matches nothing until the next
    // reset.
    if (key == kResetKey || keys_.size() == kLongestSequence) {
        keys_.clear();
    }
    keys_ += key;
    const auto answer = answers_.find(keys_);
    return answer == answers_.end() ? std::string() : answer->second;
}

}  // namespace sim
