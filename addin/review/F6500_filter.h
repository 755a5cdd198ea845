#pragma once

#include <deque>

#include "addin/base/F6500_ids.h"
#include "addin/dialogs/F6500_dialog.h"

class TComboBox;
class TcxCheckComboBox;
class TEdit;
class TGroupBox;

namespace F6500 {

/// One named condition on the rows of the review grid.
struct CFilter {
    UnicodeString Name;
    int ColumnIndex = 0;  ///< Into the filter dialog's lists, like the operator's.
    int OperatorIndex = 0;
    UnicodeString Text;
    UnicodeString Expression;  ///< SQL, with the text as a quoted literal.
};

enum class EFilterMode { Update, Create, Delete };

/// Creates and changes filters, or deletes them.
class TDLG_Filter : public TAddInDialog {
public:
    DECLARE_CLASS();
    explicit TDLG_Filter(TComponent* owner);

    /// Changes `filters` only when the user ends with OK.
    void Execute(EFilterMode mode, std::deque<CFilter>& filters);

private:
    template <class Control>
    Control* AddField(const UnicodeString& name, const UnicodeString& labelName, EIDS caption, int line);
    TButton* AddAction(const UnicodeString& name, EIDS caption, int place, TNotifyEvent onClick);
    void ArrangeForMode(EFilterMode mode);
    void FillFilterLists();
    void StoreFilter(EFilterMode mode);
    bool HasFilterName(const UnicodeString& name) const;
    bool HasFilterExpression(const UnicodeString& expression) const;

    void fB_CreateFilterClick(TObject* sender);
    void fB_UpdateFilterClick(TObject* sender);
    void fB_DeleteFilterClick(TObject* sender);
    void fCB_FilterListChange(TObject* sender);
    void cxCheckCB_FilterPropertiesChange(TObject* sender);
    void fb_HelpClick(TObject* sender);

    TGroupBox* fGB_Filter;
    TComboBox* fCB_FilterList;
    TEdit* fE_FilterName;
    TComboBox* fCB_ColList;
    TComboBox* fCB_Sign;
    TEdit* fEditParam;
    TGroupBox* fGB_Delete;
    TcxCheckComboBox* cxCheckCB_Filter;
    TWinControl* fButtonBar;
    TButton* fB_CreateFilter;
    TButton* fB_UpdateFilter;
    TButton* fB_DeleteFilter;

    std::deque<CFilter> fWorkFilters;
};

}  // namespace F6500
