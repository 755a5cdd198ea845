/*
 * Builds the host's window and runs the program through it. The window registers with the Host as
 * its Frontend, so calls go both ways: clicks start work in the testers or the add-in, and the
 * host calls back to place menu entries, ask for a row or show progress. Detection, measuring and
 * menu commands pass through RunCommand, which locks the controls, does the work, ends the command
 * and reloads the table on screen. RunWindow makes the window before it loads the add-in, since
 * menu entries need the window's menus to go into.
 */
#include "standins/host/MainWindow.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/db/DataSource.h"
#include "platform/ids/StringTable.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DBGrid.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/MessageBox.h"
#include "standins/host/AddInModule.h"

namespace host {
namespace {

UnicodeString Text(const UnicodeString& id) {
    return I18N_Value(u"ids_Host", id);
}

TPanel* AddBottomPanel(TForm& form, int height) {
    // The panel takes the form's full width at once, because a right anchor keeps the distance to
    // the parent's edge that a control starts with. In the selection list, 560 wide, Cancel ends
    // at 452 + 100 = 552 and so stays 8 from the edge.
    auto* panel = form.AddControl<TPanel>(u"Bottom", &form, Bounds(0, 0, form.getClientWidth(), height));
    panel->setBevelOuter(bvNone);
    panel->setAlign(alBottom);
    return panel;
}

/// Fills the form with the open data set. Each column is as wide as its name and its first values need.
TDBGrid* AddGrid(TForm& form, TDataSet& rows) {
    constexpr int kSampledRows = 50;
    constexpr int kMargin = 20;
    constexpr int kMaxWidth = 320;
    auto* grid = form.AddControl<TDBGrid>(u"Rows", &form, Bounds(0, 0, 100, 100));
    grid->setAlign(alClient);
    for (int i = 0; i < rows.getFieldCount(); ++i) {
        const TField& field = *rows.getField(i);
        int width = grid->getCanvas()->TextWidth(field.getFieldName());
        // Measuring stops after 50 rows, which bounds the time for a big table. A widest text of
        // 90 gives a column of 110, and one of 400 is held to 320.
        for (int recNo = 1; recNo <= std::min(rows.getRecordCount(), kSampledRows); ++recNo) {
            const TRowPeek peek(rows, recNo);
            width = std::max(width, grid->getCanvas()->TextWidth(field.getAsString()));
        }
        grid->AddColumn(field.getFieldName(), field.getFieldName())->setWidth(std::min(width + kMargin, kMaxWidth));
    }
    auto* source = grid->AddComponent<TDataSource>(u"Source");
    source->setDataSet(&rows);
    grid->setDataSource(source);
    return grid;
}

/// Its choice is the data set's current row.
class TSelectionList : public TForm {
public:
    TSelectionList(const UnicodeString& caption, TDataSet& rows) : TForm(nullptr) {
        setName(u"SelectionList");
        setCaption(caption);
        setPosition(poMainFormCenter);
        SetClientSize(560, 380);

        TPanel* buttons = AddBottomPanel(*this, 44);
        TDBGrid* grid = AddGrid(*this, rows);
        grid->setOnDblClick(Bind<&TSelectionList::Accept>(this));
        setActiveControl(grid);

        auto* ok = AddControl<TButton>(u"Ok", buttons, Bounds(344, 8, 100, 28), Text(u"Choose"));
        ok->setAnchors({akTop, akRight});
        ok->setDefault(true);
        ok->setModalResult(mrOk);
        // A freshly opened data set is at its end only when it is empty, and then there is no row
        // to choose.
        ok->setEnabled(!rows.getEof());
        auto* cancel = AddControl<TButton>(u"Cancel", buttons, Bounds(452, 8, 100, 28), Text(u"Cancel"));
        cancel->setAnchors({akTop, akRight});
        cancel->setCancel(true);
        cancel->setModalResult(mrCancel);
    }

private:
    void Accept(TObject*) { setModalResult(mrOk); }
};

class TMainWindow : public TForm, public Frontend {
public:
    explicit TMainWindow(TComponent* owner) : TForm(owner), host_(Host::Get()) {
        setName(u"MainWindow");
        setCaption(host_.installation.title);
        setPosition(poScreenCenter);
        SetClientSize(1000, 600);
        setOnCloseQuery(Bind<&TMainWindow::CloseQuery>(this));
        AddMenus();
        AddTesterPanel();
        AddTableList();
        // SetBusy reads the menu and the tester panel's controls, so it must come after they are
        // made. No function is chosen yet, so Measure starts disabled.
        SetBusy(false);
        host_.SetFrontend(this);
    }

