/*
 * Builds the options dialog and moves values between its controls and the settings. The
 * constructor creates three pages; ApplyPortSettings then loads the controls, shows the form
 * modally and, only after OK, copies the controls back and writes the file. Port choices travel
 * through portPrefs_, everything else through settings_. Several lists are tied to stored numbers
 * by item index alone, so the order of their items is part of the file format.
 */
#include "addin/dialogs/F6500_dlg_com.h"

#include "addin/base/F6500_messages.h"
#include "addin/base/F6500_utilities.h"
#include "addin/host/F6500_lookup_lists.h"
#include "addin_base/AWE_FormCreator.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/LookupComboBox.h"
#include "platform/vcl/StdCtrls.h"

using F6500::EIDS;
using F6500::Text;

namespace {

constexpr int kRowPitch = 24;
constexpr int kRowWidth = 392;
constexpr int kLabelWidth = 120;
/// What a host without task kinds saves of the form's height.
constexpr int kTaskKindsHeight = 20;
constexpr int kTestKindListWidth = 550;

// The creator makes the class known to the host.
TDLG_COM* DLG_COM = nullptr;
const AWE::GAuto_FormCreator<TDLG_COM> creator(DLG_COM);

// The top of a row within a page, counted from 0: row 3 stands at 6 + 3 * 24 = 78.
int RowTop(int row) {
    return 6 + row * kRowPitch;
}

void SetItems(TCustomListControl* list, std::initializer_list<UnicodeString> items) {
    for (const UnicodeString& item : items) {
        list->getItems()->Add(item);
    }
}

}  // namespace

DEFINE_CLASS(TDLG_COM, F6500::TAddInDialog, METHOD(OnKeyDown), METHOD(fRGrp_DataFileExit))

TDLG_COM::TDLG_COM(TComponent* owner) : TAddInDialog(owner, u"DLG_COM", bsSingle, 432, 250) {
    setCaption(Text(EIDS::OptionsTitle));
    // Replaces the handler set by the base constructor, so FormKeyDown no longer runs for this
    // form. OnKeyDown therefore handles F1 itself, and Escape works through the Cancel button.
    setOnKeyDown(Bind<&TDLG_COM::OnKeyDown>(this));

    auto* pages = AddControl<TPageControl>(u"Tap_Import", this, getClientRect());
    TWinControl* bar = AddButtonBar(u"Panel1");
    // The bar keeps the bottom edge, and the pages fill what is left above it.
    pages->setAlign(alClient);
    AddOkButton(u"Fbtn_Ok", bar);
    AddCancelButton(u"FBtn_Cancel", bar);

    BuildPortPage(pages->AddPage(u"Tab_COM", Text(EIDS::OptionsPort)));
    BuildFirmwarePage(pages->AddPage(u"Tab_Firmware", u"Firmware"));
    TTabSheet* importPage = pages->AddPage(u"TabSheet1", u"Import");
    BuildImportPage(importPage);
    pages->setActivePage(importPage);

    // Comes after the pages are built, since the check box must exist before it can be hidden. It
    // still takes part in loading and saving, so its value passes through unchanged.
    if (!F6500::HostUsesTaskKinds()) {
        fCheckBox_UseTaskKinds->Hide();
        setHeight(getHeight() - kTaskKindsHeight);
    }
}

void TDLG_COM::BuildPortPage(TWinControl* page) {
    FCheckBox_Active = AddCheckBox(u"FCheckBox_Active", page, 0, EIDS::OptionsActive);
    FComboBox_Port =
        AddField<TComboBox>(u"FComboBox_Port", u"FLabel_Port", page, 1, u"&" + Text(EIDS::OptionsPort) + u":");
    FComboBox_Transferstart =
        AddField<TComboBox>(u"FComboBox_Transferstart", u"FLabel_Transfer", page, 2, Text(EIDS::OptionsTransferStart));
    // The item index is cast to and from ETransferStart, so the order must stay Automatic, Manual,
    // Ask. A new entry belongs at the end, with a matching enum value.
    SetItems(FComboBox_Transferstart,
             {Text(EIDS::OptionsStartAutomatic), Text(EIDS::OptionsStartManual), Text(EIDS::OptionsStartAsk)});
    fCheckBox_DetectionSound = AddCheckBox(u"fCheckBox_DetectionSound", page, 3, EIDS::OptionsDetectionSound);
    fCheckBox_UseTaskKinds = AddCheckBox(u"fCheckBox_UseTaskKinds", page, 4, EIDS::OptionsUseTaskKinds);
    fCheckBox_UseTaskKinds->setHint(Text(EIDS::MsgTaskKindsHint));
    fCheckBox_UseTaskKinds->setShowHint(true);

    // For support only: F10 shows it.
    fRGrp_DataFile = AddControl<TRadioGroup>(u"fRGrp_DataFile", page, Bounds(kMargin, RowTop(5) + 2, kRowWidth, 40));
    fRGrp_DataFile->setAnchors({akLeft, akBottom});
    SetItems(fRGrp_DataFile, {u"none", u"log", u"via", u"from", u"into"});
    // As many columns as items puts all the choices in one row.
    fRGrp_DataFile->setColumns(fRGrp_DataFile->getItems()->getCount());
    fRGrp_DataFile->setOnExit(Bind<&TDLG_COM::fRGrp_DataFileExit>(this));
    fRGrp_DataFile->Hide();
}

