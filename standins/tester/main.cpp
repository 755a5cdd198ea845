/*
 * Runs the simulated tester on its terminal. Run waits for events, Handle turns them into an
 * answer, and Send writes the part that is due. They share the current answer, the count of bytes
 * sent and the time of the next byte. A new answer replaces whatever is left of the one before.
 * The loop ends once an answer has been cut by --hang-up-at and its remaining bytes are gone.
 */
#include <sys/prctl.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>

#include "standins/tester/Options.h"
#include "standins/tester/Terminal.h"

namespace sim {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
/// Ten bits at 9600 baud.
constexpr std::chrono::nanoseconds kByteTime{1'000'000'000 / 960};
/// Lets the PC set the line up before the tester starts by itself.
constexpr std::chrono::milliseconds kManualDelay{100};
constexpr std::string_view kNoise = "\x01#%~\xF0\xFF noise without a line end ";

/// Joins the tester to the terminal, with the pace and the faults that were asked for.
class Simulator {
public:
    explicit Simulator(Options options) : options_(std::move(options)) {}

    /// Returns when the plug is pulled.
    void Run() {
        std::printf("%s\n", terminal_.Path().c_str());
        while (!(hangsUp_ && Unsent().empty())) {
            // Asks for room only when a byte may go out now; otherwise poll would return at once
            // through every pause. With nothing to send, the wait has no time-out.
            const bool due = !Unsent().empty() && Clock::now() >= nextByte_;
            Handle(terminal_.Wait(due, due || Unsent().empty() ? -1 : MillisecondsToNextByte()));
            Send();
        }
        terminal_.Drain();
    }

private:
    std::string_view Unsent() const { return std::string_view(answer_).substr(sent_); }

    int MillisecondsToNextByte() const {
        // Rounded up, because a remainder below one millisecond would become 0 and make the loop
        // spin. Send catches up on bytes that are late.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextByte_ - Clock::now());
        return std::max(0, static_cast<int>(left.count()));
    }

    void Handle(const Terminal::Events& events) {
        if (events.closed) {
            // Drops the unsent rest, so the next visitor does not get it.
            Begin({});
        }
        if (events.opened && options_.noise) {
            // Uses Begin and not Answer, so faults do not touch the noise.
            Begin(std::string(kNoise));
        } else if (events.opened && options_.manual) {
            Answer(options_.tester.Transmission());
            // Must follow Answer, which sets nextByte_ to the present.
            nextByte_ += kManualDelay;
        }
        for (const char key : events.received) {
            if (options_.trace) {
                // Without the cast, a negative char would print as FFFFFFF0 instead of F0.
                std::printf("%02X\n", static_cast<unsigned char>(key));
            }
            if (std::string answer = options_.tester.Press(key); !answer.empty() && !options_.noise) {
                Answer(std::move(answer));
            }
        }
    }

    void Begin(std::string bytes) {
        answer_ = std::move(bytes);
        sent_ = 0;
        paused_ = false;
        nextByte_ = Clock::now();
    }

    void Answer(std::string bytes) {
        // An answer no longer than the offset stays whole. With offset 3, "0.08 R" is cut to
        // "0.0", or its '8' (38 hex) is inverted to C7.
        if (const auto& fault = options_.fault; fault && fault->offset < bytes.size()) {
            if (fault->kind == Fault::Kind::Garble) {
                bytes[fault->offset] = static_cast<char>(~bytes[fault->offset]);
            } else {
                bytes.resize(fault->offset);
                hangsUp_ = fault->kind == Fault::Kind::HangUp;
            }
        }
        Begin(std::move(bytes));
    }

    void Send() {
        const Clock::time_point now = Clock::now();
        if (Unsent().empty() || now < nextByte_) {
            return;
        }
        const std::optional<Pause>& pause = options_.pause;
        // The limit on due below makes sent_ stop at exactly this offset. An answer that ends
        // there has nothing unsent and gets no pause.
        if (pause && !paused_ && sent_ == pause->offset) {
            paused_ = true;
            nextByte_ = now + pause->length;
            return;
        }
        // nextByte_ is when the first unsent byte is due, hence the 1: at 3 ms late, two byte
        // times have passed and three bytes may go.
        std::size_t due =
            options_.paced ? static_cast<std::size_t>((now - nextByte_) / kByteTime) + 1 : Unsent().size();
        if (pause && !paused_) {
            due = std::min(due, pause->offset - sent_);
        }
        const std::size_t count = terminal_.Write(Unsent().substr(0, due));
        sent_ += count;
        if (options_.paced) {
            // Counts only the bytes taken, so those refused stay due and the average pace holds.
            nextByte_ += kByteTime * static_cast<std::int64_t>(count);
        }
        if (options_.noise && Unsent().empty()) {
            // Starts over without Begin, so paused_ stays set and noise pauses once per opening.
            sent_ = 0;
        }
    }

    Options options_;
    Terminal terminal_;
    std::string answer_;
    std::size_t sent_ = 0;
    bool paused_ = false;  ///< This answer has had its pause.
    Clock::time_point nextByte_;
    bool hangsUp_ = false;
};

}  // namespace
}  // namespace sim

int main(int argc, char** argv) {
    // Has the kernel send SIGTERM when the parent ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Into a pipe, stdout would hold back the path while Run loops; line buffering sends it at
    // once.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        sim::Options options = sim::ParseOptions({argv + 1, argv + argc});
        if (options.help) {
            std::fputs(sim::kUsage, stdout);
        } else {
            sim::Simulator(std::move(options)).Run();
        }
        return 0;
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "tester-sim: %s\n%s", error.what(), sim::kUsage);
        return sim::kExitUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tester-sim: %s\n", error.what());
        return sim::kExitFailure;
    }
}
