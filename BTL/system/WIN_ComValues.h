#pragma once

#include <cstdint>

#include "platform/win/CommTypes.h"

namespace WIN {

/// A port number: 0 for COM1, up to 255 for COM256.
enum ECom : std::int32_t { kNoCom = -1, kCom1 = 0, kLastCom = 255 };

constexpr ECom Int2Com(int number) {
    return static_cast<ECom>(number - 1);
}

constexpr int Com2Int(ECom port) {
    return port + 1;
}

enum EBaud : std::int32_t {
    kBaud110,
    kBaud300,
    kBaud600,
    kBaud1200,
    kBaud2400,
    kBaud4800,
    kBaud9600,
    kBaud14400,
    kBaud19200,
    kBaud28800,
    kBaud38400,
    kBaud56000,
    kBaud57600,
    kBaud115200,
    kBaud128000,
    kBaud256000,
};

/// Both give 9600 baud for what the table does not hold.
EBaud Int2Baud(int rate);
int Baud2Int(EBaud baud);

enum EBits : std::int32_t { kBits5, kBits6, kBits7, kBits8 };
/// Even and odd are numbered the other way round in the device control block.
enum EParity : std::int32_t { kParityNone, kParityEven, kParityOdd, kParityMark };
enum EStopBits : std::int32_t { kStopBits1, kStopBits1_5, kStopBits2 };

/// The line settings.
struct CComValues {
    EBaud Baud = kBaud4800;
    EBits Bits = kBits8;
    EParity Parity = kParityNone;
    EStopBits StopBits = kStopBits1;

    bool operator==(const CComValues&) const = default;

    /// A setting that has no enumerator reads as enumerator 0.
    static CComValues FromDCB(const DCB& dcb);
    /// Sets the four values and switches the parity check off; the other fields stay.
    void ApplyTo(DCB& dcb) const;
};

struct CCommTimeouts : COMMTIMEOUTS {
    CCommTimeouts() = default;
    CCommTimeouts(const COMMTIMEOUTS& timeouts) : COMMTIMEOUTS(timeouts) {}
    CCommTimeouts(std::uint32_t readInterval, std::uint32_t readMultiplier, std::uint32_t readConstant,
                  std::uint32_t writeMultiplier, std::uint32_t writeConstant)
        : COMMTIMEOUTS{readInterval, readMultiplier, readConstant, writeMultiplier, writeConstant} {}
    /// Both multipliers are the time of one byte at this rate, and at least 1.
    CCommTimeouts(EBaud baud, std::uint32_t interval, std::uint32_t writeConstant);
};

struct CComBufferSize {
    std::uint32_t InQueue = 5120;
    std::uint32_t OutQueue = 5120;
};

}  // namespace WIN
