#include "addin/parser/F6500_copies.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "addin/parser/F6500_measured_values.h"

namespace F6500 {
namespace {

/// The members that the tester fills from the head of a record, beside its test number.
constexpr UnicodeString CProtokoll::*kHeadFields[] = {
    &CProtokoll::TestDate,   &CProtokoll::DeviceNo,   &CProtokoll::UserDef,
    &CProtokoll::Customer,   &CProtokoll::Location,   &CProtokoll::Department,
    &CProtokoll::TesterName, &CProtokoll::DeviceType, &CProtokoll::Memo,
};

/// What a record without the line holds.
bool IsUnset(const UnicodeString& value) {
    return value.IsEmpty() || value.view() == kNoTesterName;
}

bool HeadIsBeginningOf(const CProtokoll& shorter, const CProtokoll& longer) {
    // The head comes before the tests: a copy that lacks a line of it stopped there.
    return std::ranges::all_of(kHeadFields, [&](UnicodeString CProtokoll::*field) {
        return shorter.*field == longer.*field || (IsUnset(shorter.*field) && shorter.Values.empty());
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
    std::size_t First;  ///< Where the record stays.
    std::size_t Best;   ///< The most complete copy so far.
    bool Differ = false;
    bool Several = false;
};

/// Whether `shorter` is `longer`, or `longer` cut short: its head is that of `longer`, or the beginning of it where it
/// holds no test, and each of its values is one of those of `longer`. The values are kept in the order of the kinds of
/// test, not of the lines, so a copy cut after any line holds some of them, not their first: where `longer` holds each,
/// it holds every failure of `shorter` too. Its last line may be a measurement whose limit line the cut left out; only
/// one line is the last, so only one of its values may lack the limit that `longer` gives it.
bool IsBeginningOf(const CProtokoll& shorter, const CProtokoll& longer) {
    if (!HeadIsBeginningOf(shorter, longer) || shorter.Values.size() > longer.Values.size()) {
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

}  // namespace

void JoinCopies(std::vector<CProtokoll>& records) {
    // The records by tester and test number, each group in the order of the run. Most runs hold no copy at all, and
    // this index is all that the search adds to them.
    std::vector<std::uint32_t> order;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!records[i].RecordId.IsEmpty()) {
            order.push_back(static_cast<std::uint32_t>(i));
        }
    }
    const auto key = [&](std::uint32_t i) { return std::tie(records[i].TesterSerialNo, records[i].RecordId); };
    std::ranges::sort(order, [&](std::uint32_t one, std::uint32_t other) {
        return std::tuple(key(one), one) < std::tuple(key(other), other);
    });
    std::vector<bool> dropped(records.size());
    bool anyDropped = false;
    std::vector<CCopies> found;
    for (auto group = order.begin(); group != order.end();) {
        const auto end = std::find_if(group, order.end(), [&](std::uint32_t i) { return key(i) != key(*group); });
        found.clear();
        for (auto member = group; member != end && end - group > 1; ++member) {
            const CProtokoll& copy = records[*member];
            // Records of one test number whose heads differ are two records, as after the memory was cleared.
            const auto same = std::ranges::find_if(found, [&](const CCopies& copies) {
                const CProtokoll& best = records[copies.Best];
                return HeadIsBeginningOf(copy, best) || HeadIsBeginningOf(best, copy);
            });
            if (same == found.end()) {
                found.push_back({*member, *member});
                continue;
            }
            same->Several = true;
            dropped[*member] = true;
            anyDropped = true;
            const CProtokoll& best = records[same->Best];
            if (IsBeginningOf(copy, best)) {
                // Of two alike, a damaged one may have held more than it shows, as a failure that a stray empty line
                // parted from it: the sound one must not stand for it.
                if (copy.Damaged && !best.Damaged && IsBeginningOf(best, copy)) {
                    same->Best = *member;
                }
            } else if (IsBeginningOf(best, copy)) {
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
                MarkDamaged(records[copies.First], EFlaw::CopiesDiffer);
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
