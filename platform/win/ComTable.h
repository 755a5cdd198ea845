#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The one table from COM number to device. Opening, probing and the registry's port list all read it.
namespace platform {

inline constexpr int kMaxComNumber = 256;

struct ComPort {
    int number = 0;      ///< 1 for COM1.
    std::string device;  ///< A native path.

    bool operator==(const ComPort&) const = default;
};

/// The table, by ascending number. Until a port is assigned by hand, it holds the machine's ports.
std::vector<ComPort> GetComPorts();

/// The device of the port with this name ("COM3"), if the table has it and the device is there.
std::optional<std::string> FindComDevice(std::string_view name);

/// Adds or replaces one port. From the first call on, the table holds only ports that were assigned by hand.
void AssignComPort(const ComPort& port);

/// Leaves the table empty, without the machine's ports.
void ClearComPorts();

/// Reads "COMn=DEVICE".
std::optional<ComPort> ParseComPort(std::string_view text);

/// The name of the port's value in the registry's port list, such as `\Device\Serial0`. It tells the kind of driver.
std::string GetComDriverName(const ComPort& port);

/// Numbers the machine's devices so that a stored "COM5" keeps its meaning when other adapters come and go:
/// ttyS0-3 are COM1-4, ttyUSB0-7 are COM5-12 and ttyACM0-7 are COM13-20. Any other takes the lowest free number.
std::vector<ComPort> NumberComDevices(const std::vector<std::string>& devices);

}  // namespace platform
