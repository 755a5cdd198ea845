#pragma once

#include <string>
#include <vector>

// Far ends of serial lines. Each enters itself in this process's COM table, in place of the machine's ports; a program
// that the test starts gets it through `PortOption`.
namespace test {

/// A pseudo-terminal whose far end the test plays itself.
class PseudoTerminal {
public:
    /// 1 is COM1.
    explicit PseudoTerminal(int comNumber = 1);
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    ~PseudoTerminal();

    /// "COM1=/dev/pts/3"
    std::string PortOption() const { return portOption_; }

    /// Blocks while the line's buffer of a few kilobytes is full.
    void Send(const std::string& bytes);
    /// Waits for that many bytes, and gives fewer only after some seconds.
    std::string Receive(std::size_t count);
    /// Pulls the plug. Bytes that the port has not fetched are lost.
    void HangUp();

private:
    int master_;
    int slave_;
    std::string portOption_;
};

/// The staged tester-sim, running with these arguments.
class TesterSim {
public:
    explicit TesterSim(std::vector<std::string> arguments = {}, int comNumber = 1);
    TesterSim(const TesterSim&) = delete;
    TesterSim& operator=(const TesterSim&) = delete;
    ~TesterSim();

    std::string PortOption() const { return portOption_; }

    /// With "--trace": waits for that many further bytes to reach the tester, and gives fewer only after some seconds.
    std::string ReceivedKeys(std::size_t count);

private:
    std::string ReadLine();

    int process_ = 0;
    int output_ = -1;
    std::string portOption_;
};

}  // namespace test
