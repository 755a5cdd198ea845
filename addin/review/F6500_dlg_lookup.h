#pragma once

// Two small dialogs in which the user picks one row of a host table. Errors of the host pass on.

#include "addin/base/F6500_ids.h"
#include "addin/dialogs/F6500_dialog.h"
#include "addin/host/F6500_lookup_lists.h"

namespace F6500 {

class TLookupDialog : public TAddInDialog {
public:
    DECLARE_CLASS();

protected:
    TLookupDialog(TComponent* owner, const UnicodeString& name, EIDS caption, ELookupList list);

    /// Lists the table afresh and shows the dialog. True for OK with a row chosen.
    bool Choose();

    TcxLookupComboBox* cxLookupComboBox;

private:
    void PrepareLookup();

    TDataSource* DataSourceComboBox;
    const ELookupList fList;
};

}  // namespace F6500

class TDLG_HazardClass : public F6500::TLookupDialog {
public:
    DECLARE_CLASS();
    explicit TDLG_HazardClass(TComponent* owner);

    /// Sets the id only when it returns true.
    bool Execute(std::int64_t& hazardClassId);
};

class TDLG_TestKind : public F6500::TLookupDialog {
public:
    DECLARE_CLASS();
    explicit TDLG_TestKind(TComponent* owner);

    /// Sets the text only when it returns true.
    bool Execute(UnicodeString& testKind);
};
