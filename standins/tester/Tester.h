#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sim {

/// What the tester says, without the line that it says it on.
class Tester {
public:
    Tester();

    /// "6500" or "6200".
    void SetModel(std::string_view model);
    /// Stores the start block and the records of an export file.
    void SetRecords(std::string_view exportFile);
    /// Sends the export file itself, byte for byte, in place of what it makes of it.
    void SendAsIs();
    /// Sends the records a second time right after the first, start block and end mark included.
    void RepeatTransmission();
    /// Replaces an answer by lines that are separated by ';'. False for an unknown name.
    bool SetReply(std::string_view name, std::string_view lines);

    /// Takes one key code, and gives the answer, which is mostly empty.
    std::string Press(char key);
    /// The start block, the records and the end mark.
    const std::string& Transmission() const { return transmission_; }

private:
    std::string exportFile_;
    std::string transmission_;
    std::map<std::string, std::string> answers_;  // By the keys that ask for them.
    std::string keys_;                            // Those since the last reset.
};

}  // namespace sim
