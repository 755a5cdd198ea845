// The review's form, its menus and its modal run.

#include "addin/review/F6500_editrecord.h"

#include "addin/base/F6500_messages.h"
#include "addin/base/F6500_utilities.h"
#include "addin/dialogs/F6500_dialog.h"
#include "addin/parser/F6500_text.h"
#include "addin/review/F6500_column.h"
#include "addin/review/F6500_review_columns.h"
#include "addin/transfer/F6500_db_transfer.h"
#include "addin_base/AWE_FormCreator.h"
#include "addin_base/AWU_AddIn.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/LookupComboBox.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Files.h"

using namespace F6500;

TDLG_EditRecord* DLG_EditRecord = nullptr;

namespace {

constexpr int kRightToNameTestPerson = 5;
constexpr int kRightToChangeRows = 6;
constexpr int kHelpContext = 10019;
constexpr int kLookupListWidth = 550;

/// Carries the list when the id file lacks the text or its placeholder.
constexpr char16_t kNotStoredText[] =
    u"These records are not stored as test reports: %1. Look these tests up on the tester before you clear its memory: "
    u"some of them may have failed. Do you want to close the review all the same?";

/// Only makes the class known to the host: each review has a form of its own.
const AWE::GAuto_FormCreator<TDLG_EditRecord> gCreator(DLG_EditRecord);

}  // namespace

DEFINE_CLASS(TDLG_EditRecord, TForm, FIELD(DBGrid), FIELD(cxLookupComboBox), FIELD(DataSourceComboBox),
             FIELD(fDeleteFilter), FIELD(fDeleteallFilter), METHOD(fM_DataPerviewAfterImportClick),
             METHOD(fM_ImportClick), METHOD(fM_DataImportClick), METHOD(fM_CloseClick), METHOD(FormCloseQuery),
             METHOD(fFilterClick), METHOD(fDeleteFilterClick), METHOD(fDeleteallFilterClick), METHOD(fDeleteClomnClick),
             METHOD(fDeleteLineClick), METHOD(fDeleteCelleClick), METHOD(fM_ColClick), METHOD(fM_HelpClick),
             METHOD(DBGridOnCellClick), METHOD(DBGridDbClick), METHOD(DBGridColEnter), METHOD(DBGridOnDrawColumnCell),
             METHOD(ComboBoxChange), METHOD(ComboBoxOnExit), METHOD(FormKeyDown))

TDLG_EditRecord::TDLG_EditRecord(TComponent* owner)
    : TForm(owner),
      fTestingLevel5(HasTestingRight(kRightToNameTestPerson)),
      fTestingLevel6(HasTestingRight(kRightToChangeRows)),
      fNotPassedText(Text(EIDS::ResultNotPassed)),
      fUnknownPersonText(Text(EIDS::UnknownTestPerson)) {
    setName(u"DLG_EditRecord");
    setCaption(Text(EIDS::ReviewTitle));
    SetClientSize(1427, 861);
    setColor(clWindow);
    setPosition(poMainFormCenter);
    // With the key preview the form gets a key before the focused control does, so FormKeyDown
    // sees Escape and the help key while the grid has the focus.
    setKeyPreview(true);
    setOnKeyDown(Bind<&TDLG_EditRecord::FormKeyDown>(this));
    setOnCloseQuery(Bind<&TDLG_EditRecord::FormCloseQuery>(this));
    setHelpFile(AWU::gAddIn->GetChmHelpFile());
    // Without the help file the form keeps its default help context, and fM_HelpClick passes that
    // one on.
    if (FileExists(getHelpFile())) {
        setHelpContext(kHelpContext);
    }

    AddComponent<TSQLiteUniProvider>(u"SQLiteUniProvider");
    UniConnection = AddComponent<TUniConnection>(u"UniConnection");
    UniQuery = AddComponent<TUniQuery>(u"UniQuery");
    UniQuery->setConnection(UniConnection);
    // The grid must exist before the menus, because BuildMenus attaches the popup menu to it.
    BuildGrid();
    BuildMenus();
    MakeFullyVisible();
}

