#pragma once

#include "BTL/forms/BTL_AFC_AAuto_FormCreator.h"
#include "BTL/forms/BTL_ComponentUtilities.h"
#include "platform/vcl/Edits.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/GridPanel.h"
#include "platform/vcl/Menus.h"

class TStringGrid;

/// Shows each cell of a string grid in a field of its own, where a test tool can read it.
class TBTL_StringGridViewDialog : public TForm {
public:
    /// The field of one cell, named "cell_ROW_COLUMN". Writing its published properties changes nothing.
    class TCellView : public TEdit {
    public:
        DECLARE_CLASS();
        explicit TCellView(TComponent* owner);

        /// 0 for a text that is no such number.
        int getIntValue() const;
        double getFloatValue() const;
        double getFloatValueWithUnit() const;

    private:
        template <class Value>
        void Ignore(Value /*value*/) {}
    };

    DECLARE_CLASS();
    explicit TBTL_StringGridViewDialog(TComponent* owner);

    /// With `currentRowOnly`, it shows the title row and the current row.
    void Execute(const TStringGrid* grid, bool currentRowOnly);

    TGridPanel* fGridPanel;
    TMainMenu* fMainMenu;
    TMenuItem* fCloseMenu;

    /// The size at the end of the last showing.
    static int smHeight;
    static int smWidth;

private:
    void RefreshGrid();
    void AddRow(int row);
    void fCloseMenuClick(TObject* sender);

    bool currentRowOnly_ = false;
    const TStringGrid* grid_ = nullptr;
    BTL::CComponentList cellViews_;
};

extern TBTL_StringGridViewDialog* BTL_StringGridViewDialog;
extern BTL::GAuto_FormCreator<TBTL_StringGridViewDialog> gBTL_StringGridViewDialog;

namespace BTL {
using CStringGridViewDialog = GAuto_FormPtr<TBTL_StringGridViewDialog>;
}
