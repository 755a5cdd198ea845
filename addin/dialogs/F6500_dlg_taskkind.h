#pragma once

#include <vector>

#include "addin/dialogs/F6500_dialog.h"

class TCheckBox;
class TComboBox;

namespace F6500 {

/// Asks which of the host's task kinds the tests of an import belong to.
class TDLG_TaskKind : public TAddInDialog {
public:
    DECLARE_CLASS();
    explicit TDLG_TaskKind(TComponent* owner);

    /// Gives the id, or `kNoTaskKind`, and remembers the choice. Cancel gives false and changes nothing.
    bool Execute(std::int64_t& taskKindId);

private:
    void ListTaskKinds(const UnicodeString& lastChoice);
    void fCheckBox_NoTaskUseClick(TObject* sender);
    void fCheckBox_NeverUseTaskClick(TObject* sender);
    void fCB_TaskKindChange(TObject* sender);

    TComboBox* fCB_TaskKind;
    TCheckBox* fCheckBox_NoTaskUse;
    TCheckBox* fCheckBox_NeverUseTask;
    std::vector<std::int64_t> fTaskKindIds;  ///< One for each entry of the list.
};

}  // namespace F6500
