#pragma once

#include <cstdint>

// The records and codes of serial communications.

inline constexpr std::uint8_t NOPARITY = 0, ODDPARITY = 1, EVENPARITY = 2, MARKPARITY = 3, SPACEPARITY = 4;
inline constexpr std::uint8_t ONESTOPBIT = 0, ONE5STOPBITS = 1, TWOSTOPBITS = 2;
inline constexpr std::uint8_t DTR_CONTROL_DISABLE = 0, DTR_CONTROL_ENABLE = 1, DTR_CONTROL_HANDSHAKE = 2;
inline constexpr std::uint8_t RTS_CONTROL_DISABLE = 0, RTS_CONTROL_ENABLE = 1, RTS_CONTROL_HANDSHAKE = 2,
                              RTS_CONTROL_TOGGLE = 3;

/// Codes of `EscapeCommFunction`.
inline constexpr std::uint32_t SETRTS = 3, CLRRTS = 4, SETDTR = 5, CLRDTR = 6, SETBREAK = 8, CLRBREAK = 9;

/// Bits of the modem status.
inline constexpr std::uint32_t MS_CTS_ON = 0x10, MS_DSR_ON = 0x20, MS_RING_ON = 0x40, MS_RLSD_ON = 0x80;

/// Bits of the event mask.
inline constexpr std::uint32_t EV_RXCHAR = 0x01, EV_CTS = 0x08, EV_DSR = 0x10, EV_RLSD = 0x20, EV_RING = 0x100;

inline constexpr std::uint32_t FILE_FLAG_OVERLAPPED = 0x40000000;
inline constexpr std::uint32_t ERROR_IO_PENDING = 997;

/// The device control block: the line settings of a port.
struct DCB {
    std::uint32_t BaudRate = 9600;
    bool fParity = false;
    std::uint8_t fDtrControl = DTR_CONTROL_ENABLE;
    std::uint8_t fRtsControl = RTS_CONTROL_ENABLE;
    bool fAbortOnError = false;
    std::uint8_t ByteSize = 8;
    std::uint8_t Parity = NOPARITY;
    std::uint8_t StopBits = ONESTOPBIT;

    bool operator==(const DCB&) const = default;
};

/// Milliseconds. A transfer of n bytes may take constant + n * multiplier, and for ever when both are 0. A read also
/// ends when the line is quiet for the interval after a byte. `kReturnAtOnce` as the interval, with no total, takes
/// only what has arrived.
struct COMMTIMEOUTS {
    static constexpr std::uint32_t kReturnAtOnce = 0xFFFFFFFF;

    std::uint32_t ReadIntervalTimeout = 0;
    std::uint32_t ReadTotalTimeoutMultiplier = 0;
    std::uint32_t ReadTotalTimeoutConstant = 0;
    std::uint32_t WriteTotalTimeoutMultiplier = 0;
    std::uint32_t WriteTotalTimeoutConstant = 0;

    bool operator==(const COMMTIMEOUTS&) const = default;
};

struct COMSTAT {
    std::uint32_t cbInQue = 0;
    std::uint32_t cbOutQue = 0;
};

struct COMMPROP {
    std::uint32_t dwCurrentTxQueue = 0;
    std::uint32_t dwCurrentRxQueue = 0;
};

/// The state of a wait that does not block.
struct OVERLAPPED {
    bool pending = false;
};