void TDLG_EditRecord::BuildGrid() {
    auto* source = AddComponent<TDataSource>(u"DataSource");
    // The grid gets its rows through this source: what UniQuery returns is what the grid shows.
    source->setDataSet(UniQuery);

    DBGrid = AddControl<TDBGrid>(u"DBGrid", this, getClientRect());
    DBGrid->setAlign(alClient);
    DBGrid->setDataSource(source);
    DBGrid->setOnCellEnter(Bind<&TDLG_EditRecord::DBGridColEnter>(this));
    DBGrid->setOnCellClick(Bind<&TDLG_EditRecord::DBGridOnCellClick>(this));
    DBGrid->setOnDblClick(Bind<&TDLG_EditRecord::DBGridDbClick>(this));
    DBGrid->setOnDrawColumnCell(Bind<&TDLG_EditRecord::DBGridOnDrawColumnCell>(this));
    for (const CGridColumn& design : kGridColumns) {
        // One grid column is added for each entry of kGridColumns, in the same order. An index
        // therefore means the same column in both, on which IsGridColumnVisible and the column
        // dialog rely. A column without a title shows its field name.
        TColumn* column = DBGrid->AddColumn(design.Field, design.Title ? Text(*design.Title) : design.Field);
        column->setColor(design.Color);
        // A column without a setting starts hidden. For the others the user's stored choice is not
        // read here.
        column->setVisible(design.Visibility.has_value());
    }
    // One width for each column, starting at 0, so the vector can be indexed like the grid's
    // columns.
    fFittedWidths.resize(std::size(kGridColumns));
    setActiveControl(DBGrid);

    // The lookup box has a data source of its own, so loading a list into it leaves the grid's
    // rows alone.
    DataSourceComboBox = AddComponent<TDataSource>(u"DataSourceComboBox");
    cxLookupComboBox = AddControl<TcxLookupComboBox>(u"cxLookupComboBox", this, {});
    cxLookupComboBox->Hide();
    cxLookupComboBox->setDropDownWidth(kLookupListWidth);
    cxLookupComboBox->setOnEditValueChanged(Bind<&TDLG_EditRecord::ComboBoxChange>(this));
    cxLookupComboBox->setOnExit(Bind<&TDLG_EditRecord::ComboBoxOnExit>(this));
}

