#include "BTL/system/WIN_ComValues.h"

#include <algorithm>
#include <iterator>

namespace WIN {
namespace {

// Each table is indexed by its enumeration.
constexpr std::uint32_t kRates[] = {110,   300,   600,   1200,  2400,  4800,   9600,   14400,
                                    19200, 28800, 38400, 56000, 57600, 115200, 128000, 256000};
constexpr std::uint8_t kByteSizes[] = {5, 6, 7, 8};
constexpr std::uint8_t kParities[] = {NOPARITY, EVENPARITY, ODDPARITY, MARKPARITY};
constexpr std::uint8_t kStopBits[] = {ONESTOPBIT, ONE5STOPBITS, TWOSTOPBITS};

/// Ten bits a byte, in milliseconds at one baud.
constexpr int kByteTimeAtOneBaud = 10000;
/// No driver takes this value.
constexpr std::uint8_t kInvalidSetting = 0xFF;

template <typename Enum, typename Value, std::size_t size>
Enum ToEnum(const Value (&table)[size], Value value, Enum fallback = {}) {
    const auto found = std::ranges::find(table, value);
    return found == std::end(table) ? fallback : static_cast<Enum>(found - table);
}

template <typename Value, std::size_t size>
Value FromEnum(const Value (&table)[size], int index, Value fallback) {
    return index >= 0 && index < std::ssize(table) ? table[index] : fallback;
}

}  // namespace

EBaud Int2Baud(int rate) {
    return ToEnum(kRates, static_cast<std::uint32_t>(rate), kBaud9600);
}

int Baud2Int(EBaud baud) {
    return static_cast<int>(FromEnum(kRates, baud, kRates[kBaud9600]));
}

CComValues CComValues::FromDCB(const DCB& dcb) {
    return {ToEnum<EBaud>(kRates, dcb.BaudRate), ToEnum<EBits>(kByteSizes, dcb.ByteSize),
            ToEnum<EParity>(kParities, dcb.Parity), ToEnum<EStopBits>(kStopBits, dcb.StopBits)};
}

void CComValues::ApplyTo(DCB& dcb) const {
    dcb.BaudRate = static_cast<std::uint32_t>(Baud2Int(Baud));
    dcb.ByteSize = FromEnum(kByteSizes, Bits, kInvalidSetting);
    dcb.Parity = FromEnum(kParities, Parity, kInvalidSetting);
    dcb.StopBits = FromEnum(kStopBits, StopBits, kInvalidSetting);
    dcb.fParity = false;
}

CCommTimeouts::CCommTimeouts(EBaud baud, std::uint32_t interval, std::uint32_t writeConstant) {
    const auto byteTime = static_cast<std::uint32_t>(std::max(kByteTimeAtOneBaud / Baud2Int(baud), 1));
    *this = CCommTimeouts(interval, byteTime, interval, byteTime, writeConstant);
}

}  // namespace WIN
