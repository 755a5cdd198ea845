#pragma once

#include <cstdint>

#include "platform/rtl/Strings.h"

namespace AW {
class CRoDatabase;
}

namespace F6500 {

/// The task kind id of a run without a task kind.
inline constexpr std::int64_t kNoTaskKind = -2;

/// The host's record classes. The same numbers name its tables in the tests of rights.
namespace HostClass {
inline constexpr int kDeviceType = 9;
inline constexpr int kDevice = 10;
inline constexpr int kTestReport = 25;
inline constexpr int kTestReportItem = 27;
inline constexpr int kTestResult = 29;
inline constexpr int kVisualWorkStep = 48;
inline constexpr int kElectricalWorkStep = 69;
inline constexpr int kTestKind = 101;
inline constexpr int kDueDate = 127;
inline constexpr int kTaskKind = 272;
}  // namespace HostClass

/// The user's rights. Each call asks the host, and raises what the host raises.
bool HasRightGlobalDB();
bool HasTestingRight(int level);
bool LacksTestingRight7();
bool LacksTestingRight8();
bool HasTableRight1(int table, AW::CRoDatabase& database);  ///< To insert.
bool HasTableRight2(int table, AW::CRoDatabase& database);  ///< To change.
bool HasTableRight5(int table, AW::CRoDatabase& database);  ///< To import.

bool HostUsesTaskKinds();

/// The folder of the host's "xq.ini", with a trailing backslash.
UnicodeString GetHostIniFolder();
/// A value of the host's section "OPTIONS"; the fallback also when the file cannot be read.
UnicodeString ReadHostOption(const UnicodeString& key, const UnicodeString& fallback);
/// Whether that value is "TRUE", in any case. False when the file cannot be read.
bool IsHostOptionOn(const UnicodeString& key, bool fallback);
bool DefaultReportProtection();

/// The folder of the data file and the working copies, with a trailing backslash.
UnicodeString GetWorkingFolder();

}  // namespace F6500
