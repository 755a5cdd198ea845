#include "platform/db/Connection.h"

#include <algorithm>
#include <cstring>

#include "platform/db/private/Statement.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Paths.h"

namespace {

constexpr std::size_t kMaxPreparedStatements = 64;
constexpr int kLockPatienceMilliseconds = 5000;

int providerCount = 0;

UnicodeString TextOf(const char* text) {
    return FromUtf8(text ? text : "");
}

UnicodeString Quoted(const UnicodeString& name) {
    return AnsiQuotedStr(name, u'"');
}

TFieldType TypeOf(const UnicodeString& declaration) {
    static const std::pair<const char16_t*, TFieldType> kTypes[] = {
        {u"BOOL", ftBoolean},    {u"DATE", ftDateTime}, {u"INT", ftLargeint}, {u"CHAR", ftWideString},
        {u"TEXT", ftWideString}, {u"REAL", ftFloat},    {u"FLOA", ftFloat},   {u"DOUB", ftFloat},
    };
    const UnicodeString upper = UpperCase(declaration);
    const auto found = std::ranges::find_if(kTypes, [&](const auto& type) { return upper.Contains(type.first); });
    return found == std::end(kTypes) ? ftUnknown : found->second;
}

/// The name of the table's primary key, if that is one integer column.
UnicodeString IntegerKeyOf(sqlite3* database, const UnicodeString& table) {
    platform::Statement keys(database,
                             u"SELECT name FROM pragma_table_info(?) WHERE pk > 0 "
                             u"GROUP BY pk > 0 HAVING count(*) = 1 AND upper(type) = 'INTEGER'");
    keys.Bind({table});
    return keys.Step() ? std::get<UnicodeString>(keys.Value(0)) : UnicodeString();
}

}  // namespace

TSQLiteUniProvider::TSQLiteUniProvider(TComponent* owner) : TComponent(owner) {
    ++providerCount;
}

TSQLiteUniProvider::~TSQLiteUniProvider() {
    --providerCount;
}

TUniConnection::TUniConnection(TComponent* owner) : TComponent(owner) {}

TUniConnection::~TUniConnection() {
    Disconnect();
}

void TUniConnection::setSpecificOption(const UnicodeString& name, const UnicodeString&) {
    if (!SameText(name, u"ClientLibrary")) {
        throw EDatabaseError(u"\"" + name + u"\" is not a valid option name");
    }
}

void TUniConnection::Connect() {
    if (getConnected()) {
        return;
    }
    if (providerCount == 0 || !SameText(providerName_, u"SQLite")) {
        throw EDatabaseError(u"Provider \"" + providerName_ + u"\" is not registered");
    }
    // To SQLite an empty name means a temporary database, and "file:" starts a URI; a full path is neither.
    const std::string path = platform::ToNativePath(ExpandFileName(database_));
    const int code =
        path.empty() ? SQLITE_CANTOPEN
                     : sqlite3_open_v2(path.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        Disconnect();
        throw EDatabaseError(TextOf(sqlite3_errstr(code)) + u": " + database_, platform::FaultOf(code));
    }
    sqlite3_busy_timeout(handle_, kLockPatienceMilliseconds);
}

void TUniConnection::Borrow(sqlite3* handle) {
    Disconnect();
    handle_ = handle;
    borrowed_ = true;
}

void TUniConnection::Disconnect() {
    prepared_.clear();
    if (!borrowed_) {
        sqlite3_close_v2(handle_);
    }
    handle_ = nullptr;
    borrowed_ = false;
    ++handleCount_;
}

bool TUniConnection::ByLengthFirst::operator()(const UnicodeString& left, const UnicodeString& right) const {
    if (left.Length() != right.Length()) {
        return left.Length() < right.Length();
    }
    // Any order will do, as long as it is one: the bytes compare in one call where the characters would take a loop.
    return std::memcmp(left.data(), right.data(), left.view().size() * sizeof(char16_t)) < 0;
}

void TUniConnection::ExecSQL(const UnicodeString& sql, const TParamValues& params) {
    auto found = prepared_.find(sql);
    if (found == prepared_.end()) {
        if (prepared_.size() == kMaxPreparedStatements) {
            prepared_.clear();
        }
        found = prepared_.emplace(sql, std::make_unique<platform::Statement>(Handle(), sql)).first;
    }
    found->second->Bind(params);
    while (found->second->Step()) {
    }
}

