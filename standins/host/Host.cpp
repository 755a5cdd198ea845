#include "standins/host/Host.h"

#include "platform/vcl/Application.h"
#include "platform/win/MessageBox.h"

namespace host {
namespace {

Host* current = nullptr;

}  // namespace

std::int64_t Frontend::Choose(const RecordClass&, TDataSet& rows) {
    return rows.getEof() ? 0 : rows.getField(0)->getAsLargeInt();
}

Host::Host(AddInLink& link, Rights userRights) : addIn(link), rights(std::move(userRights)) {
    Application->setTitle(installation.title);
    Application->setLanguage(installation.language);
    current = this;
    onThisThread_ = this;
}

Host::~Host() {
    current = nullptr;
    onThisThread_ = nullptr;
}

Host& Host::Refuse() {
    if (!current) {
        throw Exception(u"The host has ended.");
    }
    ReportMisuse(u"The host was called from another thread than its main thread.");
}

void Host::StartAddIn() {
    if (!storage.StartNotice().IsEmpty()) {
        MessageBoxW(storage.StartNotice(), installation.title, MB_OK | MB_ICONWARNING);
    }
    addIn.Call(AW::Entry::AddIn::Init, addIn.AddIn());
    testers.InitModules();
    addIn.Call(AW::Entry::AddIn::AfterInit, addIn.AddIn());
    addIn.Call(AW::Entry::AddIn::OnOpenDB, addIn.AddIn());
    EndCommand();
}

void Host::StopAddIn() {
    addIn.Call(AW::Entry::AddIn::OnCloseDB, addIn.AddIn());
    addIn.Call(AW::Entry::AddIn::BeforeDelete, addIn.AddIn());
    testers.Clear();
    Application->DestroyComponents();
    menus.RemoveAllChildren();
    records.Clear();
    records.ClearDefinitions();
    formClasses.clear();
}

void Host::EndCommand() {
    const bool leftOpen = storage.InTransaction();
    records.Clear();
    records.Rollback();
    if (leftOpen) {
        ReportMisuse(u"A transaction was left open, and has been rolled back.");
    }
}

TDataSet& Host::VirtualQuery(const RecordClass& table, const std::vector<UnicodeString>& columns) {
    const UnicodeString sql = table.SelectSql(columns);
    std::unique_ptr<TUniQuery>& query = queries_[sql];
    if (!query) {
        query = storage.NewQuery(sql);
    }
    query->Close();
    return *query;
}

}  // namespace host
