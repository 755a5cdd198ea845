#pragma once

#include <array>
#include <cstdint>

#include "hostlink/boundary/ItemList.h"
#include "hostlink/boundary/NativeLayout.h"
#include "hostlink/boundary/Types.h"

namespace AW {

struct CFuncItem;
struct CParamDscrItem;

/// The host's callbacks for one detection run.
struct CDetectionCallbacks {
    std::int32_t (*ReportText)(const UnicodeString& port, const UnicodeString& device);
    void (*ReportDevice)(THandle device);
    std::int32_t (*Poll)();
};

template <class L>
struct GTesterInfo {
    typename L::Text Manufacturer{};
    typename L::Text Type{};
    typename L::Text SerialNo{};
    typename L::Text ExtraText{};
    std::uint64_t ExtraValue1 = 0;
    std::uint64_t ExtraValue2 = 0;
};

/// Who a tester is.
struct CTesterInfo : GTesterInfo<CNativeLayout> {};

/// One result of a live measurement.
struct CResultBlock {
    /// The prefix of a result whose text was empty.
    static constexpr char16_t kNoValue = u'\u00AC';

    /// A leading sign such as '<' or '>'; 0 for none.
    char16_t Prefix = 0;
    std::int32_t Precision = 0;
    std::int32_t Digits = 0;
    alignas(8) double Value = 0.0;
    std::int32_t HostData = 0;
};

/// The kinds of a function's result item.
inline constexpr std::int32_t kItemKindValue = 0;
inline constexpr std::int32_t kItemKindCheck = 2;

template <class L>
struct GFuncItem {
    std::int32_t HostData = 0;
    std::int32_t Kind = kItemKindValue;
    typename L::Text Caption{};
    typename L::Text Unit{};
};

/// One of the results of a function that has several.
struct CFuncItem : GFuncItem<CNativeLayout> {
    CFuncItem(std::int32_t kind, const UnicodeString& caption, const UnicodeString& unit)
        : GFuncItem{0, kind, caption, unit} {}
};

template <class L>
struct GParamDscrItem {
    std::array<std::int32_t, 2> HostData1{};
    std::array<typename L::Text, 2> Texts1{};
    std::array<std::int32_t, 7> HostData2{};
    std::array<typename L::Text, 2> Texts2{};
    std::int32_t HostData3 = 0;
};

/// One parameter of a function.
struct CParamDscrItem : GParamDscrItem<CNativeLayout> {};

/// The description of a measuring function. `List` is the vector that owns the items.
template <class L, template <class> class List>
struct GFuncElecSafetyDscr {
    std::int32_t RecordVersion = 2;
    typename L::Text Name{};
    typename L::Text Caption{};
    typename L::Text Unit{};
    std::array<std::int32_t, 7> HostDefaults{-2, -1, -1, -1, -1, -1, 32767};
    std::int32_t Number1 = 0;
    std::int32_t Number2 = 0;
    typename L::template Object<List<CFuncItem>, 16> FuncItems{};
    typename L::template Object<List<CParamDscrItem>, 16> ParamItems{};
};

struct CFuncDscrBlock : GFuncElecSafetyDscr<CNativeLayout, GItemList_> {};

template <class L>
struct GFuncDscrTransferBuf {
    std::int32_t HostData = 0;
    typename L::Text Name{};
    typename L::Text Caption{};
    std::int32_t FuncItemCount = 0;
    typename L::template Pointer<CFuncItem* const> FuncItems{};
    std::int32_t ParamItemCount = 0;
    typename L::template Pointer<CParamDscrItem* const> ParamItems{};
};

/// A description in flat form. It borrows the items, so the description must outlive it unchanged.
struct CFuncDscrTransferBuf : GFuncDscrTransferBuf<CNativeLayout> {
    explicit CFuncDscrTransferBuf(const CFuncDscrBlock& description);
};

template <class L>
struct GFuncElecSafety {
    std::int32_t RecordVersion = 2;
    typename L::Text Name{};
    std::array<std::int32_t, 2> Numbers{};
    std::int32_t HostData1 = 0;
    std::array<typename L::Text, 2> Texts{};
    std::array<std::int32_t, 7> HostData2{-1, 0, 0, 0, -1, -1, 0};
};

/// What the host knows of one measuring function; filled by `GetFuncInfo`.
struct CFuncElecSafety : GFuncElecSafety<CNativeLayout> {
    explicit CFuncElecSafety(const UnicodeString& name = {}, std::int32_t value = 0) {
        Name = name;
        Numbers = {value, value};
    }
};

}  // namespace AW
