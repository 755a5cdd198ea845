/*
 * Maps COM numbers to device paths, either from a scan of the machine or from ports assigned by
 * hand. GetComPorts is the common way in: under the table's mutex it prefers the assigned ports
 * and otherwise renews a scan that has expired. A scan passes its sorted device paths to
 * NumberComDevices, which places the known families first and fills the gaps with the rest.
 */
#include "platform/win/ComTable.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>

#include <QSerialPortInfo>

#include "platform/win/Clock.h"

namespace platform {
namespace {

constexpr std::string_view kPortPrefix = "COM";
/// Long enough for one walk over all port numbers, short enough to see an adapter that was just plugged in.
constexpr std::int64_t kScanLifetimeMs = 1000;

struct Family {
    std::string_view namePrefix;
    int firstNumber;
    int count;
    std::string_view driver;
};

constexpr Family kFamilies[] = {
    {"ttyS", 1, 4, "Serial"},
    {"ttyUSB", 5, 8, "VCP"},
    {"ttyACM", 13, 8, "USBSER"},
};

/// The number that makes up the rest of the text after the prefix, or -1.
int NumberAfter(std::string_view prefix, std::string_view text) {
    if (!text.starts_with(prefix)) {
        return -1;
    }
    // The number must reach the end of the text: "COM3x", a bare "COM" and a number too large for
    // an int all give -1.
    int number = -1;
    const auto [end, error] = std::from_chars(text.begin() + prefix.size(), text.end(), number);
    return error == std::errc() && end == text.end() ? number : -1;
}

std::string_view FileName(std::string_view device) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole text is
    // kept.
    return device.substr(device.rfind('/') + 1);
}

int FixedNumber(const std::string& device) {
    for (const Family& family : kFamilies) {
        // "/dev/ttyUSB2" has index 2 and becomes 5 + 2 = 7. "/dev/ttyUSB8" lies beyond the
        // family's count and ends as 0, which means no fixed number.
        if (const int index = NumberAfter(family.namePrefix, FileName(device)); index >= 0 && index < family.count) {
            return family.firstNumber + index;
        }
    }
    return 0;
}

using Devices = std::map<int, std::string>;

std::vector<ComPort> ToPorts(const Devices& devices) {
    std::vector<ComPort> ports;
    for (const auto& [number, device] : devices) {
        ports.push_back({number, device});
    }
    return ports;
}

std::vector<ComPort> ScanMachine() {
    std::vector<std::string> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        devices.push_back(info.systemLocation().toStdString());
    }
    // Devices without a fixed number are numbered in list order, so sorting makes the result
    // independent of the order in which Qt names them.
    std::ranges::sort(devices);
    return NumberComDevices(devices);
}

struct Table {
    std::mutex mutex;
    // No value means that the machine is scanned; an empty map means that there are no ports.
    std::optional<Devices> assigned;
    std::vector<ComPort> scanned;
    std::int64_t scanExpiry = INT64_MIN;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

std::vector<ComPort> GetComPorts() {
    Table& table = TheTable();
    const std::lock_guard lock(table.mutex);
    if (table.assigned) {
        return ToPorts(*table.assigned);
    }
    if (ClockMilliseconds() >= table.scanExpiry) {
        table.scanned = ScanMachine();
        // Reads the clock again, so that the time the scan took does not shorten its lifetime.
        table.scanExpiry = ClockMilliseconds() + kScanLifetimeMs;
    }
    return table.scanned;
}

std::optional<std::string> FindComDevice(std::string_view name) {
    const std::vector<ComPort> ports = GetComPorts();
    const auto port = std::ranges::find(ports, NumberAfter(kPortPrefix, name), &ComPort::number);
    // The entry may come from an earlier scan or from an assignment by hand, so the device itself
    // is checked as well.
    if (port == ports.end() || access(port->device.c_str(), F_OK) != 0) {
        return std::nullopt;
    }
    return port->device;
}

void AssignComPort(const ComPort& port) {
    Table& table = TheTable();
    const std::lock_guard lock(table.mutex);
    if (!table.assigned) {
        table.assigned.emplace();
    }
    (*table.assigned)[port.number] = port.device;
}

void ClearComPorts() {
    Table& table = TheTable();
    const std::lock_guard lock(table.mutex);
    table.assigned.emplace();
}

std::optional<ComPort> ParseComPort(std::string_view text) {
    const std::size_t equals = text.find('=');
    const int number = NumberAfter(kPortPrefix, text.substr(0, equals));
    // Without an equals sign `substr` takes the whole text, so "COM3" alone does give a number and
    // has to be refused here. Later equals signs belong to the device.
    if (number < 1 || number > kMaxComNumber || equals == std::string_view::npos || equals + 1 == text.size()) {
        return std::nullopt;
    }
    return ComPort{number, std::string(text.substr(equals + 1))};
}

std::string GetComDriverName(const ComPort& port) {
    const auto family = std::ranges::find_if(
        kFamilies, [&](const Family& each) { return FileName(port.device).starts_with(each.namePrefix); });
    // A device of no known family counts as one of the first family. Number 7 on "/dev/ttyUSB2"
    // gives `\Device\VCP6`.
    const std::string_view driver = (family == std::end(kFamilies) ? kFamilies : family)->driver;
    return "\\Device\\" + std::string(driver) + std::to_string(port.number - 1);
}

std::vector<ComPort> NumberComDevices(const std::vector<std::string>& devices) {
    Devices numbered;
    std::vector<std::string> others;
    for (const std::string& device : devices) {
        if (const int number = FixedNumber(device)) {
            numbered[number] = device;
        } else {
            others.push_back(device);
        }
    }
    auto other = others.begin();
    for (int number = 1; number <= kMaxComNumber && other != others.end(); ++number) {
        // `try_emplace` leaves a taken number alone, and the device then tries the next one.
        // Devices still left after the highest number are dropped.
        if (numbered.try_emplace(number, *other).second) {
            ++other;
        }
    }
    return ToPorts(numbered);
}

}  // namespace platform
