#pragma once

#include <cstdint>
#include <optional>

#include "platform/rtl/Strings.h"

namespace F6500 {

// What tells one of the tester's tests from another, within a run and across imports. A test is the tester's (its
// serial number), its test number, its day and its item. Two texts of one of these may be printed two ways, by two
// exports or two firmware versions, and still name one thing; these keys are the same for both.

/// The tester as one: the serial number trimmed and without leading zeros, so that "0047110" and "47110" are one
/// tester. Empty where none was read: such records are held against nothing by their tester.
UnicodeString TesterKeyOf(const UnicodeString& serialNo);

/// The test number as the tester counts: a plain number without its leading zeros ("0002" and "2" are one). Any other
/// text stays as it is, trimmed; empty where the record has none.
UnicodeString TestNumberKeyOf(const UnicodeString& recordId);

/// The test number as a number, to rank one tester's tests of a day; none where it is no plain number.
std::optional<std::uint64_t> TestNumberOf(const UnicodeString& recordId);

/// The day of a date as the tester prints it: "05-MAR-24" and "05-MAR-2024" are one day. None where it cannot be read.
std::optional<std::int32_t> TestDayOf(const UnicodeString& testDate);

}  // namespace F6500
