/*
 * Declares the options form: one builder for each page, helpers that add a check box or a labelled
 * control, and a pair of methods to load and save the controls. The form has its own settings
 * object, and the port preferences are built on top of that same object.
 */
#pragma once

#include "addin/base/F6500_ids.h"
#include "addin/base/F6500_ini_file.h"
#include "addin/dialogs/F6500_dialog.h"
#include "addin_base/AWU_ComPrefs.h"

class TcxLookupComboBox;

/// The options dialog. It holds the settings as they were when it was made.
class TDLG_COM : public F6500::TAddInDialog {
public:
    DECLARE_CLASS();
    explicit TDLG_COM(TComponent* owner);

    /// Shows the dialog, and on OK saves the settings.
    void ApplyPortSettings();

private:
    void BuildPortPage(TWinControl* page);
    void BuildFirmwarePage(TWinControl* page);
    void BuildImportPage(TWinControl* page);
    TCheckBox* AddCheckBox(const UnicodeString& name, TWinControl* page, int row, F6500::EIDS caption);
    /// A control behind its label.
    template <class T>
    T* AddField(const UnicodeString& name, const UnicodeString& labelName, TWinControl* page, int row,
                const UnicodeString& caption);
    void LoadControls();
    void SaveControls();

    void OnKeyDown(TObject* sender, std::uint16_t& key, TShiftState shift);
    void fRGrp_DataFileExit(TObject* sender);

    // Must stay declared above portPrefs_. Members are constructed in the order of their
    // declaration, and portPrefs_ is initialised from this object; swapped, it would be handed
    // settings whose constructor has not run yet.
    F6500::CINIFile settings_;
    AWU::CComPrefs portPrefs_{settings_};

    TCheckBox* FCheckBox_Active;
    TCheckBox* fCheckBox_DetectionSound;
    TCheckBox* fCheckBox_UseTaskKinds;
    TComboBox* FComboBox_Transferstart;
    TComboBox* FComboBox_Port;
    TRadioGroup* fRGrp_DataFile;
    TComboBox* CB_Firmware;
    TCheckBox* FCheckBox_UpdateDevData;
    TCheckBox* CB_ImportfromDiversFile;
    TCheckBox* fCB_UseImportInterface;
    TCheckBox* fCB_DisplayImportHint;
    TCheckBox* fCB_DepartmentAsLoc;
    TcxLookupComboBox* cxLookupComboBox;
};

namespace F6500 {

void ShowOptionsDialog();

}  // namespace F6500
