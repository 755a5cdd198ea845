#pragma once

#include <array>
#include <cstdint>

#include "hostlink/boundary/NativeLayout.h"
#include "platform/rtl/Variant.h"

namespace AW {

inline constexpr int kMaxKeyFields = 16;
inline constexpr int kMaxReferences = 128;
inline constexpr int kMaxFourthTableEntries = 32;

/// The kinds of a record class.
inline constexpr std::int32_t kKindRecord = 1;
inline constexpr std::int32_t kKindSet = 2;
inline constexpr std::int32_t kKindList = 3;

/// Fields with a type code in this range hold bulk data, which the dumps leave out.
inline constexpr std::int32_t kFirstBulkType = 14;
inline constexpr std::int32_t kLastBulkType = 18;

/// An array of which the host has filled the first `Count` entries.
template <int Size>
struct GCountedNumbers {
    std::int32_t Count = 0;
    std::array<std::int32_t, Size> Numbers{};
};

template <class L>
struct GRoObjectDefInit {
    using Chars = typename L::template Pointer<const char16_t>;

    std::int32_t RecordVersion = 8;
    std::int32_t Number1 = 0;
    bool HasThirdTable = false;
    std::int32_t Number2 = 0;
    std::int32_t Number3 = 0;
    std::int32_t Kind = 0;
    bool Flag1 = false;
    Chars Text1{};
    Chars Name{};
    Chars Text2{};
    Chars Text3{};
    Chars Text4{};
    std::int32_t FieldCount = 0;
    std::int32_t IndexCount = 0;
    GCountedNumbers<kMaxKeyFields> PrimaryKey;
    GCountedNumbers<kMaxKeyFields> SecondaryKey;
    Chars Text5{};
    GCountedNumbers<kMaxReferences> References;
    GCountedNumbers<kMaxReferences> ThirdTable;
    GCountedNumbers<kMaxFourthTableEntries> FourthTable;
    bool Flag2 = false;
    /// Has as many entries as `References`.
    std::array<std::int32_t, kMaxReferences> SecondReferences{};
    typename L::Text Text6{};
};

template <class L>
struct GRoFieldDef {
    std::int32_t RecordVersion = 2;
    std::int32_t HostData1 = -1;
    /// Owned by the host; null until the host has filled the definition.
    typename L::template Pointer<const char16_t> Name{};
    std::array<std::int32_t, 4> HostData2{};
    std::int32_t TypeCode = 0;
    std::int32_t HostData3 = 0;
    bool HostFlag = false;
    std::array<std::int32_t, 2> HostData4{0, -1};
    std::array<std::uint8_t, 4> FlagSets{};
    std::int32_t Reserved = 0;
    typename L::template Object<Variant, 16> Value{};
};

/// The definition of one field. Constructed by the add-in, filled by the host.
struct CRoFieldDef : GRoFieldDef<CNativeLayout> {};

}  // namespace AW

namespace JV {

/// The definition of one record class. Constructed by the add-in, filled by the host, which owns the characters.
struct CRoObjectDefInit : AW::GRoObjectDefInit<AW::CNativeLayout> {};

}  // namespace JV