    ~TMainWindow() override { host_.SetFrontend(nullptr); }

    void ShowTable(TObject* = nullptr) {
        const RecordClass* table = ShownTable();
        if (!table) {
            return;
        }
        std::vector<UnicodeString> names;
        for (const Column& column : table->columns) {
            names.push_back(column.name);
        }
        // The grid goes before the query, as its data source points to the rows that the next
        // assignment frees. Clearing grid_ in the same step leaves no dangling pointer if opening
        // the new query raises.
        delete std::exchange(grid_, nullptr);
        rows_ = host_.storage.NewQuery(table->SelectSql(names));
        rows_->Open();
        grid_ = AddGrid(*this, *rows_);
    }

private:
    // The numbers by which add-ins name the menus.
    static constexpr std::int32_t kToolsMenu = 2;
    static constexpr std::int32_t kDevicesMenu = 5;
    static constexpr std::int32_t kDeviceTypesMenu = 7;

    void AddMenus() {
        auto* menu = AddComponent<TMainMenu>(u"Menu");
        const auto add = [&](const UnicodeString& id) { return menu->getItems()->AddItem(id, Text(id)); };
        add(u"File")->AddItem(u"Quit", Text(u"Quit"), Bind<&TMainWindow::QuitClick>(this));
        menus_[kDevicesMenu] = add(u"Devices");
        menus_[kDeviceTypesMenu] = add(u"DeviceTypes");
        menus_[kToolsMenu] = add(u"Tools");
        setMenu(menu);
    }

    void AddTesterPanel() {
        TPanel* panel = AddBottomPanel(*this, 80);
        detect_ = AddControl<TButton>(u"Detect", panel, Bounds(8, 8, 184, 28), Text(u"Detect"));
        detect_->setOnClick(Bind<&TMainWindow::DetectClick>(this));
        testerLabel_ = AddControl<TLabel>(u"Tester", panel, Bounds(204, 14, 400, 16), Text(u"NotSearched"));
        storedLabel_ = AddControl<TLabel>(u"Stored", panel, Bounds(616, 14, 376, 16));
        // On a small screen the window is narrower than it asks for, and the number would be cut off at its end.
        storedLabel_->setAnchors({akTop, akRight});
        storedLabel_->setAlignment(taRightJustify);
        measure_ = AddControl<TButton>(u"Measure", panel, Bounds(8, 44, 184, 28), Text(u"Measure"));
        measure_->setOnClick(Bind<&TMainWindow::MeasureClick>(this));
        function_ = AddControl<TComboBox>(u"Function", panel, Bounds(204, 45, 170, 26));
        function_->setStyle(csDropDownList);
        resultLabel_ = AddControl<TLabel>(u"Result", panel, Bounds(386, 50, 400, 16));
    }

    void AddTableList() {
        tables_ = AddControl<TListBox>(u"Tables", this, Bounds(0, 0, 200, 100));
        tables_->setAlign(alLeft);
        for (const RecordClass& type : Schema()) {
            if (!type.items) {
                const int index = tables_->getItems()->Add(type.name);
                if (type.id == kReport) {
                    tables_->setItemIndex(index);
                }
            }
        }
        tables_->setOnClick(Bind<&TMainWindow::ShowTable>(this));
    }

    const RecordClass* ShownTable() const {
        const int index = tables_->getItemIndex();
        return index < 0 ? nullptr : FindTable(tables_->getItems()->getString(index));
    }

    void SetBusy(bool busy) {
        busy_ = busy;
        for (TMenuItem* menu : getMenu()->getItems()->getItems()) {
            menu->setEnabled(!busy);
        }
        detect_->setEnabled(!busy);
        // After a search without success the function list is empty and its index is -1, so
        // Measure and the list stay disabled even when the window is idle.
        const bool canMeasure = !busy && function_->getItemIndex() >= 0;
        measure_->setEnabled(canMeasure);
        function_->setEnabled(canMeasure);
    }

