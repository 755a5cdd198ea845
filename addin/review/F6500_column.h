#pragma once

#include <vector>

#include "addin/dialogs/F6500_dialog.h"

class TCheckListBox;
class TDBGrid;

namespace F6500 {

class CINIFile;

/// What the settings say of the review grid's column with this index.
bool IsGridColumnVisible(int index, const CINIFile& settings);

}  // namespace F6500

/// Lets the user choose the columns of the review grid.
class TDLG_Column : public F6500::TAddInDialog {
public:
    DECLARE_CLASS();
    explicit TDLG_Column(TComponent* owner);

    /// On OK it stores the choice in the settings and returns true. It leaves the grid as it is.
    bool Execute(const TDBGrid* grid);

private:
    void FillColumns(const TDBGrid* grid);
    void LoadChecks();
    void SaveChecks() const;
    void fcxBtn_AllOnClick(TObject* sender);
    void fcxBtn_AllOffClick(TObject* sender);

    TCheckListBox* fCLB_Columns;
    /// The index in the grid of each entry of the list.
    std::vector<int> fListed;
};
