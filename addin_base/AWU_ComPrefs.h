#pragma once

#include "BTL/system/WIN_ComPorts.h"

class TCheckBox;
class TComboBox;
class TRadioGroup;

namespace AWU {

class CIniFile;

/// Binds the serial controls of an options dialog to the settings: attach the controls, `Load` when the dialog opens,
/// `Save` when it is confirmed, then write the settings file. It owns neither, and skips what is not attached.
class CComPrefs {
public:
    CComPrefs() = default;
    explicit CComPrefs(CIniFile& settings) { SetIniFile(settings); }
    virtual ~CComPrefs() = default;

    void SetIniFile(CIniFile& settings);
    virtual void SetDetectCheckBox(TCheckBox* checkBox) { detectCheckBox_ = checkBox; }
    virtual void SetTonesCheckBox(TCheckBox* checkBox) { tonesCheckBox_ = checkBox; }
    /// The detection entries, one for each supported port type, stand before the ports.
    virtual void SetPortsComboBox(TComboBox* comboBox, bool showDetectionEntries, bool showTypeNames);
    virtual void SetDataFileModeRadioGroup(TRadioGroup* radioGroup) { dataFileModeGroup_ = radioGroup; }

    /// Runs the four steps below. One that fails shows a box, and the others still run.
    virtual void Load();
    virtual void LoadDetectFlag();
    /// A used port that is not listed is replaced.
    virtual void LoadPortsList();
    virtual void LoadDataFileMode();
    virtual void LoadDetectTones();

    /// Runs the four steps below.
    virtual void Save();
    virtual void SaveDetectFlag();
    virtual void SaveDetectTones();
    virtual void SavePort();
    virtual void SaveDataFileMode();

private:
    bool IsBound(const void* control) const { return settings_ && control; }
    void FindListedPorts(const WIN::CComTypeNameList& typeNames);
    void AddDetectionEntries();
    void AddPortEntries(const WIN::CComTypeNameList& typeNames);
    void AddEntry(const UnicodeString& text, bool selected);
    void SelectFirstEntry();

    CIniFile* settings_ = nullptr;
    TCheckBox* detectCheckBox_ = nullptr;
    TCheckBox* tonesCheckBox_ = nullptr;
    TComboBox* portsComboBox_ = nullptr;
    TRadioGroup* dataFileModeGroup_ = nullptr;
    bool showDetectionEntries_ = false;
    bool showTypeNames_ = false;
    WIN::CComNoList listedPorts_;
    int firstPortEntry_ = 0;
};

}  // namespace AWU