void TUniConnection::StartTransaction() {
    ExecSQL(u"BEGIN");
}

void TUniConnection::Commit() {
    ExecSQL(u"COMMIT");
}

void TUniConnection::Rollback() {
    // After some errors SQLite has rolled back by itself.
    if (getInTransaction()) {
        ExecSQL(u"ROLLBACK");
    }
}

bool TUniConnection::getInTransaction() const {
    return handle_ && sqlite3_get_autocommit(handle_) == 0;
}

sqlite3* TUniConnection::Handle() const {
    if (!handle_) {
        throw EDatabaseError(u"The database is not connected");
    }
    return handle_;
}

TUniQuery::TUniQuery(TComponent* owner) : TDataSet(owner) {}

void TUniQuery::setSQL(const UnicodeString& sql, TParamValues params) {
    Close();
    sql_ = sql;
    params_ = std::move(params);
}

bool TUniQuery::getRowsCurrent() const {
    return getActive() && connection_ && connection_->getConnected() && connection_->handleCount_ == handleAtFetch_ &&
           sqlite3_total_changes64(connection_->Handle()) == changesAtFetch_;
}

platform::ResultSet TUniQuery::Fetch() {
    platform::Statement statement(Connection().Handle(), sql_);
    handleAtFetch_ = Connection().handleCount_;
    changesAtFetch_ = sqlite3_total_changes64(Connection().Handle());
    statement.Bind(params_);
    platform::ResultSet result;
    const int columnCount = sqlite3_column_count(statement.handle());
    for (int column = 0; column < columnCount; ++column) {
        result.columns.push_back({TextOf(sqlite3_column_name(statement.handle(), column)),
                                  TypeOf(TextOf(sqlite3_column_decltype(statement.handle(), column)))});
    }
    FindOrigin(statement);
    result.keyColumn = keyColumn_;
    while (statement.Step()) {
        std::vector<TFieldValue>& row = result.rows.emplace_back();
        row.reserve(columnCount);
        for (int column = 0; column < columnCount; ++column) {
            row.push_back(statement.Value(column));
        }
    }
    return result;
}

void TUniQuery::Store(const std::vector<TFieldValue>& before, const std::vector<TFieldValue>& after) {
    if (!keyColumn_) {
        TDataSet::Store(before, after);
    }
    UnicodeString assignments;
    TParamValues values;
    for (std::size_t column = 0; column < after.size(); ++column) {
        if (after[column] != before[column]) {
            assignments += (values.empty() ? u"" : u", ") + Quoted(tableColumns_[column]) + u" = ?";
            values.push_back(after[column]);
        }
    }
    values.push_back(before[*keyColumn_]);
    Connection().ExecSQL(u"UPDATE " + Quoted(table_) + u" SET " + assignments + u" WHERE " +
                             Quoted(tableColumns_[*keyColumn_]) + u" = ?",
                         values);
    if (sqlite3_changes(Connection().Handle()) != 1) {
        throw EDatabaseError(u"The edited record no longer exists");
    }
}

TUniConnection& TUniQuery::Connection() const {
    if (!connection_) {
        throw EDatabaseError(u"The query has no connection");
    }
    return *connection_;
}

void TUniQuery::FindOrigin(const platform::Statement& statement) {
    keyColumn_.reset();
    tableColumns_.clear();
    table_ = TextOf(sqlite3_column_table_name(statement.handle(), 0));
    for (int column = 0; column < sqlite3_column_count(statement.handle()); ++column) {
        if (table_.IsEmpty() || TextOf(sqlite3_column_table_name(statement.handle(), column)) != table_) {
            return;
        }
        tableColumns_.push_back(TextOf(sqlite3_column_origin_name(statement.handle(), column)));
    }
    const auto key = std::ranges::find(tableColumns_, IntegerKeyOf(Connection().Handle(), table_));
    if (key != tableColumns_.end()) {
        keyColumn_ = static_cast<int>(key - tableColumns_.begin());
    }
}
