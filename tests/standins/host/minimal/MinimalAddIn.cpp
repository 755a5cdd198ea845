// An add-in whose commands each try one side of the host.

#include <csignal>
#include <cstdlib>
#include <thread>

#include "BTL/system/BTL_Language.h"
#include "BTL/system/BTL_Paths.h"
#include "hostlink/AW_AddIn.h"
#include "hostlink/AW_FuncDscr.h"
#include "hostlink/AW_LST.h"
#include "hostlink/AW_M_Tester.h"
#include "hostlink/AW_MenuItem.h"
#include "hostlink/AW_RO_Cursor.h"
#include "hostlink/AW_RO_Key.h"
#include "hostlink/AW_RegisteredClasses.h"
#include "hostlink/AW_Tester.h"
#include "hostlink/AW_UserRights.h"
#include "hostlink/AW_Values.h"
#include "hostlink/records/XQRO_Classes.h"
#include "hostlink/records/XQRO_Database.h"
#include "platform/db/Connection.h"
#include "platform/ids/StringTable.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win/ComTable.h"
#include "platform/win/MessageBox.h"

namespace {

void Say(const UnicodeString& text) {
    AW::gAddIn->MessageBox(text, MB_ICONINFORMATION);
}

/// Three writes: a number, a device and its report.
void WriteReport(AW::CRoDatabase& database) {
    // The transaction is still open on return. Import commits it or rolls it back, whereas
    // LeaveTransactionOpen and Die do neither.
    database.StartTransaction();
    const XQRO::GRef<XQRO::AwCDevice> device = database.CreateRecord(XQRO::kAwCDevice);
    device->Set_DEV_NO(AnsiString(database.GenCustNo()));
    device->Save();
    const XQRO::GRef<XQRO::AwCTestReport> report = database.CreateRecord(XQRO::kAwCTestReport);
    // The report points to its device by id, so the device is saved before its id is read.
    report->Set_DEV_ID(device->Get_DEV_ID());
    report->Save();
}

void Import() {
    XQRO::AwCDatabase database;
    // Both rights are checked before the first write, so a refusal leaves nothing to roll back.
    if (!AW::CUserRights().HasPrivilege(u"GLOBAL", u"DB", 5) || !database.HasPrivilege(XQRO::kAwCDevice, 5)) {
        MessageDlg(u"No right", mtWarning, mbOK);
        return;
    }
    try {
        WriteReport(database);
        database.Commit();
    } catch (...) {
        // Undoes all three writes whatever was thrown, then passes the same exception on to the
        // caller of the command.
        database.Rollback();
        throw;
    }
}

/// Another program keeps the host's database while the import would write.
void ImportWhileAnotherProgramHolds() {
    TSQLiteUniProvider provider(nullptr);
    TUniConnection other(nullptr);
    other.setProviderName(u"SQLite");
    other.setDatabase(BTL::GetUserDataPath() + u"DB\\host.db");
    other.Connect();
    // The lock lasts as long as this transaction, which nothing here ends. The connection is a
    // local, so it outlives the call to Import, even when that throws.
    other.ExecSQL(u"BEGIN EXCLUSIVE");
    Import();
}

/// Another program keeps the host's database while the import would only look a device up.
void SearchWhileAnotherProgramHolds() {
    TSQLiteUniProvider provider(nullptr);
    TUniConnection other(nullptr);
    other.setProviderName(u"SQLite");
    other.setDatabase(BTL::GetUserDataPath() + u"DB\\host.db");
    other.Connect();
    // An exclusive transaction in SQLite also keeps readers out, unless the database uses
    // write-ahead logging; a plain lock for writing would let the search through.
    other.ExecSQL(u"BEGIN EXCLUSIVE");
    AW::CRoDatabase database;
    AW::CRoCursor(database, XQRO::kAwCDevice).Open4(AW::CRoKey(std::int64_t{1}), AW::CRoFieldNos(0), AW::CRoFieldNos());
}

void Ask() {
    const int answer = MessageDlg(u"Two\r\nlines?", mtConfirmation, mbNo | mbYes);
    const UnicodeString first = InputBox(u"", u"First", u"none");
    const UnicodeString second = InputBox(u"", u"Second", u"none");
    // The selection list opens while this text is being put together, so it follows both input
    // boxes and precedes the message.
    Say(IntToStr(answer) + u" " + first + u" " + second + u" " +
        IntToStr(AW::CLST(AW::kListEmployees).ExecuteSelectLST()));
}

void Select() {
    // The choice goes into the caption, since the window's test finds the box by its title, "Chose
    // 2".
    MessageBoxW(u"Done", u"Chose " + IntToStr(AW::CLST(AW::kListEmployees).ExecuteSelectLST()), MB_OK);
}

void ChoosePaths() {
    TOpenDialog dialog(nullptr);
    UnicodeString folder = u"none";
    SelectDirectory(u"", folder);
    // The file dialog opens only now, after the folder dialog, though its answer comes first in
    // the text. An answer of "none" for the folder is the initial value, left unchanged.
    Say((dialog.Execute() ? dialog.getFileName() : u"none") + u" " + folder);
}

void UseStaleHandle() {
    // The temporary that supplied the handle is destroyed at the end of this statement, so stale
    // holds a handle whose first owner is gone.
    AW::CValues stale(AW::CValues().GetHandle(), AW::ELinkMode::Adopt);
    try {
        stale.Clear();
    } catch (const Exception&) {
        // Has to happen before the destructor of stale runs at the end of the function.
        stale.ForgetHandle();
    }
}

void SearchWithMoreValuesThanFields() {
    AW::CRoDatabase database;
    // The key carries two values, 1 and 2, but only one field number, 0, is named for them.
    AW::CRoCursor(database, XQRO::kAwCDevice)
        .Open4(AW::CRoKey(std::int64_t{1}) << std::int64_t{2}, AW::CRoFieldNos(0), AW::CRoFieldNos());
}

void CallFromAnotherThread() {
    // An exception that left the thread's function would end the process through std::terminate,
    // so it is caught inside. The join keeps the command from returning before the thread is done.
    std::thread([] {
        try {
            AW::CRoDatabase database;
        } catch (const Exception&) {
        }
    }).join();
}

void LeaveTransactionOpen() {
    AW::CRoDatabase database;
    WriteReport(database);
}

void Die() {
    AW::CRoDatabase database;
    WriteReport(database);
    // SIGKILL cannot be caught, so no destructor runs and the process ends in the middle of the
    // transaction.
    std::raise(SIGKILL);
}

struct EOwnError : Exception {
    EOwnError() : Exception(u"Own error") {}
};

// Init makes a menu entry from each row, in this order, and OnCommand looks the chosen number up
// here. A new command needs only a new row with a number of its own.
constexpr std::pair<std::int32_t, void (*)()> kCommands[] = {
    {200, Import},
    {300, Ask},
    {301, ChoosePaths},
    {302, [] { throw EOwnError(); }},
    {303, UseStaleHandle},
    {304, LeaveTransactionOpen},
    {305, Die},
    {307, [] { Say(BTL::ReadLanguage() + u" " + BTL::GetLogPath() + u" " + AW::gAddIn->GetLogPath()); }},
    {309, SearchWithMoreValuesThanFields},
    {310, CallFromAnotherThread},
    {311, ImportWhileAnotherProgramHolds},
    {312, [] { Say(I18N_Value(u"ids_BTL", u"kIDS_CopyFolderDone")); }},
    {313, SearchWhileAnotherProgramHolds},
    // The window's test reaches this one as the last entry.
    {308, Select},
};

class CAddIn : public AW::AAddIn, public AW::ACommandReceiver {
public:
    // menu_ is still null here if Init never ran.
    ~CAddIn() override { AW::CMenuItem::Delete(menu_); }

private:
    UnicodeString GetAddInName() override { return u"TEST::MINIMAL"; }
    UnicodeString GetVersionText() override { return {}; }
    UnicodeString GetCopyrightText() override { return {}; }

