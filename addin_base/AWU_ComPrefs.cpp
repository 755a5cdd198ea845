#include "addin_base/AWU_ComPrefs.h"

#include "BTL/collections/BTL_STR_StringList.h"
#include "BTL/system/BTL_Ci18n.h"
#include "BTL/system/BTL_GuardedStep.h"
#include "addin_base/AWU_IniFile.h"
#include "platform/vcl/StdCtrls.h"

namespace AWU {
namespace {

constexpr int kNoEntry = -1;
/// The type of a built-in port, which its entry does not name.
constexpr char kPlainPortType[] = "Serial";

UnicodeString PortsListStep(const UnicodeString& step) {
    return u"\tCComPrefs::LoadPortsList()::" + step;
}

}  // namespace

void CComPrefs::SetIniFile(CIniFile& settings) {
    I18N_SetSect(BTL::kSectionAWU);
    settings_ = &settings;
}

void CComPrefs::SetPortsComboBox(TComboBox* comboBox, bool showDetectionEntries, bool showTypeNames) {
    portsComboBox_ = comboBox;
    showDetectionEntries_ = showDetectionEntries;
    showTypeNames_ = showTypeNames;
}

void CComPrefs::Load() {
    const auto run = [this](const UnicodeString& name, void (CComPrefs::*step)()) {
        BTL::RunGuarded(u"\tCComPrefs::Load()::" + name + u"()", [&] { (this->*step)(); });
    };
    run(u"LoadDetectFlag", &CComPrefs::LoadDetectFlag);
    run(u"LoadPortsList", &CComPrefs::LoadPortsList);
    run(u"LoadDataFileMode", &CComPrefs::LoadDataFileMode);
    run(u"LoadDetectTones", &CComPrefs::LoadDetectTones);
}

void CComPrefs::Save() {
    SaveDetectFlag();
    SaveDetectTones();
    SavePort();
    SaveDataFileMode();
}

void CComPrefs::LoadDetectFlag() {
    if (IsBound(detectCheckBox_)) {
        detectCheckBox_->setChecked(settings_->IsDetectionActive());
    }
}

void CComPrefs::SaveDetectFlag() {
    if (IsBound(detectCheckBox_)) {
        settings_->SetDetectionActive(detectCheckBox_->getChecked());
    }
}

void CComPrefs::LoadDetectTones() {
    if (IsBound(tonesCheckBox_)) {
        tonesCheckBox_->setChecked(settings_->IsDetectionSoundOn());
    }
}

void CComPrefs::SaveDetectTones() {
    if (IsBound(tonesCheckBox_)) {
        settings_->SetDetectionSoundOn(tonesCheckBox_->getChecked());
    }
}

void CComPrefs::LoadDataFileMode() {
    if (IsBound(dataFileModeGroup_)) {
        dataFileModeGroup_->setItemIndex(settings_->GetDataFileMode());
    }
}

void CComPrefs::SaveDataFileMode() {
    if (IsBound(dataFileModeGroup_)) {
        settings_->SetDataFileMode(dataFileModeGroup_->getItemIndex());
    }
}

void CComPrefs::LoadPortsList() {
    if (!IsBound(portsComboBox_)) {
        return;
    }
    WIN::CComTypeNameList typeNames;
    WIN::GetPortTypeNames(typeNames);
    FindListedPorts(typeNames);
    portsComboBox_->getItems()->Clear();
    if (showDetectionEntries_) {
        AddDetectionEntries();
    }
    firstPortEntry_ = portsComboBox_->getItems()->getCount();
    AddPortEntries(typeNames);
    if (portsComboBox_->getItemIndex() == kNoEntry) {
        BTL::RunGuarded(PortsListStep(u"Part5::(index=-1)"), [this] { SelectFirstEntry(); });
    }
}

void CComPrefs::FindListedPorts(const WIN::CComTypeNameList& typeNames) {
    WIN::CComNoList existing;
    BTL::RunGuarded(PortsListStep(u"Part1"), [&] {
        WIN::GetExistingComPorts(static_cast<std::uint8_t>(settings_->GetMaxPortsNumber() - 1), existing);
    });
    listedPorts_.clear();
    BTL::ForEachGuarded(PortsListStep(u"Part2::(size="), existing.getCount(), [&](int index) {
        if (!WIN::GetPortTypeName(typeNames, existing[index], false).IsEmpty()) {
            listedPorts_.push_back(existing[index]);
        }
    });
}

void CComPrefs::AddDetectionEntries() {
    const BTL::CStringList types(settings_->GetSupportedPortTypes());
    BTL::ForEachGuarded(PortsListStep(u"Part3::(count=\n"), types.getCount(), [&](int index) {
        const UnicodeString type = types[index].Trim();
        const UnicodeString label = type.IsEmpty() ? I18N_Value(BTL::kSectionAWU, u"IDS_All") : type;
        AddEntry(I18N_Value(BTL::kSectionAWU, u"IDS_AutoDetection") + u" (" + label + u")",
                 type == settings_->GetUsedPortType());
    });
}

void CComPrefs::AddPortEntries(const WIN::CComTypeNameList& typeNames) {
    BTL::ForEachGuarded(PortsListStep(u"Part4::(count=\n"), listedPorts_.getCount(), [&](int index) {
        const WIN::ECom port = listedPorts_[index];
        const AnsiString type = WIN::GetPortTypeName(typeNames, port, false);
        const AnsiString suffix = showTypeNames_ && type != kPlainPortType ? "    (" + type.LowerCase() + ")" : "";
        AddEntry(PortCaption(port) + suffix, port == settings_->GetUsedPort());
    });
}

void CComPrefs::AddEntry(const UnicodeString& text, bool selected) {
    const int index = portsComboBox_->getItems()->Add(text);
    if (selected) {
        portsComboBox_->setItemIndex(index);
    }
}

void CComPrefs::SelectFirstEntry() {
    const bool automatic = showDetectionEntries_ || listedPorts_.size() == 0;
    settings_->SetUsedPortType({});
    settings_->SetUsedPort(automatic ? CIniFile::kAutomaticPort : listedPorts_[0]);
    portsComboBox_->setItemIndex(0);
}

void CComPrefs::SavePort() {
    const int index = IsBound(portsComboBox_) ? portsComboBox_->getItemIndex() : kNoEntry;
    if (index == kNoEntry) {
        return;
    }
    if (index < firstPortEntry_) {
        settings_->SetUsedPortType(BTL::CStringList(settings_->GetSupportedPortTypes())[index]);
        settings_->SetUsedPort(CIniFile::kAutomaticPort);
    } else {
        settings_->SetUsedPortType({});
        settings_->SetUsedPort(listedPorts_.at(index - firstPortEntry_));
    }
}

}  // namespace AWU
