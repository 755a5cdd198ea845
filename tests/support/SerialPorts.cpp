/*
 * Plays the far end of a serial line, either through a pseudo-terminal that the test reads and
 * writes or through a spawned simulator. Both enter their device path in the process's COM table
 * and keep the matching option text, from which the number is parsed again when the port is
 * withdrawn. Reads go byte by byte through ReadByte, so a silent line ends a wait.
 */
#include "tests/support/SerialPorts.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/win/ComTable.h"
#include "tests/support/Folders.h"

namespace test {
namespace {

// Applies to each byte and starts again with the next, so a slow but steady line can take longer
// in all.
constexpr int kPatienceMs = 10'000;

void Require(bool succeeded, const char* what) {
    if (!succeeded) {
        throw std::runtime_error(what);
    }
}

bool ReadByte(int descriptor, char& byte) {
    pollfd wait{descriptor, POLLIN, 0};
    // poll also reports a hang-up; read then gets no byte, and the result is false.
    return poll(&wait, 1, kPatienceMs) > 0 && read(descriptor, &byte, 1) == 1;
}

std::string AssignPort(int comNumber, const std::string& device) {
    platform::AssignComPort({comNumber, device});
    return "COM" + std::to_string(comNumber) + "=" + device;
}

/// The system gives a pseudo-terminal's name to the next one, which may be another test's.
void WithdrawPort(const std::string& portOption) {
    platform::AssignComPort({platform::ParseComPort(portOption)->number, "/dev/unplugged"});
}

}  // namespace

PseudoTerminal::PseudoTerminal(int comNumber) : master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    // The slave side can be opened only after grantpt and unlockpt.
    Require(master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0, "no pseudo-terminal");
    portOption_ = AssignPort(comNumber, ptsname(master_));
    // Held open, so that the line stays up while the port is closed.
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
}

PseudoTerminal::~PseudoTerminal() {
    HangUp();
    close(slave_);
}

void PseudoTerminal::Send(const std::string& bytes) {
    Require(write(master_, bytes.data(), bytes.size()) == std::ssize(bytes), "the line is down");
}

std::string PseudoTerminal::Receive(std::size_t count) {
    std::string bytes;
    for (char byte = 0; bytes.size() < count && ReadByte(master_, byte);) {
        bytes += byte;
    }
    return bytes;
}

void PseudoTerminal::HangUp() {
    if (master_ >= 0) {
        WithdrawPort(portOption_);
        // -1 marks the line as down, so the destructor does not withdraw or close it again after a
        // test's own HangUp.
        close(std::exchange(master_, -1));
    }
}

TesterSim::TesterSim(std::vector<std::string> arguments, int comNumber) {
    arguments.insert(arguments.begin(), StageDir() + "/Bin/tester-sim");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        // These point into the strings of `arguments`, which must stay unchanged until the spawn.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int ends[2];
    Require(pipe2(ends, O_CLOEXEC) == 0, "no pipe");
    output_ = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&process_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, the pipe would never report its end when the simulator exits.
    close(ends[1]);
    Require(error == 0, "tester-sim is not built");

    // The simulator's first line is taken as its device path.
    const std::string device = ReadLine();
    Require(!device.empty(), "tester-sim did not start");
    portOption_ = AssignPort(comNumber, device);
}

TesterSim::~TesterSim() {
    WithdrawPort(portOption_);
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    close(output_);
}

std::string TesterSim::ReceivedKeys(std::size_t count) {
    std::string keys;
    for (std::string line; keys.size() < count && !(line = ReadLine()).empty();) {
        // One hexadecimal number a line: "1B" becomes the byte 27.
        keys += static_cast<char>(std::stoi(line, nullptr, 16));
    }
    return keys;
}

std::string TesterSim::ReadLine() {
    std::string line;
    for (char byte = 0; ReadByte(output_, byte) && byte != '\n';) {
        line += byte;
    }
    return line;
}

}  // namespace test