    /// The add-in handles messages while it works, so nothing else may be started meanwhile.
    void RunCommand(auto work) {
        // Each step catches its own exceptions. When the work raises, the error goes to the
        // application's handler, and EndCommand and SetBusy(false) still run; otherwise the
        // controls would stay locked.
        const auto reported = [this](auto step) {
            try {
                step();
            } catch (...) {
                Application->HandleException(this);
            }
        };
        if (busy_) {
            return;
        }
        SetBusy(true);
        reported(work);
        reported([this] { host_.EndCommand(); });
        SetBusy(false);
        ShowTable();
    }

    // A running command still uses the window, so closing is refused until it ends.
    void CloseQuery(TObject*, bool& canClose) { canClose = !busy_; }
    void QuitClick(TObject*) { Close(); }

    void DetectClick(TObject*) {
        RunCommand([this] {
            // The old tester is dropped before the search, so that an error or an empty result
            // leaves neither a tester nor a function to measure with.
            tester_ = nullptr;
            function_->Clear();
            resultLabel_->setCaption({});
            const std::vector<Tester*> found = host_.testers.Detect();
            if (found.empty()) {
                testerLabel_->setCaption(Text(u"NotFound"));
            } else {
                UseTester(*found.front());
            }
        });
    }

    void UseTester(const Tester& tester) {
        Testers& testers = host_.testers;
        tester_ = &tester;
        testerLabel_->setCaption(
            I18N_ValueEvalSect(u"ids_Host", u"Found", testers.Model(tester), testers.Port(tester)));
        if (const DeviceModule* module = testers.ModuleOf(tester)) {
            for (const MeasuringFunction& function : module->functions) {
                if (testers.Offers(tester, function.name)) {
                    function_->getItems()->Add(function.name);
                }
            }
        }
        // Choosing the first function is what lets SetBusy enable Measure once this command ends.
        function_->setItemIndex(0);
    }

    void MeasureClick(TObject*) {
        RunCommand([this] {
            const UnicodeString name = function_->getText();
            resultLabel_->setCaption({});
            // The dereferences here and below rely on UseTester: a function enters the list only
            // after tester_ is set, and only from that tester's module. Without a function,
            // Measure is disabled.
            const auto results = host_.testers.Measure(*tester_, name);
            const MeasuringFunction& function = *host_.testers.ModuleOf(*tester_)->Find(name);
            resultLabel_->setCaption(results ? DescribeResults(*results, function.items) : Text(u"NotMeasured"));
        });
    }

    // The first column of the rows must hold the number to return. 0 stands for a cancelled
    // dialog, so it cannot serve as a row's number.
    std::int64_t Choose(const RecordClass& table, TDataSet& rows) override {
        const std::unique_ptr<TSelectionList> list(platform::Create<TSelectionList>(table.name, rows));
        return list->ShowModal() == mrOk ? rows.getField(0)->getAsLargeInt() : 0;
    }

    /// Entries stand in groups, by ascending position, each after a line. An item's tag is its group.
    void PlaceMenuEntry(MenuEntry& entry) override {
        // A menu number that the window does not know falls back to the Tools menu.
        TMenuItem& menu = *menus_[menus_.contains(entry.menu) ? entry.menu : kToolsMenu];
        const auto& items = menu.getItems();
        const auto insert = [&](TMenuItem& item) {
            item.setTag(entry.position);
            // The search needs the items sorted by tag, which inserting only through this lambda
            // keeps true. With tags 10, 10, 20, 20, a new entry at position 10 goes to index 2,
            // behind its group. One at 15 first gets a line at index 2, and then follows it at
            // index 3.
            const auto next = std::ranges::upper_bound(items, item.getTag(), {}, &TMenuItem::getTag);
            menu.Insert(static_cast<int>(next - items.begin()), &item);
        };
        if (std::ranges::count(items, entry.position, &TMenuItem::getTag) == 0) {
            auto* line = AddComponent<TMenuItem>({});
            line->setCaption(u"-");
            insert(*line);
        }
        insert(entry.Item());
    }

