#include "addin_base/AWU_IniFile.h"

#include <utility>

#include "BTL/system/BTL_Ci18n.h"
#include "addin_base/AWU_AddIn.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"
#include "platform/win/LastError.h"
#include "platform/win/Paths.h"
#include "platform/win/Profile.h"

namespace AWU {
namespace {

constexpr char16_t kNoSection[] = u"NONE";

constexpr char16_t kVersionKey[] = u"Version";
constexpr char16_t kAddInNameKey[] = u"AddIn name";
constexpr char16_t kShowFirstUseKey[] = u"Show first use dialog";
constexpr char16_t kAddInActiveKey[] = u"AddIn is active";
constexpr char16_t kDetectionActiveKey[] = u"Detection active";
constexpr char16_t kUsedPortKey[] = u"Used port";
constexpr char16_t kMaxPortsKey[] = u"Max. ports number";
constexpr char16_t kUseInvalidPortsKey[] = u"Use invalid ports";
constexpr char16_t kSupportedTypesKey[] = u"Supported port types";
constexpr char16_t kUsedTypeKey[] = u"Used port type";
constexpr char16_t kLoggingKey[] = u"Logging active";
constexpr char16_t kDetectionSoundKey[] = u"Detection sound on";
constexpr char16_t kDataFileModeKey[] = u"Data file mode";

constexpr char16_t kShow[] = u"1";
constexpr char16_t kDontShow[] = u"0";
constexpr char16_t kNeverShow[] = u"never";

constexpr int kDefaultMaxPorts = 20;
/// Indexed by `EDataFileMode`.
constexpr const char16_t* kDataFileModeNames[] = {u"none", u"log", u"via", u"from", u"into"};

/// A task makes many settings objects, and each would tell the same failure again.
bool saveFailureTold = false;
/// Until the file reads again.
bool readFailureTold = false;

}  // namespace

struct CIniFile::Section {
    const char16_t* name;
    void (CIniFile::*load)();
    void (CIniFile::*save)();
};

const CIniFile::Section CIniFile::kSections[] = {
    {u"STANDARD", &CIniFile::LoadStandard, &CIniFile::SaveStandard},
    {kCommunicationSection, &CIniFile::LoadCommunication, &CIniFile::SaveCommunication},
    {u"IMPORT", &CIniFile::LoadImport, &CIniFile::SaveImport},
    {u"SPECIFIC", &CIniFile::LoadSpecific, &CIniFile::SaveSpecific},
};

CIniFile::CIniFile() : CIniFile(false, gAddIn->GetIniFileName()) {}

CIniFile::CIniFile(bool standardOnly, const UnicodeString& fileName)
    : AIniFile(fileName), standardOnly_(standardOnly), section_(kNoSection) {}

void CIniFile::RunSections(void (CIniFile::*Section::*step)()) {
    for (const Section& section : kSections) {
        section_ = section.name;
        (this->*(section.*step))();
        if (standardOnly_) {
            break;
        }
    }
}

void CIniFile::Load() {
    changed_ = false;
    unreadable_ = !platform::IsProfileReadable(file_.getFileName());
    unreadableError_ = unreadable_ ? GetLastError() : 0;
    readFailureTold = readFailureTold && unreadable_;
    RunSections(&Section::load);
    section_ = kNoSection;
}

void CIniFile::Save() {
    if (changed_) {
        RunSections(&Section::save);
        changed_ = false;
    }
}

void CIniFile::WriteFile() {
    constexpr int kProtection = faReadOnly | faHidden;
    const UnicodeString& fileName = file_.getFileName();
    if (unreadable_) {
        // Saved, the defaults would take the place of the user's settings.
        if (std::exchange(changed_, false) && !std::exchange(readFailureTold, true)) {
            MessageBoxW(
                StringReplace(I18N_Value(BTL::kSectionAWU, u"IDS_Err_ReadIni"), u"%1", platform::ShownPath(fileName)),
                {}, MB_OK | MB_ICONERROR);
        }
        return;
    }
    try {
        if (const int attributes = FileGetAttr(fileName); attributes != faInvalid && (attributes & kProtection) != 0) {
            FileSetAttr(fileName, attributes & ~kProtection);
        }
        const bool writes = changed_;
        Save();
        saveFailureTold = saveFailureTold && !writes;
    } catch (const Exception& error) {
        if (std::exchange(saveFailureTold, true)) {
            return;
        }
        // The file name goes in last, since it may itself hold "%2". The error's own text is the system's English.
        const UnicodeString text = I18N_Value(BTL::kSectionAWU, u"IDS_Err_WriteIni");
        const UnicodeString hint = I18N_Value(BTL::kSectionAWU, u"IDS_Err_WriteIniHint");
        MessageBoxW(StringReplace(StringReplace(text, u"%2", hint.IsEmpty() ? error.getMessage() : hint), u"%1",
                                  platform::ShownPath(fileName)),
                    {}, MB_OK | MB_ICONERROR);
    }
}

void CIniFile::TellSaveFailuresAgain() {
    saveFailureTold = false;
}

bool CIniFile::ValueExists(const UnicodeString& section, const UnicodeString& key) const {
    return file_.ValueExists(section, key);
}

void CIniFile::LoadStandard() {
    version_ = ReadString(kVersionKey, {});
    addInName_ = ReadString(kAddInNameKey, {});
    showFirstUseDialog_ = ReadString(kShowFirstUseKey, kShow);
    addInActive_ = ReadBool(kAddInActiveKey, true);
    if (!gAddIn) {
        return;
    }
    SetAddInName(gAddIn->GetAddInShortName());
    if (version_ != gAddIn->GetFileVersion()) {
        SetVersion(gAddIn->GetFileVersion());
        if (!SameText(showFirstUseDialog_.Trim(), kNeverShow)) {
            SetShowFirstUseDialog(true);
        }
    }
}

void CIniFile::SaveStandard() {
    WriteString(kVersionKey, version_);
    WriteString(kAddInNameKey, addInName_);
    WriteString(kShowFirstUseKey, showFirstUseDialog_);
    WriteBool(kAddInActiveKey, addInActive_);
}

void CIniFile::LoadCommunication() {
    detectionActive_ = ReadBool(kDetectionActiveKey, true);
    usedPort_ = ReadUsedPort();
    maxPortsNumber_ = ReadMaxPortsNumber();
    useInvalidPorts_ = ReadBool(kUseInvalidPortsKey, false);
    supportedPortTypes_ = ReadString(kSupportedTypesKey, u",Serial");
    usedPortType_ = ReadString(kUsedTypeKey, {});
    loggingActive_ = ReadBool(kLoggingKey, true);
    detectionSoundOn_ = ReadBool(kDetectionSoundKey, false);
    supportMode_ = ReadBool(kSupportModeKey, true);
}

void CIniFile::SaveCommunication() {
    WriteBool(kDetectionActiveKey, detectionActive_);
    WriteInteger(kUsedPortKey, usedPort_);
    WriteInteger(kMaxPortsKey, maxPortsNumber_);
    WriteBool(kUseInvalidPortsKey, useInvalidPorts_);
    WriteString(kSupportedTypesKey, supportedPortTypes_);
    WriteString(kUsedTypeKey, usedPortType_);
    WriteBool(kLoggingKey, loggingActive_);
    WriteBool(kDetectionSoundKey, detectionSoundOn_);
    WriteBool(kSupportModeKey, supportMode_);
}

void CIniFile::LoadImport() {
    dataFileMode_ = ReadDataFileMode();
}

void CIniFile::SaveImport() {
    WriteString(kDataFileModeKey, kDataFileModeNames[dataFileMode_]);
}

int CIniFile::ReadUsedPort() const {
    const int port = ReadInteger(kUsedPortKey, kAutomaticPort);
    return port <= WIN::kLastCom ? port : kAutomaticPort;
}

int CIniFile::ReadMaxPortsNumber() const {
    const int number = ReadInteger(kMaxPortsKey, kDefaultMaxPorts);
    return number > 0 && number <= WIN::Com2Int(WIN::kLastCom) ? number : kDefaultMaxPorts;
}

// A name counts wherever it stands in the value.
EDataFileMode CIniFile::ReadDataFileMode() const {
    const UnicodeString value = ReadString(kDataFileModeKey, kDataFileModeNames[kDataFileVia]).LowerCase();
    for (int mode = kDataFileNone; mode <= kDataFileInto; ++mode) {
        if (value.Contains(kDataFileModeNames[mode])) {
            return static_cast<EDataFileMode>(mode);
        }
    }
    return kDataFileNone;
}

bool CIniFile::IsShowFirstUseDialog() const {
    return showFirstUseDialog_ == kShow;
}

void CIniFile::SetShowFirstUseDialog(bool show) {
    Set(showFirstUseDialog_, UnicodeString(show ? kShow : kDontShow));
}

UnicodeString CIniFile::GetUsedPortName() const {
    return usedPort_ == kAutomaticPort ? UnicodeString() : PortCaption(static_cast<WIN::ECom>(usedPort_));
}

void CIniFile::SetDataFileMode(int mode) {
    if (mode < kDataFileNone || mode > kDataFileInto) {
        throw ERangeError(u"No data file mode has the number " + IntToStr(mode));
    }
    Set(dataFileMode_, static_cast<EDataFileMode>(mode));
}

void CIniFile::SetSupportMode(bool on) {
    Set(supportMode_, on);
    SetLoggingActive(on);
    SetDataFileMode(on ? kDataFileVia : kDataFileNone);
}

UnicodeString PortCaption(WIN::ECom port) {
    return u"COM " + IntToStr(WIN::Com2Int(port));
}

}  // namespace AWU
