#pragma once

#include "BTL/dialogs/BTL_ProgressDLG.h"
#include "BTL/forms/BTL_AFC_AAuto_FormCreator.h"
#include "addin/base/F6500_ids.h"

class TCTL_Label;

namespace F6500 {

/// The length of the bar while records are read, whose number is not known beforehand.
inline constexpr int kReadSteps = 5;

/// The progress dialog of imports and live measurements, with a counter of records. Prepare it for a phase, start it,
/// step it, prepare it for the next phase, and at last finish it. Only the start of a transfer from the tester offers
/// Cancel, and watches it itself.
/// It stands above the main form, but not above all windows: there it would cover the questions of an import.
class TDLG_PROGRESSBAR : public TProgressDLG {
public:
    DECLARE_CLASS();
    explicit TDLG_PROGRESSBAR(TComponent* owner);

    void PrepareImport();
    void PrepareRead(int steps);
    void PrepareMasterData(int stages);
    void PrepareWrite(int records);
    /// Hides the counter for good.
    void PrepareGridWrite(int steps);
    /// For a live measurement.
    void PrepareTransfer(int steps);

    void StartWithCursor();
    /// Moves the bar and the counter on by one.
    void Step();
    /// The same, but a full bar starts over.
    void StepRound();
    /// Names the master data that are written next.
    void ShowStage(int position, EIDS stage);
    /// Shows the full bar for a moment, and hides the dialog. It may be repeated.
    void Finish();

private:
    void PreparePhase(int steps, const UnicodeString& text1, const UnicodeString& text2);
    void SetCount(std::int64_t count);
    void FormKeyDown(TObject* sender, std::uint16_t& key, TShiftState shift);

    TCTL_Label* FLabel3;  ///< The counter. Its tag holds the count.
};

using CProgressCreator = BTL::GAuto_FormPtr<TDLG_PROGRESSBAR>;

/// Owns the progress dialog of one import, and offers it to all the import's steps for as long as it lives.
class CPublishedProgress {
public:
    CPublishedProgress();
    ~CPublishedProgress();

private:
    CProgressCreator creator_;
    CProgressCreator* former_;
};

/// Null while no import runs.
CProgressCreator* GetProgressDialogCreator();
/// The running import's dialog. Raises when there is none.
TDLG_PROGRESSBAR& Progress();

}  // namespace F6500