void TDLG_EditRecord::BuildMenus() {
    using enum EIDS;
    using Self = TDLG_EditRecord;
    // One row of the table makes three menu entries: two in a submenu of the main menu, for the
    // selected rows and for all, and one in the popup menu. RunFromPopup takes the value of Run
    // unless the row gives a second function, as the test person and the hazard class do.
    struct CSetCommand {
        EIDS Caption;
        const char16_t* Submenu;
        const char16_t* SelectedEntry;
        const char16_t* AllEntry;
        const char16_t* PopupEntry;
        TRowCommand Run;
        TRowCommand RunFromPopup = Run;
    };
    // clang-format off
    static constexpr CSetCommand kSetCommands[] = {
        {ReviewSetDevice, u"SetDev", u"fUmSetDevForOneDev", u"fUmSetDevForAllDev", u"fPM_SetDev",
         [](Self& self, bool all) { self.SetDevice(all, 0); }},
        {ReviewSetDeviceType, u"Set_DevType", u"fUmSetDevTypeForOneDev", u"fUmSetDevTypeForAllDev",
         u"fPM_SelectDevType",
         [](Self& self, bool all) { self.SetDevType(all, 0); }},
        {ReviewSetCustomer, u"SetCust", u"fUmSetCustForOneDev", u"fUmSetCustForAllDev", u"fPM_SetCust",
         [](Self& self, bool all) { self.SetCustomer(all, 0); }},
        {ReviewSetTestPerson, u"SetTestPErson", u"fUmSetPersonForOneDev", u"fUmSetPersonForAllDev", u"fPM_TestPerson",
         [](Self& self, bool all) { self.ChooseTestPerson(all); },
         [](Self& self, bool all) { self.SetTestPerson(all, 0); }},
        {ReviewSetLocation, u"fSetLocation", u"fUmSetLocationForOneDev", u"fUmSetLocationForAllDev", u"fPM_SetLoc",
         [](Self& self, bool all) { self.SetLocation(all, 0); }},
        {ReviewSetCostCentre, u"fCostCenter", u"fUmSetCostForOneDev", u"fUmSetCostForAllDev", u"fPM_SelectCostCenter",
         [](Self& self, bool all) { self.SetCostCentre(all, 0); }},
        {ReviewSetHazardClass, u"fSetf_HazardClass", u"fUmSetTestDateForOneDev", u"fUmSetTestDateForAllDev",
         u"fPM_HazardClass",
         [](Self& self, bool all) { self.ChooseHazardClass(all); },
         [](Self& self, bool all) { self.SetHazardClass(all, 0); }},
        // Unlike the other entries of the popup menu, this one acts on all rows.
        {ReviewSetTestKind, u"fUmSetTestKind", u"fUmSetTestTypeForOneDev", u"fUmSetTestTypeForAllDev", u"fPM_TestKind",
         [](Self& self, bool all) { self.SetTestKind(all, {}); },
         [](Self& self, bool) { self.SetTestKind(true, {}); }},
    };
    // These are indexes into kSetCommands in the order in which the popup menu shows them:
    // location and cost centre (4 and 5) come before the test person (3). Whoever adds or moves a
    // row of the table must adapt this list too. A row that is not named here gets no popup entry,
    // and a moved one would appear in another place.
    constexpr int kPopupOrder[] = {0, 1, 2, 4, 5, 3, 6, 7};
    // clang-format on

    auto* menu = AddComponent<TMainMenu>(u"MainMenu1");
    TMenuItem* bar = menu->getItems();

    TMenuItem* data = bar->AddItem(u"Import1", Text(ReviewMenuData));
    TMenuItem* mark = data->AddItem(u"fM_ChooseAllDEvForImport", Text(ReviewMenuMark));
    // The lambda must not capture anything, because TRowCommand is a plain function pointer. One
    // function serves both entries; the flag stored with each tells them apart.
    const TRowCommand markRows = [](Self& self, bool all) { self.MarkForImport(all); };
    AddRowCommand(mark, u"fUmSetCheckImportForOneDev", ReviewMarkSelected, markRows, false);
    AddRowCommand(mark, u"fUmSetCheckImportForAllDev", ReviewMarkAll, markRows, true);
    data->AddItem(u"fM_DataPerviewAfterImport", Text(ReviewPreview), Bind<&Self::fM_DataPerviewAfterImportClick>(this));
    data->AddItem(u"fM_Import", Text(ReviewSave), Bind<&Self::fM_ImportClick>(this));
    data->AddItem(u"fM_Close", Text(ReviewClose), Bind<&Self::fM_CloseClick>(this));

    TMenuItem* filter = bar->AddItem(u"Filter1", Text(ReviewMenuFilter));
    filter->AddItem(u"fFilter", Text(ReviewEditFilters), Bind<&Self::fFilterClick>(this));
    fDeleteFilter = filter->AddItem(u"fDeleteFilter", Text(ReviewDeleteFilter), Bind<&Self::fDeleteFilterClick>(this));
    fDeleteallFilter =
        filter->AddItem(u"fDeleteallFilter", Text(ReviewDeleteAllFilters), Bind<&Self::fDeleteallFilterClick>(this));
    // A new review has no filters, so there is nothing to delete yet. FiltersChanged enables both
    // entries once there is one.
    fDeleteFilter->setEnabled(false);
    fDeleteallFilter->setEnabled(false);

    TMenuItem* set = bar->AddItem(u"Arbeitsmittelarteinfgen1", Text(ReviewMenuSet));
    // Each command gets a submenu with the same two captions, so only the submenu's own caption
    // tells the user which value is set.
    for (const CSetCommand& command : kSetCommands) {
        TMenuItem* submenu = set->AddItem(command.Submenu, Text(command.Caption));
        AddRowCommand(submenu, command.SelectedEntry, ReviewForSelected, command.Run, false);
        AddRowCommand(submenu, command.AllEntry, ReviewForAll, command.Run, true);
    }

    TMenuItem* clear = bar->AddItem(u"fDeleteData", Text(ReviewMenuClear));
    clear->AddItem(u"fDeleteClomn", Text(ReviewClearColumn), Bind<&Self::fDeleteClomnClick>(this));
    clear->AddItem(u"fDeleteLine", Text(ReviewClearRow), Bind<&Self::fDeleteLineClick>(this));
    clear->AddItem(u"fDeleteCelle", Text(ReviewClearCell), Bind<&Self::fDeleteCelleClick>(this));

    bar->AddItem(u"fM_Col", Text(ReviewColumns), Bind<&Self::fM_ColClick>(this));
    bar->AddItem(u"fM_DataImport", Text(ReviewTransfer), Bind<&Self::fM_DataImportClick>(this));
    bar->AddItem(u"fM_Help", Text(MenuHelp), Bind<&Self::fM_HelpClick>(this));
    setMenu(menu);

    auto* popup = AddComponent<TPopupMenu>(u"PopupMenu");
    for (const int index : kPopupOrder) {
        const CSetCommand& command = kSetCommands[index];
        AddRowCommand(popup->getItems(), command.PopupEntry, command.Caption, command.RunFromPopup, false);
    }
    DBGrid->setPopupMenu(popup);
}

void TDLG_EditRecord::AddRowCommand(TMenuItem* parent, const UnicodeString& name, EIDS caption, TRowCommand command,
                                    bool allRows) {
    // The tag is the index that the command is about to get in fRowCommands, so it has to be taken
    // before the entry is appended. The two mark entries get 0 and 1, the first submenu of the set
    // commands 2 and 3. Removing or reordering entries of fRowCommands later would make the menu
    // run the wrong commands.
    parent->AddItem(name, Text(caption), Bind<&TDLG_EditRecord::RowCommandClick>(this))
        ->setTag(std::ssize(fRowCommands));
    fRowCommands.emplace_back(command, allRows);
}

