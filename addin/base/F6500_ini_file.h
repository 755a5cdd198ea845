#pragma once

#include <array>
#include <cstdint>

#include "addin/base/F6500_firmware.h"
#include "addin_base/AWU_IniFile.h"

namespace F6500 {

/// Who starts an import from the tester. The settings store these numbers.
enum class ETransferStart : std::int32_t { Automatic = 0, Manual = 1, Ask = 2 };

/// The review grid's visibility flags, in the order of the file. Each is stored as its name and "IsVisible".
enum class EColumnFlag {
    DOIMPORT,
    DEV_EXIST_ICON,
    CUST_TESTDEV,
    DEV_NO_TESTDEV,
    DEV_TYPE_TESTDEV,
    LOC_TESTDEV,
    CUST_APP,
    DEV_NO_APP,
    DEV_TYPE_APP,
    LOC_APP,
    MANUFACTURER_APP,
    DEV_KIND_APP,
    COST_APP,
    TESTPERSON,
    RESULT,
    TESTDATE,
    HAZARD_CLASS,
    TEST_KIND,
};
inline constexpr std::size_t kColumnFlagCount = 18;

/// The add-in's settings: read on construction, and written back on destruction if a value changed.
/// A changed object writes all its values, so keep one only for as long as the task at hand.
/// Read the members directly; change them through the setters, or the change is not stored.
class CINIFile : public AWU::CIniFile {
public:
    CINIFile();
    ~CINIFile() override;

    AnsiString LastTester;
    AnsiString LastTestDeviceSerialNr;
    AnsiString ImportPath;  ///< The export file chosen last.
    ETransferStart Transfer{};
    int Pause = 0;  ///< Milliseconds between the start codes, as stored. Wait `GetPause()`.
    EFirmware Firmware{};
    bool UseTaskKinds = false;  ///< Read and written only when the host uses task kinds, like `LastTaskKind`.
    AnsiString LastTaskKind;
    bool UpdateDeviceData = false;
    bool ImportFromDiversEscapFile = false;  ///< Offer to import a whole folder.
    bool UseImportinterface = false;         ///< Show the review grid.
    bool DisplayHint = false;
    bool SaveDepartmentAsLocation = false;
    UnicodeString DefaultTestKind;

    bool IsColumnVisible(EColumnFlag column) const;
    /// "Pause" within what a tester can need. A hand-edited value beyond stays in the file, but is not waited for.
    std::uint32_t GetPause() const;

    void SetLastTester(const AnsiString& value) { Set(LastTester, value); }
    void SetLastTestDeviceSerialNr(const AnsiString& value) { Set(LastTestDeviceSerialNr, value); }
    void SetImportPath(const AnsiString& value) { Set(ImportPath, value); }
    void SetTransfer(ETransferStart value) { Set(Transfer, value); }
    void SetFirmware(EFirmware value) { Set(Firmware, value); }
    void SetUseTaskKinds(bool value) { Set(UseTaskKinds, value); }
    void SetLastTaskKind(const AnsiString& value) { Set(LastTaskKind, value); }
    void SetUpdateDeviceData(bool value) { Set(UpdateDeviceData, value); }
    void SetImportFromDiversEscapFile(bool value) { Set(ImportFromDiversEscapFile, value); }
    void SetUseImportinterface(bool value) { Set(UseImportinterface, value); }
    void SetDisplayHint(bool value) { Set(DisplayHint, value); }
    void SetColumnVisible(EColumnFlag column, bool value);
    void SetSaveDepartmentAsLocation(bool value) { Set(SaveDepartmentAsLocation, value); }
    void SetDefaultTestKind(const UnicodeString& value) { Set(DefaultTestKind, value); }

protected:
    void LoadSpecific() override;
    void SaveSpecific() override;

private:
    template <class Visitor>
    void VisitKeys(Visitor visit);

    std::array<bool, kColumnFlagCount> columnVisible_{};
};

}  // namespace F6500
