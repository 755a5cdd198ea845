/*
 * Lets the user pick a task kind for the import or go without one. Execute fills the list through
 * ListTaskKinds, shows the dialog, turns the chosen entry into an id and remembers its name for
 * the next time. fTaskKindIds runs parallel to the entries of the combo box, index for index, so
 * the two must be changed together. The handlers keep the list and the check boxes in step, with
 * entry 0 standing for no task kind.
 */
#include "addin/dialogs/F6500_dlg_taskkind.h"

#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/host/F6500_host_records.h"
#include "hostlink/AW_RO_Cursor.h"
#include "hostlink/records/XQRO_Database.h"
#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

namespace F6500 {
namespace {

/// The entry for no task kind. The host's follow it.
constexpr int kStandardEntry = 0;

}  // namespace

DEFINE_CLASS(TDLG_TaskKind, TAddInDialog, FIELD(fCB_TaskKind), FIELD(fCheckBox_NoTaskUse),
             FIELD(fCheckBox_NeverUseTask), METHOD(fCheckBox_NoTaskUseClick), METHOD(fCheckBox_NeverUseTaskClick),
             METHOD(fCB_TaskKindChange))

TDLG_TaskKind::TDLG_TaskKind(TComponent* owner) : TAddInDialog(owner, u"DLG_TaskKind", bsDialog, 420, 308) {
    setCaption(Text(EIDS::TaskKindTitle));
    auto* main = AddControl<TPanel>(u"fPnl_Main", this, Bounds(0, 0, 420, 308 - kButtonBarHeight));
    main->setBevelOuter(bvNone);
    AddParagraph(u"fLbl_Hints", main, Bounds(kMargin, kMargin, 396, 140), Text(EIDS::TaskKindExplanation))
        ->getFont()
        ->setSize(12);

    fCB_TaskKind = AddControl<TComboBox>(u"fCB_TaskKind", main, Bounds(kMargin, 164, 396, kLineHeight));
    fCB_TaskKind->setStyle(csDropDownList);
    fCB_TaskKind->setOnChange(Bind<&TDLG_TaskKind::fCB_TaskKindChange>(this));
    fCheckBox_NoTaskUse = AddControl<TCheckBox>(u"fCheckBox_NoTaskUse", main, Bounds(kMargin, 200, 396, kLineHeight),
                                                Text(EIDS::TaskKindNone));
    fCheckBox_NoTaskUse->setOnClick(Bind<&TDLG_TaskKind::fCheckBox_NoTaskUseClick>(this));
    fCheckBox_NeverUseTask = AddControl<TCheckBox>(u"fCheckBox_NeverUseTask", main,
                                                   Bounds(kMargin, 226, 396, kLineHeight), Text(EIDS::TaskKindNever));
    fCheckBox_NeverUseTask->setOnClick(Bind<&TDLG_TaskKind::fCheckBox_NeverUseTaskClick>(this));

    TWinControl* bar = AddButtonBar(u"fPnl_Bottom");
    AddOkButton(u"fB_Ok", bar);
    AddCancelButton(u"fB_Cancel", bar);
}

bool TDLG_TaskKind::Execute(std::int64_t& taskKindId) {
    CINIFile settings;
    ListTaskKinds(settings.LastTaskKind);
    if (ShowModal() != mrOk) {
        return false;
    }
    // The list index is also the index of the id. at() checks the range, so an index of -1, for no
    // selection, raises instead of reading outside the ids.
    taskKindId = fTaskKindIds.at(fCB_TaskKind->getItemIndex());
    settings.SetLastTaskKind(AnsiString(fCB_TaskKind->getText().Trim()));
    // Works in one direction: a ticked box switches task kinds off, while an unticked one leaves
    // the setting as it is.
    if (fCheckBox_NeverUseTask->getChecked()) {
        settings.SetUseTaskKinds(false);
    }
    return true;
}

void TDLG_TaskKind::ListTaskKinds(const UnicodeString& lastChoice) {
    fCB_TaskKind->Clear();
    fCB_TaskKind->getItems()->Add(u"*Standard*");
    // Drops the ids of an earlier call and sets the one that belongs to the entry just added, so
    // both lists start level.
    fTaskKindIds = {kNoTaskKind};
    // The choice that stands if no name matches the last one, or if reading the host's records
    // fails.
    fCB_TaskKind->setItemIndex(kStandardEntry);
    try {
        const XQRO::AwCDatabase database;
        AW::CRoCursor cursor(database, HostClass::kTaskKind);
        for (cursor.Open1(); !cursor.isEof(); cursor.Next()) {
            const GRef<XQRO::AwATaskKind> kind = cursor.getCurRecord();
            const UnicodeString name = kind->Get_F_DSGN();
            // A kind of the host that is itself called "Standard", in upper or lower case, also
            // means no task kind, but keeps its place so that the indexes still match. Kinds
            // "Standard" with id 7 and "Repair" with id 9 give three entries, whose ids are
            // kNoTaskKind, kNoTaskKind and 9.
            fTaskKindIds.push_back(SameText(name.Trim(), u"STANDARD") ? kNoTaskKind : kind->Get_K_ID());
            const int entry = fCB_TaskKind->getItems()->Add(name);
            // Execute stores the name trimmed, so it is compared trimmed. If several kinds share
            // the name, the last of them is selected.
            if (name.Trim() == lastChoice) {
                fCB_TaskKind->setItemIndex(entry);
            }
        }
    } catch (const Exception&) {
        // The user chooses among what could be read.
    }
}

void TDLG_TaskKind::fCheckBox_NoTaskUseClick(TObject*) {
    // Clearing the box asks for a real task kind, so the list moves from entry 0 to entry 1. It
    // does so just if the host supplied a kind, and leaves a kind that is already selected alone.
    if (fCheckBox_NoTaskUse->getChecked()) {
        fCB_TaskKind->setItemIndex(kStandardEntry);
    } else if (fCB_TaskKind->getItemIndex() == kStandardEntry && fTaskKindIds.size() > 1) {
        fCB_TaskKind->setItemIndex(kStandardEntry + 1);
    }
}

void TDLG_TaskKind::fCheckBox_NeverUseTaskClick(TObject*) {
    const bool never = fCheckBox_NeverUseTask->getChecked();
    if (never) {
        fCB_TaskKind->setItemIndex(kStandardEntry);
        fCheckBox_NoTaskUse->setChecked(true);
    }
    // While the box is ticked the other two controls are locked at no task kind, so they cannot
    // contradict it. Clearing it frees them but does not bring back the earlier choice.
    fCB_TaskKind->setEnabled(!never);
    fCheckBox_NoTaskUse->setEnabled(!never);
}

void TDLG_TaskKind::fCB_TaskKindChange(TObject*) {
    // In the VCL, changing the check mark from code raises OnClick too, so
    // fCheckBox_NoTaskUseClick runs from here. It respects the user's pick: choosing entry 3
    // clears the box, and that handler moves the list from entry 0 alone.
    fCheckBox_NoTaskUse->setChecked(fCB_TaskKind->getItemIndex() == kStandardEntry);
}

}  // namespace F6500
