#include "addin/parser/F6500_copies.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "addin/parser/F6500_identity.h"
#include "addin/parser/F6500_measured_values.h"

namespace F6500 {
namespace {

/// The members that the tester fills from the head of a record, beside its test number and date.
constexpr UnicodeString CProtokoll::*kHeadFields[] = {
    &CProtokoll::DeviceNo,   &CProtokoll::UserDef,    &CProtokoll::Customer,   &CProtokoll::Location,
    &CProtokoll::Department, &CProtokoll::TesterName, &CProtokoll::DeviceType, &CProtokoll::Memo,
};

/// What a record without the line holds.
bool IsUnset(const UnicodeString& value) {
    return value.IsEmpty() || value.view() == kNoTesterName;
}

/// Whether two dates name one day, however each is printed ("05-MAR-24" and "05-MAR-2024").
bool SameDay(const UnicodeString& one, const UnicodeString& other) {
    if (one == other) {
        return true;
    }
    const std::optional<std::int32_t> day = TestDayOf(one);
    return day && day == TestDayOf(other);
}

/// Whether a field of `shorter` is that of `longer`, or lacks the line of it. A copy that holds no test may have
/// stopped before any line of its head; one that holds tests may only lack a line that `lacking` allows.
bool FieldIsBeginningOf(const UnicodeString& shorter, const UnicodeString& longer, bool lacking) {
    return shorter == longer || (IsUnset(shorter) && lacking);
}

/// Whether the heads of two records name one test: that of one tester, or of one whose serial number could not be
/// read, on one day and of one item.
bool NameOneTest(const CProtokoll& copy, const UnicodeString& testerKey, const CProtokoll& best) {
    const UnicodeString copyKey = TesterKeyOf(copy.TesterSerialNo);
    if (!copyKey.IsEmpty() && !testerKey.IsEmpty() && copyKey != testerKey) {
        return false;
    }
    const auto sameOrCut = [](const CProtokoll& one, const CProtokoll& other) {
        const bool cut = one.Values.empty();
        return (SameDay(one.TestDate, other.TestDate) || (cut && IsUnset(one.TestDate))) &&
               FieldIsBeginningOf(one.DeviceNo, other.DeviceNo, cut);
    };
    return sameOrCut(copy, best) || sameOrCut(best, copy);
}

/// Whether the head of `shorter` is that of `longer`, or its beginning. With `lacking`, it may lack a typed line that
/// `longer` has, as a memo line, also where it holds tests.
bool HeadIsBeginningOf(const CProtokoll& shorter, const CProtokoll& longer, bool lacking = false) {
    // The head comes before the tests: a copy that lacks a line of it stopped there.
    const bool cut = shorter.Values.empty();
    return (SameDay(shorter.TestDate, longer.TestDate) || (cut && IsUnset(shorter.TestDate))) &&
           std::ranges::all_of(kHeadFields, [&](UnicodeString CProtokoll::*field) {
               return FieldIsBeginningOf(shorter.*field, longer.*field, cut || lacking);
           });
}

bool SameValue(const CMesswerte& one, const CMesswerte& other) {
    return one.Name == other.Name && one.Value == other.Value && one.Limit == other.Limit && one.Extra == other.Extra &&
           one.Result == other.Result;
}

/// Whether `shorter` is `longer` without the limit line below it, as a copy that stops after a measurement holds it.
bool SameValueBeforeLimit(const CMesswerte& shorter, const CMesswerte& longer) {
    return shorter.Limit.view() == kPartUnset && longer.Limit.view() != kPartUnset && shorter.Name == longer.Name &&
           shorter.Value == longer.Value && shorter.Extra == longer.Extra && shorter.Result == longer.Result;
}

/// The copies of one record, by their index in the run.
struct CCopies {
    std::size_t First;          ///< Where the record stays.
    std::size_t Best;           ///< The most complete copy so far.
    UnicodeString TesterKey{};  ///< Of the first copy that names its tester.
    bool Differ = false;
    bool Several = false;
};

/// Whether `shorter` is `longer`, or `longer` cut short: its head is that of `longer`, or the beginning of it where it
/// holds no test, and each of its values is one of those of `longer`. The values are kept in the order of the kinds of
/// test, not of the lines, so a copy cut after any line holds some of them, not their first: where `longer` holds each,
/// it holds every failure of `shorter` too. Its last line may be a measurement whose limit line the cut left out; only
/// one line is the last, so only one of its values may lack the limit that `longer` gives it.
bool IsBeginningOf(const CProtokoll& shorter, const CProtokoll& longer, bool lacking = false) {
    if (!HeadIsBeginningOf(shorter, longer, lacking) || shorter.Values.size() > longer.Values.size()) {
        return false;
    }
    std::vector<bool> matched(longer.Values.size());
    const auto match = [&](const CMesswerte& value, auto same) {
        for (std::size_t i = 0; i < longer.Values.size(); ++i) {
            if (!matched[i] && same(value, longer.Values[i])) {
                matched[i] = true;
                return true;
            }
        }
        return false;
    };
    // The values that match whole first, so that one without its limit cannot take the place of one that has it.
    std::vector<const CMesswerte*> unmatched;
    for (const CMesswerte& value : shorter.Values) {
        if (!match(value, SameValue)) {
            unmatched.push_back(&value);
        }
    }
    return unmatched.empty() || (unmatched.size() == 1 && match(*unmatched.front(), SameValueBeforeLimit));
}

/// Whether `shorter` lacks no more than `longer` holds: it is its beginning, or, of the same verdict, it lacks a typed
/// line of its head that `longer` has. A copy that lacks a line and tells another verdict is no part of it.
bool IsLessCompleteThan(const CProtokoll& shorter, const CProtokoll& longer) {
    return IsBeginningOf(shorter, longer) ||
           (HasPassed(shorter) == HasPassed(longer) && IsBeginningOf(shorter, longer, /*lacking=*/true));
}

}  // namespace

void JoinCopies(std::vector<CProtokoll>& records) {
    // The records by test number, each group in the order of the run. Most runs hold no copy at all, and this index is
    // all that the search adds to them. The test number is compared as the tester counts ("0002" is 2).
    std::vector<UnicodeString> numbers(records.size());
    std::vector<std::uint32_t> order;
    for (std::size_t i = 0; i < records.size(); ++i) {
        numbers[i] = TestNumberKeyOf(records[i].RecordId);
        if (!numbers[i].IsEmpty() && !records[i].WholeCopyFollows) {
            order.push_back(static_cast<std::uint32_t>(i));
        }
    }
    std::ranges::sort(order, [&](std::uint32_t one, std::uint32_t other) {
        return std::tie(numbers[one], one) < std::tie(numbers[other], other);
    });
    std::vector<bool> dropped(records.size());
    bool anyDropped = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].WholeCopyFollows) {
            dropped[i] = true;
            anyDropped = true;
        }
    }
    std::vector<CCopies> found;
    for (auto group = order.begin(); group != order.end();) {
        const auto end =
            std::find_if(group, order.end(), [&](std::uint32_t i) { return numbers[i] != numbers[*group]; });
        found.clear();
        for (auto member = group; member != end && end - group > 1; ++member) {
            const CProtokoll& copy = records[*member];
            // Records of one test number of other days or items are other records, as after the memory was cleared;
            // so are those of another tester. A copy whose tester could not be read is held against every tester's.
            const auto same = std::ranges::find_if(found, [&](const CCopies& copies) {
                return NameOneTest(copy, copies.TesterKey, records[copies.Best]);
            });
            const UnicodeString testerKey = TesterKeyOf(copy.TesterSerialNo);
            if (same == found.end()) {
                found.push_back({*member, *member, testerKey});
                continue;
            }
            if (same->TesterKey.IsEmpty()) {
                same->TesterKey = testerKey;
            }
            same->Several = true;
            dropped[*member] = true;
            anyDropped = true;
            const CProtokoll& best = records[same->Best];
            if (IsLessCompleteThan(copy, best)) {
                // Of two alike, a damaged one may have held more than it shows, as a failure that a stray empty line
                // parted from it: the sound one must not stand for it.
                if (copy.Damaged && !best.Damaged && IsBeginningOf(best, copy)) {
                    same->Best = *member;
                }
            } else if (IsLessCompleteThan(best, copy)) {
                same->Best = *member;
            } else {
                same->Differ = true;
            }
        }
        for (const CCopies& copies : found) {
            if (!copies.Several) {
                continue;
            }
            // A record that is written takes the place of its first copy, so that the run keeps the tester's order;
            // one that is refused stays where it is named.
            if (copies.Differ) {
                // Whatever else its first copy lacks, the user must hear that the copies disagree.
                CProtokoll& first = records[copies.First];
                first.Damaged = true;
                first.Flaw = EFlaw::CopiesDiffer;
                first.FlawLine = 0;
            } else if (records[copies.Best].Damaged) {
                dropped[copies.First] = true;
                dropped[copies.Best] = false;
            } else if (copies.Best != copies.First) {
                records[copies.First] = std::move(records[copies.Best]);
            }
        }
        group = end;
    }
    if (!anyDropped) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!dropped[i]) {
            if (kept != i) {
                records[kept] = std::move(records[i]);
            }
            records[kept].Pos = static_cast<std::int32_t>(kept);
            ++kept;
        }
    }
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(kept), records.end());
}

}  // namespace F6500
