/*
 * Answers questions about the host: the user's rights, its version, the options in its ini file,
 * and the folders in use. Nothing is cached here, so each answer reflects the moment of the call.
 * The option readers share TryReadHostOption, which keeps "file unreadable" apart from "key
 * missing", and each caller decides what an unreadable file means.
 */
#include "addin/base/F6500_utilities.h"

#include <optional>

#include "BTL/system/BTL_Paths.h"
#include "addin_base/AWU_AddIn.h"
#include "hostlink/AW_RO_Database.h"
#include "hostlink/AW_UserRights.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/IniFiles.h"

namespace F6500 {
namespace {

constexpr char16_t kGlobalRights[] = u"GLOBAL";

}  // namespace

bool HasRightGlobalDB() {
    return AW::CUserRights().HasPrivilege(kGlobalRights, u"DB", 5);
}

bool HasTestingRight(int level) {
    return AW::CUserRights().HasPrivilege(kGlobalRights, u"TESTING", level);
}

bool LacksTestingRight7() {
    return !HasTestingRight(7);
}

bool LacksTestingRight8() {
    return !HasTestingRight(8);
}

bool HasTableRight1(int table, AW::CRoDatabase& database) {
    return database.HasPrivilege(table, 1);
}

bool HasTableRight2(int table, AW::CRoDatabase& database) {
    return database.HasPrivilege(table, 2);
}

bool HasTableRight5(int table, AW::CRoDatabase& database) {
    return database.HasPrivilege(table, 5);
}

bool HostUsesTaskKinds() {
    AW::CAppVersionInfo info;
    AWU::gAddIn->GetAppVersionInfo(info);
    return info.UsesTaskKinds;
}

UnicodeString GetHostIniFolder() {
    return BTL::GetUserIniPath();
}

namespace {

/// Nothing when the file cannot be read.
std::optional<UnicodeString> TryReadHostOption(const UnicodeString& key, const UnicodeString& fallback) try {
    return TIniFile(GetHostIniFolder() + u"xq.ini").ReadString(u"OPTIONS", key, fallback);
} catch (...) {
    // Whatever the read raises ends here, so option readers never throw for a bad file.
    return std::nullopt;
}

}  // namespace

UnicodeString ReadHostOption(const UnicodeString& key, const UnicodeString& fallback) {
    return TryReadHostOption(key, fallback).value_or(fallback);
}

bool IsHostOptionOn(const UnicodeString& key, bool fallback) {
    // A missing key yields the fallback's own word and so the fallback. An unreadable file yields
    // no value and so false, even when the fallback is true.
    const std::optional<UnicodeString> value = TryReadHostOption(key, fallback ? u"TRUE" : u"FALSE");
    // Blanks and case are ignored: " true " is on, while "1" or "yes" is off.
    return value && SameText(value->Trim(), u"TRUE");
}

bool DefaultReportProtection() {
    // Unlike the other switches, this one counts only in upper case.
    return ReadHostOption(u"DefaultReportProtection", u"FALSE") == u"TRUE";
}

UnicodeString GetWorkingFolder() {
    return ExtractFilePath(AWU::gAddIn->GetDataFileName());
}

}  // namespace F6500