bool TDLG_EditRecord::Execute(CTransfer* transfer, EFileKind importMode, std::int64_t taskKindId,
                              std::vector<CProtokoll> records) {
    fTransfer = transfer;
    fImportMode = importMode;
    fTaskKindId = taskKindId;
    fRecords = std::move(records);
    // The size comes from fRecords, because `records` has been moved from. Each record gets an
    // empty set of choices, so that a row's POS is a valid index into both vectors.
    fChoices.assign(fRecords.size(), {});
    fLoginNameAsTester = CTransfer::ReadLoginNameAsTesterName();
    // An Exception raised while the table is opened ends the review with a message before the form
    // is shown. The caller gets false, the same answer as for a review that was closed without OK.
    try {
        OpenReviewTable();
    } catch (const Exception& error) {
        ShowError(ReplaceFirst(Text(EIDS::ReviewNotOpened), u"%1", error.getMessage()));
        return false;
    }
    // An empty table has no current row whose POS could be read, so fCurrentPos then keeps its
    // value.
    if (!UniQuery->getEof()) {
        fCurrentPos = RowPos();
    }
    return ShowModal() == mrOk;
}

void TDLG_EditRecord::RowCommandClick(TObject* sender) {
    HideLookupBox();
    // The tag leads back to the function and the flag that AddRowCommand stored, so one handler
    // serves all these entries. With a tag outside the list, at() throws instead of reading beyond
    // the end.
    const auto [command, allRows] = fRowCommands.at(static_cast<TMenuItem*>(sender)->getTag());
    command(*this, allRows);
}

void TDLG_EditRecord::EditFilters(EFilterMode mode) {
    HideLookupBox();
    // The dialog's answer is not looked at: FiltersChanged runs after a cancel too, which costs a
    // refresh but leaves menu and grid in step with fFilters.
    AWE::GAuto_FormPtr<TDLG_Filter>()->Execute(mode, fFilters);
    FiltersChanged();
}

void TDLG_EditRecord::FiltersChanged() {
    // Code that changes fFilters has to call this method afterwards, or the menu entries and the
    // grid would still reflect the old filters. The rows are refreshed before the widths are
    // fitted, since dropping a filter can bring in rows with longer texts.
    fDeleteFilter->setEnabled(!fFilters.empty());
    fDeleteallFilter->setEnabled(!fFilters.empty());
    Refresh();
    FitColumnWidths();
}

void TDLG_EditRecord::fFilterClick(TObject*) {
    EditFilters(EFilterMode::Create);
}

void TDLG_EditRecord::fDeleteFilterClick(TObject*) {
    EditFilters(EFilterMode::Delete);
}

void TDLG_EditRecord::fDeleteallFilterClick(TObject*) {
    fFilters.clear();
    FiltersChanged();
}

void TDLG_EditRecord::fM_ColClick(TObject*) {
    HideLookupBox();
    if (AWE::GAuto_FormPtr<TDLG_Column>()->Execute(DBGrid)) {
        // The settings are opened only after the dialog has closed, when SaveChecks has already
        // written the new choice.
        const CINIFile settings;
        // The loop covers the columns that the dialog did not list as well: they have no setting,
        // so IsGridColumnVisible answers false and they stay hidden.
        for (int index = 0; index < DBGrid->getColumnCount(); ++index) {
            DBGrid->getColumn(index)->setVisible(IsGridColumnVisible(index, settings));
        }
    }
}

void TDLG_EditRecord::fM_CloseClick(TObject*) {
    // Close triggers the close query, so this entry leads to the same question about unstored
    // records as the window's own close button.
    Close();
}

// A row that is not marked, or that a filter hides, is easily left behind, and a failed test in it would never reach
// its device. The records without a date, which have no row, count too.
void TDLG_EditRecord::FormCloseQuery(TObject*, bool& canClose) {
    HideLookupBox();
    std::vector<CRecordName> unstored;
    for (const CProtokoll& record : fRecords) {
        if (!record.IsImported) {
            unstored.push_back(NameOf(record));
        }
    }
    // When all records are stored, canClose stays as it came and no question appears. If one of
    // three records has been stored, the message names the other two, and the user's answer
    // decides: No keeps the review open.
    if (!unstored.empty()) {
        canClose = AskYesNo(TextWithList(EIDS::ReviewRecordsNotStored, kNotStoredText,
                                         ListRecords(unstored, fTransfer->ReadSeveralFiles())));
    }
}

void TDLG_EditRecord::fM_HelpClick(TObject*) {
    AWU::gAddIn->ShowHelp(getHelpContext());
}

void TDLG_EditRecord::FormKeyDown(TObject*, std::uint16_t& key, TShiftState) {
    // Escape hides the lookup box and does not close the review here. The key is not cleared, so
    // it goes on to HandleHelpKey like any other.
    if (key == VK_ESCAPE) {
        HideLookupBox();
    }
    HandleHelpKey(key);
}
