#pragma once

#include <cstdint>
#include <span>

#include "addin/base/F6500_ids.h"
#include "platform/rtl/Strings.h"

namespace F6500 {

inline constexpr char16_t kModel6500[] = u"Zuzav 6500";
inline constexpr char16_t kModel6200[] = u"Zuzav 6200";

/// One result of a function that has several, as the host shows it.
struct CFunctionItem {
    std::int32_t kind;
    EIDS caption;
    const char16_t* unit;
};

/// The letters that mark a value in the tester's lines, and the place of that value among the results.
struct CValueMarker {
    const char16_t* text;
    std::size_t result;
};

/// Who says whether a function has passed.
enum class EVerdict { None, Tester, User };

/// A function that the host can run live.
struct CMeasuringFunction {
    const char16_t* name;
    EIDS description;
    const char16_t* descriptionSuffix = u"";
    const char16_t* unit = u"";
    std::span<const CFunctionItem> items = {};
    bool on6200 = true;

    int command = 0;
    int steps = 0;     ///< How long the tester measures, in quarters of a second.
    int readings = 0;  ///< How often it reports meanwhile, in `linesEach` lines.
    int linesEach = 0;
    std::span<const CValueMarker> markers = {};  ///< A line belongs to the first that it holds.
    EVerdict verdict = EVerdict::None;
};

/// In the order in which the host lists them.
std::span<const CMeasuringFunction> GetMeasuringFunctions();
/// The function of exactly this name, or null.
const CMeasuringFunction* FindMeasuringFunction(const UnicodeString& name);

}  // namespace F6500
