// The two kinds of link to the database, and cursors.

#include "BTL/core/UTL_CVariant.h"
#include "hostlink/boundary/RecordBlocks.h"
#include "platform/rtl/SysUtils.h"
#include "standins/host/Functions.h"

namespace host {
namespace {

using AW::THandle;
using std::int32_t;
using std::int64_t;
using Text = const UnicodeString&;

// Holds nothing of its own: all connections work on the one host, and so share its transaction.
struct Connection final : Object {};

// A list of ids fixed when the cursor is opened, and a place in it. The records are fetched one at
// a time, when asked for. A cursor that was never opened has no ids and so is at its end.
struct Cursor final : Object {
    bool AtEnd() const { return position == ids.size(); }

    // Null until Init, which is how Open knows a cursor that has no class yet.
    const RecordClass* table = nullptr;
    THandle database = nullptr;
    std::vector<int64_t> ids;
    std::size_t position = 0;
};

// Looks up the handle but, unlike Using, leaves the maker of records as it is.
Host& Connected(THandle connection) {
    Get<Connection>(connection);
    return Host::Get();
}

/// The host, with that database object as the maker of the add-in's records.
Host& Using(THandle database) {
    Host& host = Host::Get();
    // The choice stays in records until the next call of Using, so a function that creates or
    // fetches records has to come through here first, or they are made by whichever database was
    // used last.
    host.records.UseFactory(Get<DatabaseLink>(database));
    return host;
}

const RecordClass& TableOf(int32_t classId) {
    const RecordClass& type = ClassOf(classId);
    // A class with items describes a list, which has no rows of its own to search or create.
    if (type.items) {
        ReportMisuse(type.name + u" is a list, and no table.");
    }
    return type;
}

/// Null, which equals nothing, for a value that the column cannot hold.
TFieldValue KeyValue(const UTL::CVariant& value, ColumnType type) {
    // The argument only picks the type to convert to. When the conversion fails, the empty field
    // value stands in for it.
    const auto as = [&]<class T>(T converted) { return value.ToValue(converted) ? converted : TFieldValue(); };
    // Checked before any conversion, so that a null cannot turn into a zero or an empty text.
    if (value.Type() == UTL::EVariantDataType::Null) {
        return {};
    }
    switch (type) {
        case ColumnType::Integer:
        case ColumnType::Boolean: return as(int64_t());
        case ColumnType::Real: return as(double());
        case ColumnType::Date: return platform::ToFieldValue(value.ToDateTime());
        default: return as(UnicodeString());
    }
}

std::vector<int64_t> Search(const RecordClass& table, int32_t count, const UTL::CVariant* values, const int32_t* fields,
                            std::span<const int32_t> orderFields = {}) {
    // Both pointers may be null only when there is no key, as in Open1.
    if (count > 0 && (!values || !fields)) {
        ReportMisuse(u"A key lacks its field numbers.");
    }
    if (count > AW::kMaxKeyFields) {
        ReportMisuse(u"A key has more than " + IntToStr(AW::kMaxKeyFields) + u" values.");
    }
    Row key;
    // A negative count would become a huge size. It is treated like 0: the loop does not run and
    // the key stays empty.
    key.reserve(std::max(count, 0));
    for (int32_t i = 0; i < count; ++i) {
        // No field has a negative number; the add-in's lists hold -1 past their end.
        if (fields[i] < 0) {
            ReportMisuse(u"A key has more values than field numbers.");
        }
        // The type of the column, not that of the given value, decides how the value is converted.
        key.push_back(KeyValue(values[i], table.columns[table.SlotOf(fields[i])].type));
    }
    // A single value for field 0 is taken as the record's id, so the answer is that one id or
    // nothing. For 7 it is {7} if record 7 can be fetched; a value that is no integer finds
    // nothing.
    if (count == 1 && fields[0] == 0) {
        const auto* id = std::get_if<int64_t>(&key.front());
        return id && Host::Get().records.Fetch(table, *id) ? std::vector{*id} : std::vector<int64_t>();
    }
    // Uses the size of the key instead of count, which may be negative.
    const std::span keyFields(fields, key.size());
    return Host::Get().records.Search(table, keyFields, std::move(key), orderFields);
}

// The add-in works with its own object for a record, so that is what it gets; null stands for no
// record.
AW::ARoObject* WrapperOf(const Record* record) {
    return record ? record->Wrapper<AW::ARoObject>() : nullptr;
}

std::vector<UnicodeString> Names(const UnicodeString& list) {
    std::vector<UnicodeString> names;
    // The added comma closes the last name too. "id, no" becomes "id, no,": commas at 3 and 7 give
    // "id" and " no", which end as ID and NO. An empty list gives one empty name, not none.
    const UnicodeString terminated = list + u",";
    for (int start = 1, comma = 0; (comma = terminated.Pos(u',', start)) > 0; start = comma + 1) {
        names.push_back(UpperCase(Trim(terminated.SubString(start, comma - start))));
    }
    return names;
}

TDataSet* CreateVirtualQuery(THandle database, int32_t, Text keyNames, Text fieldNames, Text tableName, Text, Text,
                             int32_t) {
    // Table, column and key names are all put in upper case, so the add-in may write them in any
    // case.
    const RecordClass* table = FindTable(UpperCase(tableName));
    if (!table) {
        ReportMisuse(u"There is no table " + tableName + u".");
    }
    const std::vector<UnicodeString> columns = Names(fieldNames);
    for (const UnicodeString& key : Names(keyNames)) {
        if (std::ranges::find(columns, key) == columns.end()) {
            ReportMisuse(u"The key " + key + u" is not among the columns of the query.");
        }
    }
    return &Using(database).VirtualQuery(*table, columns);
}

UnicodeString Generated(THandle database, const UnicodeString& generator) {
    // Pads to at least six digits and cuts nothing off: 42 gives 000042, 1234567 stays as it is.
    return FormatString(u"%06lld", static_cast<long long>(Using(database).storage.Generate(generator)));
}

void OfferConnection(FunctionTable& table) {
    namespace F = AW::Host::DatabaseBase;
    table.OfferLinks<Connection>(AW::Host::Database::NewLink, F::DelLink);
    table.Offer(F::StartTransaction, [](THandle connection) { Connected(connection).records.StartTransaction(); });
    table.Offer(F::GetInTransaction, [](THandle connection) { return Connected(connection).storage.InTransaction(); });
    table.Offer(F::Rollback, [](THandle connection) { Connected(connection).records.Rollback(); });
    table.Offer(F::CreateQuery, [](THandle connection, Text sql, int32_t) -> TDataSet* {
        // release hands the query over to the add-in; nothing here deletes it any more.
        return Connected(connection).storage.NewQuery(sql).release();
    });
}

void OfferRecordDatabase(FunctionTable& table) {
    namespace F = AW::Host::RoDatabase;
    table.OfferLinks<DatabaseLink>(F::NewLink, F::DelLink);
    table.Offer(F::StartTransaction, [](THandle database) {
        Host& host = Using(database);
        // Forgets an earlier refusal, so that GetLastError speaks only of what happened since this
        // transaction began.
        host.lastError = {};
        host.records.StartTransaction();
    });
    table.Offer(F::Commit, [](THandle database) { Using(database).storage.Commit(); });
    table.Offer(F::Rollback, [](THandle database) { Using(database).records.Rollback(); });
    table.Offer(F::ClearCaches, [](THandle database) { Using(database).records.Clear(); });
    table.Offer(F::GenCustNo, [](THandle database) { return Generated(database, u"CUST_NO"); });
    table.Offer(F::GenTestReportNo, [](THandle database, int64_t) { return Generated(database, u"REPORT_NO"); });
    table.Offer(F::CreateRecord, [](THandle database, int32_t classId) {
        return WrapperOf(&Using(database).records.Create(TableOf(classId)));
    });
    table.Offer(F::LoadRecord,
                [](THandle database, int32_t classId, int32_t count, const UTL::CVariant* key, const int32_t* fields) {
                    // Using comes before the search, because Search may already fetch the record,
                    // and with it the add-in's object.
                    Records& records = Using(database).records;
                    const RecordClass& type = TableOf(classId);
                    const std::vector<int64_t> ids = Search(type, count, key, fields);
                    // When several records match, the first one found is taken; when none does,
                    // the add-in gets null.
                    return WrapperOf(ids.empty() ? nullptr : records.Fetch(type, ids.front()));
                });
    table.Offer(F::CreateVirtualQuery, CreateVirtualQuery);
    // Both notices end in the same call, which does nothing in a host without a window.
    for (const auto& notice : {F::RefreshLookupDS, F::RefreshJVTable}) {
        table.Offer(notice, [](THandle database, int32_t id) { Using(database).GetFrontend().TableChanged(id); });
    }
    table.Offer(F::HasPrivilege, [](THandle database, int32_t classId, int32_t level) {
        return Using(database).rights.Has(classId, level);
    });
    table.Offer(F::InsertSnapshot,
                [](THandle database, int64_t reportId) { Using(database).storage.InsertSnapshot(reportId); });
}

bool Open(THandle handle, int32_t count, const UTL::CVariant* key, const int32_t* fields, int32_t orderCount,
          const int32_t* orderFields) {
    auto& cursor = Get<Cursor>(handle);
    if (!cursor.table) {
        ReportMisuse(u"A cursor without a class was opened.");
    }
    // Other calls may have chosen another database since Init, so the cursor's own one is set
    // again before the search.
    Using(cursor.database);
    cursor.ids = Search(*cursor.table, count, key, fields, std::span(orderFields, std::max(orderCount, 0)));
    cursor.position = 0;
    // True when there is a first record to read. Opening again replaces the ids and starts from
    // the front.
    return !cursor.AtEnd();
}

void OfferCursor(FunctionTable& table) {
    namespace F = AW::Host::RoCursor;
    table.OfferLinks<Cursor>(F::NewLink, F::DelLink);
    table.Offer(F::Init, [](THandle handle, THandle database, int32_t classId) {
        auto& cursor = Get<Cursor>(handle);
        // Keeps the handle and not the address, so the database is looked up anew at each use. Get
        // looks it up here as well, so a wrong handle shows up in Init.
        cursor.database = Get<DatabaseLink>(database).handle;
        cursor.table = &TableOf(classId);
    });
    // Neither key nor order: the count of 0 lets the null pointers pass in Search.
    table.Offer(F::Open1, [](THandle cursor, int32_t, bool) { return Open(cursor, 0, nullptr, nullptr, 0, nullptr); });
    table.Offer(F::Open4, Open);
    table.Offer(F::Close, [](THandle handle) {
        auto& cursor = Get<Cursor>(handle);
        // Closing moves to the end, so isEof is true and getCurRecord gives null until the cursor
        // is opened again.
        cursor.position = cursor.ids.size();
    });
    table.Offer(F::Next, [](THandle handle) {
        auto& cursor = Get<Cursor>(handle);
        // Stays put at the end; a step further would break the comparison in AtEnd and read past
        // the ids.
        cursor.position += cursor.AtEnd() ? 0 : 1;
    });
    table.Offer(F::isEof, [](THandle cursor) { return Get<Cursor>(cursor).AtEnd(); });
    table.Offer(F::getCurRecord, [](THandle handle) {
        const auto& cursor = Get<Cursor>(handle);
        return WrapperOf(cursor.AtEnd()
                             ? nullptr
                             : Using(cursor.database).records.Fetch(*cursor.table, cursor.ids[cursor.position]));
    });
}

}  // namespace

// Only fills the table. The database is not touched until the add-in calls one of these functions.
void OfferDatabase(FunctionTable& table) {
    OfferConnection(table);
    OfferRecordDatabase(table);
    OfferCursor(table);
}

}  // namespace host