void TDLG_COM::BuildFirmwarePage(TWinControl* page) {
    // Two rows high: it runs from 6 to 54, which is exactly where row 2, the version field,
    // begins.
    AddParagraph(u"L_Firmware", page, Bounds(kMargin, RowTop(0), kRowWidth, 2 * kRowPitch),
                 Text(EIDS::OptionsFirmwareQuestion));
    CB_Firmware = AddField<TComboBox>(u"CB_Firmware", u"L_Version", page, 2, Text(EIDS::OptionsVersion));
    // The index is the stored EFirmware number: 0 for V1_13, 1 for V1_18, 2 for V1_8_3. The second
    // entry covers four versions that share one value.
    SetItems(CB_Firmware, {u"1.13", u"1.18, 1.24, 1.26, 1.28", u"1.8.3"});
}

void TDLG_COM::BuildImportPage(TWinControl* page) {
    cxLookupComboBox =
        AddField<TcxLookupComboBox>(u"cxLookupComboBox", u"fL_TestKind", page, 0, Text(EIDS::TestKindLabel) + u":");
    cxLookupComboBox->setDropDownWidth(kTestKindListWidth);
    // The list is filled while the page is built, before LoadControls puts the stored test kind
    // into the box.
    F6500::LoadLookupList(F6500::ELookupList::TestKinds, *cxLookupComboBox,
                          *AddComponent<TDataSource>(u"DataSourceComboBox"));

    FCheckBox_UpdateDevData = AddCheckBox(u"FCheckBox_UpdateDevData", page, 1, EIDS::OptionsUpdateDevices);
    CB_ImportfromDiversFile = AddCheckBox(u"CB_ImportfromDiversFile", page, 2, EIDS::OptionsOfferFolder);
    fCB_UseImportInterface = AddCheckBox(u"fCB_UseImportInterface", page, 3, EIDS::OptionsUseReview);
    fCB_DisplayImportHint = AddCheckBox(u"fCB_DisplayImportHint", page, 4, EIDS::OptionsDisplayHint);
    fCB_DepartmentAsLoc = AddCheckBox(u"fCB_DepartmentAsLoc", page, 5, EIDS::OptionsDepartmentAsLocation);
}

TCheckBox* TDLG_COM::AddCheckBox(const UnicodeString& name, TWinControl* page, int row, EIDS caption) {
    return AddControl<TCheckBox>(name, page, Bounds(kMargin, RowTop(row), kRowWidth, kLineHeight), Text(caption));
}

// Places a label and its field side by side in one row. The label takes 120 of the 392 units from
// x = 12; the field starts at 132, is 272 wide and ends at 404, level with the check boxes.
template <class T>
T* TDLG_COM::AddField(const UnicodeString& name, const UnicodeString& labelName, TWinControl* page, int row,
                      const UnicodeString& caption) {
    T* field =
        AddControl<T>(name, page, Bounds(kMargin + kLabelWidth, RowTop(row), kRowWidth - kLabelWidth, kLineHeight));
    if constexpr (std::is_same_v<T, TComboBox>) {
        // Restricts plain combo boxes to their listed items, which the index-based saving relies
        // on. The lookup box keeps its own style.
        field->setStyle(csDropDownList);
    }
    TLabel* label = AddParagraph(labelName, page, Bounds(kMargin, RowTop(row), kLabelWidth, kLineHeight), caption);
    label->setLayout(tlCenter);
    // An "&" in the caption, as in that of the port field, then moves the focus to the field.
    label->setFocusControl(field);
    return field;
}