    void Init() override {
        menu_ = AW::CMenuItem::Create(this, 205, u"Minimal", 5, 7);
        for (const auto& [command, run] : kCommands) {
            menu_->AddNew(this, command, IntToStr(command));
        }
        // This number has no row in kCommands, so OnCommand would run nothing for it.
        menu_->AddNew(this, 306, u"Off")->SetEnabled(false);
        // Thrown once the menu is complete, so the failure leaves menu_ set. The variable counts
        // as soon as it exists, whatever its value.
        if (std::getenv("FAIL_INIT")) {
            throw EOwnError();
        }
    }

    // An unknown number does nothing. The search goes on after a match, so a number listed twice
    // would run both functions.
    void OnCommand(std::int32_t chosen) override {
        for (const auto& [command, run] : kCommands) {
            if (command == chosen) {
                run();
            }
        }
    }

    AW::CMenuItem* menu_ = nullptr;
} addIn;

class CTester : public AW::ASafetyTester {
public:
    using ASafetyTester::ASafetyTester;

private:
    UnicodeString GetCaption() override { return u"Minimal"; }
    UnicodeString GetVersionText() override { return {}; }
    UnicodeString GetPortName() override { return u"COM7"; }
    bool IsFunctionAvailable(const UnicodeString& name) override { return name != u"Unknown"; }

    bool Measure(const UnicodeString& name, const AW::CValues&, AW::CResults& results, AW::THostValue) override {
        // Both results are added for every name, so a measurement that returns false delivers them
        // too. The texts cover a leading comparison sign and a decimal comma.
        results.Add(AW::CResultValue(u">299"));
        results.Add(AW::CResultValue(u"0,25"));
        if (std::getenv("ANNOUNCE_MEASURING")) {
            // Measure waits here until the box is closed, which lets the window's test see that a
            // measurement is under way.
            MessageBoxW(u"Now", u"Measuring " + name, MB_OK);
        }
        return name == u"Good";
    }
};

class CModule : public AW::AM_SafetyTester {
public:
    using AM_SafetyTester::AM_SafetyTester;

private:
    UnicodeString GetCaption() override { return {}; }
    UnicodeString GetVersionText() override { return {}; }
    // The one function offered bears the name for which CTester::Measure returns true.
    void AddFunctions() override { AddFunction2(AW::CFuncElecSafetyDscr2(u"Good", u"Insulation", u"M\\W", 0)); }

    bool DetectTester(AW::ADetectionHandler& handler) override {
        handler.ReportText(u"COM 7", u"Minimal");
        const bool found = platform::FindComDevice("COM7").has_value();
        // The handler is told of the outcome either way: a new tester if COM7 was found, otherwise
        // null, in step with the returned value.
        handler.ReportDevice(found ? new CTester(this) : nullptr);
        return found;
    }
};

AW::GMetaModule<CModule> metaModule;

}  // namespace
