// The application, its menus, rights, selection lists and streams.

#include "platform/rtl/SysUtils.h"
#include "platform/win/MessageBox.h"
#include "standins/host/Functions.h"

namespace host {
namespace {

using AW::THandle;
using std::int32_t;
using Text = const UnicodeString&;

// A constant with static storage, so its address can be handed out without Kept.
constexpr char16_t kVersionNo[] = u"1.0";
// The one code for every refusal. What was refused is told only by the text in lastError.
constexpr int32_t kRefused = 1;
/// The employee who counts as logged in.
constexpr std::int64_t kUserId = 1;

// These three hold no data. They give each group of functions a type of its own to ask for when it
// looks up a handle.
struct Script : Object {};
struct UserRights : Object {};
struct CustomerList : Object {};

struct SelectionList : Object {
    int32_t number = 0;
};

// Keeps a text alive after the function that made it has returned, since the add-in gets a bare
// pointer. There is one string for all callers, so the pointer is good only until the next call of
// Kept; whoever needs two such texts must copy the first before asking for the second.
const char16_t* Kept(UnicodeString text) {
    static UnicodeString kept;
    kept = std::move(text);
    return kept.c_str();
}

UnicodeString OfUser(Host& host, const UnicodeString& column) {
    const RecordClass& employees = ClassOf(kEmployee);
    const std::optional<Row> user = host.storage.Read(employees, kUserId);
    // No text is found when the employee has no row or the column holds something other than text,
    // such as null. Both give an empty string.
    const auto* text = user ? std::get_if<UnicodeString>(&(*user)[employees.SlotOf(column)]) : nullptr;
    return text ? *text : UnicodeString();
}

// Each function here passes its context through HostOf, even where it needs nothing from the host,
// so that an unknown context is reported and not answered.
void OfferFacade(FunctionTable& table) {
    namespace F = AW::Host::AddIn;
    table.Offer(F::GetAppVersionInfo, [](THandle context, AW::CAppVersionInfo* info) {
        HostOf(context);
        // Sets this one field; the rest of the add-in's block stays as it came.
        info->UsesTaskKinds = true;
    });
    // Points into the installation's own string, which outlives the call, so Kept is not needed.
    table.Offer(F::GetAppTitle, [](THandle context) { return HostOf(context).installation.title.c_str(); });
    table.Offer(F::GetAppVersionNo, [](THandle context) -> const char16_t* {
        HostOf(context);
        return kVersionNo;
    });
    table.Offer(F::GetTesterName, [](THandle context) {
        Host& host = HostOf(context);
        // Trim takes away the joining space when one of the two names is empty: "" and "B" give "
        // B", then "B".
        return Kept(Trim(OfUser(host, u"F_FIRST_NAME") + u" " + OfUser(host, u"F_LAST_NAME")));
    });
    table.Offer(F::GetEmployeeNo, [](THandle context) { return Kept(OfUser(HostOf(context), u"F_NO")); });
    table.Offer(F::GetAddInFileName, [](THandle context) { return Kept(HostOf(context).installation.AddInFile()); });
    // For C:\x\tool.dll, ExtractFileName gives tool.dll and the empty extension leaves tool.
    table.Offer(F::GetAddInFileNameWithoutExt, [](THandle context) {
        return Kept(ChangeFileExt(ExtractFileName(HostOf(context).installation.AddInFile()), u""));
    });
    // The path keeps its closing separator: C:\x\tool.dll gives C:\x\.
    table.Offer(F::GetAddInPath,
                [](THandle context) { return Kept(ExtractFilePath(HostOf(context).installation.AddInFile())); });
    table.Offer(F::GetLogPath, [](THandle context) { return Kept(HostOf(context).installation.LogFolder()); });
    table.Offer(F::MessageBox2, [](THandle context, const char16_t* text, const char16_t* caption, int32_t flags) {
        HostOf(context);
        return MessageBoxW(text, caption, flags);
    });
    table.Offer(F::IB_ErrorMessageDlg, [](THandle context, const char16_t* text, int32_t code) {
        return MessageBoxW(UnicodeString(text) + u" (" + IntToStr(code) + u")", HostOf(context).installation.title,
                           MB_ICONERROR);
    });
    // The code is derived from the text: an empty lastError means 0, any other 1. The text is
    // cleared when a transaction starts through the RoDatabase functions.
    table.Offer(F::GetLastError, [](THandle context) { return HostOf(context).lastError.IsEmpty() ? 0 : kRefused; });
    table.Offer(F::GetLastErrorMessage, [](THandle context) { return Kept(HostOf(context).lastError); });
    // The database's own errors are raised, so a refusal never has a code of the database.
    table.Offer(F::GetLastIB_ErrCode, [](THandle context) {
        HostOf(context);
        return 0;
    });
    table.Offer(F::RegisterFormClass,
                [](THandle context, const TMetaClass* formClass) { HostOf(context).formClasses.push_back(formClass); });
}

void OfferMenus(FunctionTable& table) {
    namespace F = AW::Host::MenuItem;
    table.OfferNewLink<MenuEntry>(F::NewLink);
    // Goes through the menus and not through OfferDelLink, because an entry can also stand in the
    // menu tree.
    table.Offer(F::DelLink, [](THandle entry) { Host::Get().menus.Remove(Get<MenuEntry>(entry)); });
    table.Offer(F::InsertIn, [](THandle handle, int32_t menu, int32_t position) {
        auto& entry = Get<MenuEntry>(handle);
        // A menu number of 0 marks an entry that has no place yet, so it cannot be a target
        // either. An entry under a parent, or already in a menu, is refused.
        if (entry.parent || entry.menu != 0 || menu == 0) {
            ReportMisuse(u"A menu entry can stand in one place only.");
        }
        entry.menu = menu;
        entry.position = position;
        // Comes after both fields are set, since the window reads the place from the entry.
        Host::Get().GetFrontend().PlaceMenuEntry(entry);
    });
    table.Offer(F::Add, [](THandle parent, THandle child) {
        Host::Get().menus.Add(Get<MenuEntry>(parent), Get<MenuEntry>(child));
    });
    table.Offer(F::GetMenuItem, [](THandle entry) { return &Get<MenuEntry>(entry).Item(); });
    table.Offer(F::GetOwner, [](THandle entry) -> void* { return Get<MenuEntry>(entry).parent; });
    table.Offer(F::SetCommand, [](THandle entry, int32_t command) { Get<MenuEntry>(entry).command = command; });
    table.Offer(F::GetCommand, [](THandle entry) { return Get<MenuEntry>(entry).command; });
    table.Offer(F::SetCaption,
                [](THandle entry, const char16_t* caption) { Get<MenuEntry>(entry).Item().setCaption(caption); });
    table.Offer(F::SetEnabled, [](THandle entry, bool enabled) { Get<MenuEntry>(entry).Item().setEnabled(enabled); });
}

std::int64_t Select(int32_t listNumber) {
    // Each list names its key column first, because Choose returns the first column of the picked
    // row. A new list must keep to this, or the add-in gets something other than an id.
    const struct {
        AW::EHostList number;
        ClassId table;
        std::vector<UnicodeString> columns;
    } lists[] = {
        {AW::kListCustomers, kCustomer, {u"CUST_ID", u"CUST_NO", u"F_ACRONYM"}},
        {AW::kListDevices, kDevice, {u"DEV_ID", u"DEV_NO", u"LT_DEV_KIND"}},
        {AW::kListDeviceTypes, kDeviceType, {u"TYPE_ID", u"TYPE_NAME", u"L_DEV_KIND", u"L_MANUFACTURER"}},
        {AW::kListLocations, kLocation, {u"LOCATION_ID", u"LOCATION_NAME"}},
        {AW::kListCostCentres, kCostCentre, {u"COST_CENTRE_ID", u"COST_CENTRE_NAME"}},
        {AW::kListEmployees, kEmployee, {u"K_ID", u"F_LAST_NAME", u"F_FIRST_NAME", u"F_NO"}},
    };
    for (const auto& list : lists) {
        if (list.number == listNumber) {
            Host& host = Host::Get();
            const RecordClass& table = ClassOf(list.table);
            const auto rows = host.storage.NewQuery(table.SelectSql(list.columns));
            // Choose expects an open data set.
            rows->Open();
            return host.GetFrontend().Choose(table, *rows);
        }
    }
    // No return follows, so this call must not come back.
    ReportMisuse(u"There is no selection list " + IntToStr(listNumber) + u".");
}

void OfferSelectionLists(FunctionTable& table) {
    namespace F = AW::Host::List;
    table.OfferLinks<SelectionList>(F::NewLink, F::DelLink);
    table.Offer(F::SetTableDialog, [](THandle list, int32_t number) { Get<SelectionList>(list).number = number; });
    table.Offer(F::ExecuteSelectLST, [](THandle list) { return Select(Get<SelectionList>(list).number); });

    namespace C = AW::Host::CustomerList;
    table.OfferLinks<CustomerList>(C::NewLink, C::DelLink);
    table.Offer(C::ExecuteSelectLST, [](THandle list) {
        // The object has no data to read; the call only looks up the handle.
        Get<CustomerList>(list);
        return Select(AW::kListCustomers);
    });
}

int32_t Seek(THandle handle, int32_t offset, int32_t origin, int32_t /*openMode*/) {
    auto& stream = Get<Stream>(handle);
    const std::int64_t size = std::ssize(stream.bytes);
    // Origin 0 counts from the start, 1 from the current position, anything else from the end.
    // With 10 bytes and position 4, offset 3 from origin 1 gives 7, and offset -2 from the end
    // gives 8. The sum has 64 bits, so it cannot overflow.
    const std::int64_t position = (origin == 0 ? 0 : origin == 1 ? stream.position : size) + offset;
    // A target outside 0 to size gives -1 and leaves the position alone. The end itself is
    // allowed.
    return position < 0 || position > size ? -1 : stream.position = static_cast<int32_t>(position);
}

void OfferStreams(FunctionTable& table) {
    namespace F = AW::Host::Streambuf;
    table.OfferNewLink<Stream>(AW::Host::TransferInStream::NewLink);
    table.Offer(F::seekoff, Seek);
    table.Offer(F::seekpos,
                [](THandle stream, int32_t position, int32_t mode) { return Seek(stream, position, 0, mode); });
    table.Offer(F::read, [](THandle handle, char* destination, int32_t count) {
        auto& stream = Get<Stream>(handle);
        // A negative count would turn into a huge unsigned one, hence the max. copy throws for a
        // position past the end, which Seek rules out. With 10 bytes, position 8 and count 5, it
        // delivers 2; the next read delivers 0.
        const auto delivered =
            static_cast<int32_t>(stream.bytes.copy(destination, std::max(count, 0), stream.position));
        stream.position += delivered;
        return delivered;
    });
}

}  // namespace

void OfferApplication(FunctionTable& table) {
    OfferFacade(table);
    OfferMenus(table);
    OfferSelectionLists(table);
    OfferStreams(table);
    table.OfferLinks<Script>(AW::Host::Script::NewLink, AW::Host::Script::DelLink);

    namespace F = AW::Host::UserRights;
    table.OfferLinks<UserRights>(F::NewLink, F::DelLink);
    table.Offer(F::HasPrivilege, [](THandle handle, Text group, Text right, int32_t level, int32_t /*option*/) {
        // Only looks up the handle; the rights themselves belong to the host and are the same for
        // every such object.
        Get<UserRights>(handle);
        return Host::Get().rights.Has(group, right, level);
    });
}

}  // namespace host