    void MenuEntryClicked(MenuEntry& entry) override {
        if (entry.children.empty()) {
            // Both counters are read before the command, so the differences belong to it alone:
            // 120 reports before and 123 after give 3. Commits are compared separately, because a
            // command may commit without adding a report, and that shows 0 rather than an empty
            // label.
            const int commitsBefore = host_.storage.Commits();
            const std::int64_t reportsBefore = host_.storage.CommittedReports();
            RunCommand([&] { host_.menus.Click(entry); });
            ShowStored(host_.storage.Commits() != commitsBefore, host_.storage.CommittedReports() - reportsBefore);
        } else {
            host_.menus.Click(entry);  // A submenu is opening, and must stay open.
        }
    }

    /// New reports stand below the rows on screen, and the add-in's last word after a direct import names no number.
    /// The line goes to the terminal as well, as in batch mode.
    void ShowStored(bool committed, std::int64_t reports) {
        storedLabel_->setCaption(committed ? I18N_ValueEvalSect(u"ids_Host", u"Stored", IntToStr(reports))
                                           : UnicodeString());
        if (committed) {
            std::printf("reports written: %lld\n", static_cast<long long>(reports));
            // Output to a pipe or a file is buffered, and the window may stay open for long, so
            // the line is pushed out at once.
            std::fflush(stdout);
        }
    }

    void TableChanged(std::int32_t classId) override {
        if (const RecordClass* table = ShownTable(); table && table->id == classId) {
            ShowTable();
        }
    }

    void ShowProbing(const UnicodeString& port, const UnicodeString& device) override {
        testerLabel_->setCaption(I18N_ValueEvalSect(u"ids_Host", u"Probing", device, port));
        Update();
        // This can deliver clicks and a request to close in the middle of a command. The disabled
        // controls and busy_ turn those away.
        Application->ProcessMessages();
    }

    Host& host_;
    std::map<std::int32_t, TMenuItem*> menus_;
    TListBox* tables_ = nullptr;
    TDBGrid* grid_ = nullptr;
    std::unique_ptr<TUniQuery> rows_;
    TButton* detect_ = nullptr;
    TButton* measure_ = nullptr;
    TComboBox* function_ = nullptr;
    TLabel* testerLabel_ = nullptr;
    TLabel* storedLabel_ = nullptr;
    TLabel* resultLabel_ = nullptr;
    const Tester* tester_ = nullptr;
    bool busy_ = false;
};

}  // namespace

// Items and results pair up by index, and the items set the length of the line. With a check item
// A measured as 1, and an item B beyond the end of the results, the line is "A: " with the text
// for Passed, then ";  B: ?".
UnicodeString DescribeResults(const std::vector<AW::CResultBlock>& results, const std::vector<AW::CFuncItem>& items) {
    UnicodeString text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const AW::CFuncItem& item = items[i];
        text += (i == 0 ? u"" : u";  ") + item.Caption + u": ";
        // The size is tested first, so that no result past the end is read.
        if (i >= results.size() || results[i].Prefix == u'?' || results[i].Prefix == AW::CResultBlock::kNoValue) {
            text += u"?";
        } else if (item.Kind == AW::kItemKindCheck) {
            text += Text(results[i].Value != 0 ? u"Passed" : u"Failed");
        } else {
            // Units spell the ohm "\W".
            text += ResultText(results[i]) + u" " + StringReplace(item.Unit, u"\\W", u"Ω");
        }
    }
    return text;
}

namespace {

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

void RunWindow(Host& host, const Options& options) {
    if (!HasDisplay()) {
        throw Exception(u"There is no display. Use --batch to work without one.");
    }
    Application->Initialize();
    TMainWindow* window = nullptr;
    Application->CreateForm(window);
    try {
        // Loaded only now that the window can take the add-in's menu entries. As a local of the
        // try block, the module is gone again before the handler below destroys the window.
        const AddInModule module(host);
        host.storage.FailWrite(options.failingWrite);
        window->ShowTable();
        Application->Run();
    } catch (...) {
        // Frees the window while the host, which its destructor calls, still exists.
        Application->DestroyComponents();
        throw;
    }
}

void ShowStartFailure(const UnicodeString& complaint) {
    if (!HasDisplay()) {
        return;
    }
    // The string tables are missing when the host failed before it read them.
    const UnicodeString caption = Text(u"StartFailed");
    Application->Initialize();
    Application->MessageBox(complaint, caption.IsEmpty() ? UnicodeString(u"The host cannot start") : caption,
                            MB_OK | MB_ICONERROR);
}

}  // namespace host
