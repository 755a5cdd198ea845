#pragma once

#include <array>
#include <cstdint>

#include "hostlink/boundary/NativeLayout.h"
#include "hostlink/boundary/Types.h"

namespace AW {

class AAddIn;
struct CLinkBlock;

inline constexpr std::uint32_t kInterfaceTag = 0x53462B41;  // "A+FS"
inline constexpr std::int32_t kInterfaceVersion = 1100;
inline constexpr std::int32_t kRecordLayerVersion = 110;
inline constexpr std::int32_t kDBDefNo = 11904;

/// What the host offers before anything has been looked up by name.
struct CHostServices {
    /// Nonzero when the host accepts the tag and the version.
    std::int32_t (*CheckInterface)(std::uint32_t tag, std::int32_t version);
    void (*RegisterClass)(CLinkBlock* block, const char* typeName, TFactory factory);
    std::int32_t (*GetClassId)(CLinkBlock* block, const char* typeName);
    THandle (*Attach)(AAddIn* addIn, THandle context);
    /// Null when the host has no such function.
    TAnyFunction (*GetHostFunction)(const char* className, const char* methodName);
};

struct CAddInLookup {
    /// Null when the add-in has no such function.
    TAnyFunction (*GetAddInFunction)(const char* className, const char* methodName);
};

template <class L>
struct GLinkBlock {
    std::array<std::uint8_t, 12> HostData{};
    typename L::template Pointer<void> Context{};
    typename L::template Pointer<const CHostServices> Services{};

    // The add-in fills the rest.
    std::uint32_t Tag = 0;
    std::int32_t Version = 0;
    typename L::template Pointer<const char16_t> AddInName{};
    typename L::template Pointer<AAddIn> AddIn{};
    typename L::template Pointer<const CAddInLookup> AddInLookup{};
};

/// Owned by the host, which keeps it valid from the handshake until the module has been unloaded.
struct CLinkBlock : GLinkBlock<CNativeLayout> {};

/// Through this the host learns which database definition the add-in's record classes were made from.
struct CRoDefinitionBlock {
    std::array<std::uint8_t, 0x28> HostData{};
    std::int32_t DBDefNo = 0;
};

/// Constructed by the add-in, filled by the host.
struct CAppVersionInfo {
    std::int32_t RecordVersion = 3;
    std::array<std::int32_t, 5> Numbers{};
    std::array<bool, 12> Flags{};
    bool UsesTaskKinds = false;
    std::array<bool, 4> MoreFlags{};
    std::array<std::uint8_t, 3> HostData{};
    std::int32_t Extra = 0;
};

}  // namespace AW

/// The two symbols that an add-in module exports.
extern "C" void MORVI(AW::CLinkBlock* block);
extern "C" void MORVI_RO(AW::CRoDefinitionBlock* block);
