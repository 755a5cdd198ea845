/*
 * Holds the constant table of the measurements that can run live, and finds a row by its name.
 * CModule::AddFunctions walks the table to announce the functions to the host, while
 * CDriver::Measure takes from a row the command to send, the time to wait and the markers that
 * sort the answer. In a row with items, a marker's result number is the place of its value in the
 * item list, so the two lists must change together.
 */
#include "addin/tester/F6500_functions.h"

#include "hostlink/boundary/TesterBlocks.h"

namespace F6500 {
namespace {

// The host draws "\W" as an omega.
constexpr char16_t kOhm[] = u"\\W";
constexpr char16_t kMegaohm[] = u"M\\W";

constexpr CFunctionItem kLoadItems[] = {
    {AW::kItemKindValue, EIDS::DscrLoadCurrent, u"A"},
    {AW::kItemKindValue, EIDS::DscrPower, u"VA"},
    {AW::kItemKindValue, EIDS::DscrDifferentialCurrent, u"mA"},
};
// The check comes last because AddResults adds the tester's verdict after the values, which kLead
// puts at 0 and 1.
constexpr CFunctionItem kLeadItems[] = {
    {AW::kItemKindValue, EIDS::DscrEarth, kOhm},
    {AW::kItemKindValue, EIDS::DscrInsulation, kMegaohm},
    {AW::kItemKindCheck, EIDS::DscrFunction, u""},
};
constexpr CFunctionItem kPelvItems[] = {{AW::kItemKindCheck, EIDS::QuestionPelv, u""}};

constexpr CValueMarker kEarth[] = {{u"R", 0}};
constexpr CValueMarker kInsulation[] = {{u"M", 0}};
constexpr CValueMarker kCurrent[] = {{u"mA", 0}};
// A line goes to the first marker that it holds, so "mA" must stand before "A": "0.5 mA" holds
// both, and in the other order it would land at 0, the load current, instead of 2, the
// differential current.
constexpr CValueMarker kLoad[] = {{u"mA", 2}, {u"A", 0}, {u"W", 1}};
constexpr CValueMarker kLead[] = {{u"R", 0}, {u"M", 1}};

// clang-format off
constexpr CMeasuringFunction kFunctions[] = {
    // name              description                  suffix     unit      items       6200  cmd steps lines
    {u"F6500 Rpe 200mA", EIDS::DscrEarth,             u" 200mA", kOhm,     {},         true,  1, 12, 1, 1, kEarth},
    {u"F6500 Rpe 10A",   EIDS::DscrEarth,             u" 10A",   kOhm,     {},         true,  2, 12, 1, 1, kEarth},
    {u"F6500 Riso",      EIDS::DscrInsulation,        u"",       kMegaohm, {},         true,  3, 24, 1, 1, kInsulation},
    {u"F6500 Iea",       EIDS::DscrSubstituteLeakage, u"",       u"mA",    {},         true,  4, 12, 2, 1, kCurrent},
    {u"F6500 Ib",        EIDS::DscrTouchCurrent,      u"",       u"mA",    {},         true,  5, 20, 3, 1, kCurrent},
    {u"F6500 Ib(P)",     EIDS::DscrTouchCurrent,      u" (P)",   u"mA",    {},         false, 5, 20, 3, 1, kCurrent},
    {u"F6500 Id/Il",     EIDS::DscrLoadAndLeakage,    u"",       u"",      kLoadItems, true,  6, 20, 3, 3, kLoad},
    {u"F6500 Id/Il(P)",  EIDS::DscrLoadAndLeakage,    u" (P)",   u"",      kLoadItems, false, 6, 20, 3, 3, kLoad},
    {u"F6500 L-Test",    EIDS::DscrLeadTest,          u"",       u"",      kLeadItems, true,  7, 52, 1, 3, kLead,
     EVerdict::Tester},
    {u"F6500 PELV",      EIDS::DscrPelv,              u"",       u"",      kPelvItems, false, 0, 0,  0, 0, {},
     EVerdict::User},
};
// clang-format on

}  // namespace

std::span<const CMeasuringFunction> GetMeasuringFunctions() {
    return kFunctions;
}

// The whole name must match, including case: "F6500 Ib" does not find "F6500 Ib(P)". The pointer
// leads into the constant table, so it stays valid and must not be freed.
const CMeasuringFunction* FindMeasuringFunction(const UnicodeString& name) {
    for (const CMeasuringFunction& function : kFunctions) {
        if (name.view() == function.name) {
            return &function;
        }
    }
    return nullptr;
}

}  // namespace F6500