void TDLG_COM::ApplyPortSettings() {
    // portPrefs_ must know both controls before LoadControls calls its Load.
    portPrefs_.SetDetectCheckBox(FCheckBox_Active);
    portPrefs_.SetPortsComboBox(FComboBox_Port, /*showDetectionEntries=*/false, /*showTypeNames=*/true);
    LoadControls();
    // Stores changes already pending in settings_ before the dialog waits for the user, whatever
    // the answer will be. Cancel then skips SaveControls, so nothing from the controls reaches the
    // settings.
    settings_.WriteFile();
    if (ShowModal() == mrOk) {
        SaveControls();
        settings_.WriteFile();
    }
}

void TDLG_COM::LoadControls() {
    portPrefs_.Load();
    FComboBox_Transferstart->setItemIndex(static_cast<int>(settings_.Transfer));
    // A stored number that matches no item leaves the box without a selection. A value of 7, for
    // example, gives index -1 and is shown as item 0, Automatic.
    if (FComboBox_Transferstart->getItemIndex() < 0) {
        FComboBox_Transferstart->setItemIndex(0);
    }
    fCheckBox_DetectionSound->setChecked(settings_.IsDetectionSoundOn());
    fCheckBox_UseTaskKinds->setChecked(settings_.UseTaskKinds);
    fRGrp_DataFile->setItemIndex(settings_.GetDataFileMode());
    CB_Firmware->setItemIndex(static_cast<int>(settings_.Firmware));
    FCheckBox_UpdateDevData->setChecked(settings_.UpdateDeviceData);
    CB_ImportfromDiversFile->setChecked(settings_.ImportFromDiversEscapFile);
    fCB_UseImportInterface->setChecked(settings_.UseImportinterface);
    fCB_DisplayImportHint->setChecked(settings_.DisplayHint);
    fCB_DepartmentAsLoc->setChecked(settings_.SaveDepartmentAsLocation);
    cxLookupComboBox->setText(settings_.DefaultTestKind);
}

// Mirrors LoadControls, so a new option needs a line in both. It uses the setters because a value
// assigned directly to a member is not noticed as a change. Writing the file is left to the
// caller.
void TDLG_COM::SaveControls() {
    portPrefs_.Save();
    settings_.SetTransfer(F6500::ETransferStart{FComboBox_Transferstart->getItemIndex()});
    settings_.SetDetectionSoundOn(fCheckBox_DetectionSound->getChecked());
    settings_.SetUseTaskKinds(fCheckBox_UseTaskKinds->getChecked());
    settings_.SetDataFileMode(fRGrp_DataFile->getItemIndex());
    settings_.SetFirmware(F6500::EFirmware{CB_Firmware->getItemIndex()});
    settings_.SetUpdateDeviceData(FCheckBox_UpdateDevData->getChecked());
    settings_.SetImportFromDiversEscapFile(CB_ImportfromDiversFile->getChecked());
    settings_.SetUseImportinterface(fCB_UseImportInterface->getChecked());
    settings_.SetDisplayHint(fCB_DisplayImportHint->getChecked());
    settings_.SetSaveDepartmentAsLocation(fCB_DepartmentAsLoc->getChecked());
    const UnicodeString testKind = cxLookupComboBox->getText();
    // An empty box is stored as "-", never as an empty text.
    settings_.SetDefaultTestKind(testKind.IsEmpty() ? u"-" : testKind);
}

void TDLG_COM::OnKeyDown(TObject*, std::uint16_t& key, TShiftState) {
    F6500::HandleHelpKey(key);
    if (key == VK_F10) {
        // Shown first, because a hidden control cannot take the focus. ShowControl then brings the
        // port page to the front, since the dialog opens on the import page.
        fRGrp_DataFile->Show();
        fRGrp_DataFile->getParent()->ShowControl(fRGrp_DataFile);
        fRGrp_DataFile->SetFocus();
    }
}

void TDLG_COM::fRGrp_DataFileExit(TObject*) {
    // The group vanishes as soon as the focus leaves it, but its selection stays and is still
    // saved on OK.
    fRGrp_DataFile->Hide();
}

void F6500::ShowOptionsDialog() {
    // The temporary pointer holds the form until the end of this statement, so the form outlives
    // the modal loop and the saving after it.
    BTL::GAuto_FormPtr<TDLG_COM>()->ApplyPortSettings();
}
