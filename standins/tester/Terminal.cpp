/*
 * Opens a pseudo-terminal and works its master side without blocking. Wait polls the master for
 * keys and an inotify watch for programs that open or close the slave. The terminal's own slave
 * descriptor serves to set the line up, to flush it and to see what is still unread.
 */
#include "standins/tester/Terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace sim {
namespace {

constexpr std::chrono::milliseconds kDrainInterval{5};

int Checked(int result) {
    // Reads errno, so it must directly wrap the call that may fail.
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), "pseudo-terminal");
    }
    return result;
}

// The slave can be opened only after both calls.
std::string UnlockSlave(int master) {
    Checked(grantpt(master));
    Checked(unlockpt(master));
    return ptsname(master);
}

}  // namespace

// Throwing here means that the destructor never sees a negative descriptor.
Terminal::Descriptor::Descriptor(int value) : value_(Checked(value)) {}

Terminal::Descriptor::~Descriptor() {
    close(value_);
}

Terminal::Terminal()
    : master_(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK)),
      path_(UnlockSlave(master_)),
      slave_(open(path_.c_str(), O_RDWR | O_NOCTTY)),
      watch_(inotify_init1(IN_NONBLOCK)) {
    termios settings{};
    Checked(tcgetattr(slave_, &settings));
    // Without raw mode the line would echo answers back as keys and change line ends.
    cfmakeraw(&settings);
    Checked(tcsetattr(slave_, TCSANOW, &settings));
    // Added after slave_ was opened, so that open is not reported.
    Checked(inotify_add_watch(watch_, path_.c_str(), IN_OPEN | IN_CLOSE));
}

Terminal::Events Terminal::Wait(bool forRoom, int timeoutMs) {
    // POLLOUT is asked for only on request, since a line with room would end each wait at once.
    pollfd waits[] = {{master_, static_cast<short>(forRoom ? POLLIN | POLLOUT : POLLIN), 0}, {watch_, POLLIN, 0}};
    if (poll(waits, std::size(waits), timeoutMs) < 0 && errno != EINTR) {
        Checked(-1);
    }
    // The bytes come first: a close that is seen after them must not cancel the answer to a later visit's keys.
    Events events;
    char bytes[256];
    if (const ssize_t count = read(master_, bytes, sizeof bytes); count > 0) {
        events.received.assign(bytes, static_cast<std::size_t>(count));
    }
    ReadOpenAndClose(events);
    return events;
}

void Terminal::ReadOpenAndClose(Events& events) {
    inotify_event event{};
    while (read(watch_, &event, sizeof event) > 0) {
        // Holds the state after the last event, while closed sticks: close then open sets both,
        // open then close sets only closed.
        events.opened = (event.mask & IN_OPEN) != 0;
        events.closed = events.closed || !events.opened;
    }
    if (events.closed) {
        // A real port forgets its unread bytes when it is closed.
        tcflush(slave_, TCIFLUSH);
    }
    // After a reopening, the claim may be the new program's.
    if (events.closed && !events.opened) {
        // It also forgets the exclusive claim of a program that was killed.
        ioctl(slave_, TIOCNXCL);
    }
}

std::size_t Terminal::Write(std::string_view bytes) {
    const ssize_t count = write(master_, bytes.data(), bytes.size());
    // A full line is no failure; the caller tries again later.
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
        return 0;
    }
    return static_cast<std::size_t>(Checked(static_cast<int>(count)));
}

void Terminal::Drain() {
    pollfd unread{slave_, POLLIN, 0};
    do {
        // Sleeping first gives bytes just written time to reach the slave.
        std::this_thread::sleep_for(kDrainInterval);
    } while (poll(&unread, 1, 0) > 0);
}

}  // namespace sim
