#pragma once

#include <cstdint>

#include "BTL/system/WIN_ComValues.h"
#include "platform/rtl/Strings.h"
#include "platform/win/IniFiles.h"

namespace AWU {

/// What a serial import does with the data file. The file stores the names, the options dialog shows them in order.
enum EDataFileMode : std::int32_t {
    kDataFileNone,  ///< No data file.
    kDataFileLog,   ///< Writes it, and imports from memory.
    kDataFileVia,   ///< Writes it, and imports from it.
    kDataFileFrom,  ///< Imports from it in place of the tester.
    kDataFileInto,  ///< Writes it, and imports nothing.
};

/// A port as the user reads it: "COM 1".
UnicodeString PortCaption(WIN::ECom port);

/// Settings in one INI file.
class AIniFile {
public:
    virtual ~AIniFile() = default;

    virtual void Load() = 0;
    virtual void Save() = 0;

protected:
    explicit AIniFile(const UnicodeString& fileName) : file_(fileName) {}

    TIniFile file_;
};

/// The settings that every add-in has. An object lives for one task: construct, `ReadFile`, get and set, `WriteFile`.
/// Before `ReadFile` every value is empty; destruction writes nothing.
class CIniFile : public AIniFile {
public:
    static constexpr char16_t kCommunicationSection[] = u"COMMUNICATION";
    static constexpr char16_t kSupportModeKey[] = u"Support mode on";
    /// As the used port: none is chosen, and detection tries them all.
    static constexpr int kAutomaticPort = -1;

    /// The whole file of the current add-in.
    CIniFile();
    CIniFile(bool standardOnly, const UnicodeString& fileName);

    /// Never fails: what is missing or unreadable gets its default. A file that is there but cannot be read as a whole
    /// marks the object unreadable.
    void Load() override;
    /// Writes every value, and only when one has changed. Raises when the file cannot be written.
    void Save() override;
    void ReadFile() { Load(); }
    /// As `Save`, but makes the file writable first and shows a failure in a box, once until a save succeeds again or
    /// `TellSaveFailuresAgain` is called. An unreadable file is left as it is, as its settings would be lost, and told
    /// once until it reads again.
    void WriteFile();
    /// Lets the next failure of `WriteFile` be shown, as where the user saves on purpose.
    static void TellSaveFailuresAgain();
    /// The file is there, but could not be read when this object loaded it: every value has its default, and
    /// `GetUnreadableError` gives the system's error code.
    bool IsUnreadable() const { return unreadable_; }
    std::uint32_t GetUnreadableError() const { return unreadableError_; }
    const UnicodeString& GetFileName() const { return file_.getFileName(); }
    bool ValueExists(const UnicodeString& section, const UnicodeString& key) const;

    bool IsAddInActive() const { return addInActive_; }
    const UnicodeString& GetVersion() const { return version_; }
    const UnicodeString& GetStoredAddInName() const { return addInName_; }
    const UnicodeString& GetShowFirstUseDialog() const { return showFirstUseDialog_; }
    bool IsShowFirstUseDialog() const;
    bool IsDetectionActive() const { return detectionActive_; }
    /// 0 is COM1.
    int GetUsedPort() const { return usedPort_; }
    /// "COM 1", or empty for the automatic port.
    UnicodeString GetUsedPortName() const;
    int GetMaxPortsNumber() const { return maxPortsNumber_; }
    bool IsUseInvalidPorts() const { return useInvalidPorts_; }
    /// Comma text; an empty entry stands for all types.
    const UnicodeString& GetSupportedPortTypes() const { return supportedPortTypes_; }
    const UnicodeString& GetUsedPortType() const { return usedPortType_; }
    bool IsLoggingActive() const { return loggingActive_; }
    bool IsDetectionSoundOn() const { return detectionSoundOn_; }
    bool IsSupportMode() const { return supportMode_; }
    EDataFileMode GetDataFileMode() const { return dataFileMode_; }

    void SetAddInActive(bool active) { Set(addInActive_, active); }
    void SetVersion(const UnicodeString& version) { Set(version_, version); }
    void SetAddInName(const UnicodeString& name) { Set(addInName_, name); }
    void SetShowFirstUseDialog(bool show);
    void SetDetectionActive(bool active) { Set(detectionActive_, active); }
    void SetUsedPort(int port) { Set(usedPort_, port); }
    void SetSupportedPortTypes(const UnicodeString& types) { Set(supportedPortTypes_, types); }
    void SetUsedPortType(const UnicodeString& type) { Set(usedPortType_, type); }
    void SetLoggingActive(bool active) { Set(loggingActive_, active); }
    /// Raises ERangeError for a number that is no `EDataFileMode`.
    void SetDataFileMode(int mode);
    void SetDetectionSoundOn(bool on) { Set(detectionSoundOn_, on); }
    /// Switches logging and the data file along with it.
    void SetSupportMode(bool on);

protected:
    // Each is called with its section as the current one.
    virtual void LoadStandard();
    virtual void LoadCommunication();
    virtual void LoadImport();
    virtual void LoadSpecific() {}
    virtual void SaveStandard();
    virtual void SaveCommunication();
    virtual void SaveImport();
    virtual void SaveSpecific() {}

    // These work on the current section.
    bool ReadBool(const UnicodeString& key, bool def) const { return file_.ReadBool(section_, key, def); }
    int ReadInteger(const UnicodeString& key, int def) const { return file_.ReadInteger(section_, key, def); }
    UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def) const {
        return file_.ReadString(section_, key, def);
    }
    void WriteBool(const UnicodeString& key, bool value) { file_.WriteBool(section_, key, value); }
    void WriteInteger(const UnicodeString& key, int value) { file_.WriteInteger(section_, key, value); }
    void WriteString(const UnicodeString& key, const UnicodeString& value) { file_.WriteString(section_, key, value); }

    /// What every setter does: stores a value that differs, and marks the file as changed.
    template <typename T>
    void Set(T& member, const T& value) {
        if (member != value) {
            member = value;
            changed_ = true;
        }
    }

    bool changed_ = false;

private:
    struct Section;
    static const Section kSections[];

    void RunSections(void (CIniFile::*Section::*step)());
    int ReadUsedPort() const;
    int ReadMaxPortsNumber() const;
    EDataFileMode ReadDataFileMode() const;

    bool standardOnly_;
    UnicodeString section_;
    bool unreadable_ = false;
    std::uint32_t unreadableError_ = 0;

    bool addInActive_ = false;
    UnicodeString version_;
    UnicodeString addInName_;
    UnicodeString showFirstUseDialog_;
    bool detectionActive_ = false;
    int usedPort_ = 0;
    int maxPortsNumber_ = 0;
    bool useInvalidPorts_ = false;
    UnicodeString supportedPortTypes_;
    UnicodeString usedPortType_;
    bool loggingActive_ = false;
    bool detectionSoundOn_ = false;
    bool supportMode_ = false;
    EDataFileMode dataFileMode_ = kDataFileNone;
};

}  // namespace AWU
