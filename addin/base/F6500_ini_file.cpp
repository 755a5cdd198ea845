#include "addin/base/F6500_ini_file.h"

#include <algorithm>
#include <type_traits>

#include "addin/base/F6500_utilities.h"

namespace F6500 {
namespace {

constexpr std::array<const char16_t*, kColumnFlagCount> kColumnNames = {
    u"DOIMPORT", u"DEV_EXIST_ICON", u"CUST_TESTDEV", u"DEV_NO_TESTDEV", u"DEV_TYPE_TESTDEV", u"LOC_TESTDEV",
    u"CUST_APP", u"DEV_NO_APP",     u"DEV_TYPE_APP", u"LOC_APP",        u"MANUFACTURER_APP", u"DEV_KIND_APP",
    u"COST_APP", u"TESTPERSON",     u"RESULT",       u"TESTDATE",       u"HAZARD_CLASS",     u"TEST_KIND",
};

constexpr int kDefaultPause = 1000;
/// Ten times the default. With four pauses, the start of a transfer takes at most 40 seconds.
constexpr int kLongestPause = 10000;

template <class T>
constexpr bool kIsText = std::is_class_v<T>;

}  // namespace

CINIFile::CINIFile() {
    ReadFile();
    // Reading notes a new version. Left for later, that change would overwrite those of younger settings objects.
    WriteFile();
    changed_ = false;  // Also after a failure, which the user has just been told of.
}

CINIFile::~CINIFile() {
    WriteFile();
}

/// Calls `visit(key, member, default)` in the order of the file.
template <class Visitor>
void CINIFile::VisitKeys(Visitor visit) {
    visit(u"Last tester", LastTester, u"");
    visit(u"Last test device serial nr", LastTestDeviceSerialNr, u"");
    visit(u"Import path", ImportPath, u"");
    visit(u"Transfer", Transfer, ETransferStart::Automatic);
    visit(u"Pause", Pause, kDefaultPause);
    visit(u"Firmware", Firmware, EFirmware::V1_18);
    if (HostUsesTaskKinds()) {
        visit(u"Use task kinds", UseTaskKinds, true);
        visit(u"Last task kind", LastTaskKind, u"");
    }
    visit(u"update device data", UpdateDeviceData, false);
    visit(u"Import from Divers ESCAP File", ImportFromDiversEscapFile, false);
    visit(u"Use Importinterface", UseImportinterface, false);
    visit(u"Display hint", DisplayHint, true);
    for (std::size_t i = 0; i < kColumnFlagCount; ++i) {
        visit(UnicodeString(kColumnNames[i]) + u"IsVisible", columnVisible_[i], true);
    }
    visit(u"Save department as location", SaveDepartmentAsLocation, true);
    visit(u"test kind", DefaultTestKind, u"DIN EN 50678 (VDE 0701)");
}

void CINIFile::LoadSpecific() {
    VisitKeys([this]<class T>(const UnicodeString& key, T& member, auto fallback) {
        if constexpr (kIsText<T>) {
            member = T(ReadString(key, fallback));
        } else {
            member = static_cast<T>(ReadInteger(key, static_cast<int>(fallback)));
        }
    });
}

void CINIFile::SaveSpecific() {
    VisitKeys([this]<class T>(const UnicodeString& key, const T& member, auto) {
        if constexpr (kIsText<T>) {
            WriteString(key, member);
        } else {
            WriteInteger(key, static_cast<int>(member));
        }
    });
}

std::uint32_t CINIFile::GetPause() const {
    return static_cast<std::uint32_t>(std::clamp(Pause, 0, kLongestPause));
}

bool CINIFile::IsColumnVisible(EColumnFlag column) const {
    return columnVisible_.at(static_cast<std::size_t>(column));
}

void CINIFile::SetColumnVisible(EColumnFlag column, bool value) {
    Set(columnVisible_.at(static_cast<std::size_t>(column)), value);
}

}  // namespace F6500
