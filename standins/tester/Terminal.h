#pragma once

#include <string>
#include <string_view>

namespace sim {

/// The tester's end of a pseudo-terminal. Failures throw `std::system_error`; destruction hangs up.
class Terminal {
public:
    /// What happened during a wait, in this order.
    struct Events {
        bool closed = false;  ///< The PC has closed the port.
        bool opened = false;  ///< The PC has opened the port.
        std::string received;
    };

    Terminal();

    const std::string& Path() const { return path_; }

    /// Waits for an event, for room to write if asked, or for the time-out (none when negative).
    Events Wait(bool forRoom, int timeoutMs);
    /// Never blocks. Answers the number of bytes taken.
    std::size_t Write(std::string_view bytes);
    /// Waits until the PC has read what was written: a hang-up would destroy it.
    void Drain();

private:
    class Descriptor {
    public:
        explicit Descriptor(int value);
        ~Descriptor();
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;

        operator int() const { return value_; }

    private:
        int value_;
    };

    void ReadOpenAndClose(Events& events);

    Descriptor master_;
    std::string path_;
    Descriptor slave_;  // Held open, so that the line stays up between the PC's visits.
    Descriptor watch_;
};

}  // namespace sim
