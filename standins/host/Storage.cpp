#include "standins/host/Storage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/db/private/Statement.h"
#include "platform/ids/StringTable.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "standins/host/Misuse.h"

namespace host {
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyMilliseconds = 5000;
/// A negative cache size counts KiB: room for the changes of a large import, and for the check a little, as it reads
/// each page once.
constexpr int kCacheKibibytes = -32768;
constexpr int kCheckCacheKibibytes = -2048;
/// More findings than this are damage enough.
constexpr std::size_t kMostFindings = 100;
/// Beside the database: the state of the file that the last check passed.
constexpr char16_t kCheckedStateSuffix[] = u"-checked";
/// An extended result code holds its primary one in the low byte.
constexpr int kPrimaryCode = 0xFF;
/// For the statements that belong to no table.
constexpr std::int32_t kNoTable = 0;

constexpr char16_t kInsertSnapshot[] =
    uR"(
INSERT INTO SNAPSHOT_DEVICE (REPORT_ID, DEV_NO, CUSTOMER, TYPE_NAME, LOCATION_NAME)
SELECT REPORT_ID, DEV_NO, F_ACRONYM, TYPE_NAME, LOCATION_NAME
FROM TEST_REPORT LEFT JOIN C_DEVICE USING (DEV_ID) LEFT JOIN C_CUSTOMER USING (CUST_ID)
     LEFT JOIN C_DEV_TYPE USING (TYPE_ID) LEFT JOIN C_LOCATION USING (LOCATION_ID)
WHERE REPORT_ID = ?)";

/// The files that SQLite makes beside a database.
constexpr const char16_t* kSideFileSuffixes[] = {u"-journal", u"-wal", u"-shm"};

constexpr char16_t kAdvanceGenerator[] = u"UPDATE GENERATOR SET VALUE = VALUE + 1 WHERE NAME = ?";

/// Counts each run of a statement, but not the triggers that it sets off.
int CountStatement(unsigned /*event*/, void* count, void* /*statement*/, void* sql) {
    const auto* text = static_cast<const char*>(sql);
    const bool trigger = text[0] == '-' && text[1] == '-';
    *static_cast<std::int64_t*>(count) += trigger ? 0 : 1;
    return 0;
}

/// The first column of every row. Running to the end frees the statement's locks.
std::vector<std::int64_t> Run(platform::Statement& statement, std::span<const TFieldValue> values) {
    std::vector<std::int64_t> numbers;
    for (statement.Bind(values); statement.Step();) {
        numbers.push_back(sqlite3_column_int64(statement.handle(), 0));
    }
    return numbers;
}

/// `describe(position)` for each position from `first` to `end`, with commas between.
UnicodeString Listed(std::size_t first, std::size_t end, auto describe) {
    UnicodeString list;
    for (std::size_t i = first; i < end; ++i) {
        list += (i == first ? u"" : u", ") + describe(i);
    }
    return list;
}

/// The column at that position takes the value of the parameter at the same position.
UnicodeString Assignment(const RecordClass& table, std::size_t i) {
    return Quoted(table.columns[i].name) + u" = ?" + UIntToStr(i + 1);
}

/// For each column, whether an index of the table holds it.
std::vector<bool> IndexedColumns(const RecordClass& table) {
    std::vector<bool> indexed(table.columns.size());
    for (const UnicodeString& index : table.indexes) {
        const UnicodeString names = index + u",";
        for (int start = 1, comma = 0; (comma = names.Pos(u',', start)) > 0; start = comma + 1) {
            indexed[table.SlotOf(Trim(names.SubString(start, comma - start)))] = true;
        }
    }
    return indexed;
}

UnicodeString ColumnNames(const RecordClass& table) {
    return Listed(0, table.columns.size(), [&](std::size_t i) { return Quoted(table.columns[i].name); });
}

UnicodeString SearchSql(const RecordClass& table, std::span<const std::int32_t> keyFields,
                        std::span<const std::int32_t> orderFields) {
    const auto name = [&](std::int32_t field) { return Quoted(table.columns[table.SlotOf(field)].name); };
    UnicodeString sql = u"SELECT " + table.IdName() + u" FROM " + table.name + u" WHERE true";
    for (const std::int32_t field : keyFields) {
        sql += u" AND " + name(field) + u" = ?";
    }
    sql += u" ORDER BY ";
    for (const std::int32_t field : orderFields) {
        sql += name(field) + u", ";
    }
    return sql + table.IdName();
}

/// The path as the user writes it, for messages.
UnicodeString Native(const UnicodeString& fileName) {
    return FromUtf8(platform::ToNativePath(fileName));
}

/// A complaint about the database in the user's language, or in English where the string table lacks it.
template <class... Texts>
EDatabaseToldError Complaint(const char16_t* id, const UnicodeString& english, const Texts&... inserts) {
    const UnicodeString text = I18N_ValueEvalSect(u"ids_Host", id, inserts...);
    return EDatabaseToldError(text.IsEmpty() ? english : text);
}

}  // namespace

void Storage::Close::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

Storage::Storage(const UnicodeString& fileName, const UnicodeString& language, int room) : fileName_(fileName) {
    // The host writes a database of its own. A link in its place is refused, rather than followed or hidden behind an
    // empty database: one that leads nowhere most often leads onto a disk that is not mounted, where the database is.
    if (IsSymbolicLink(fileName)) {
        if (!FileExists(fileName)) {
            throw Complaint(u"DatabaseLinkLeadsNowhere",
                            u"The database " + Native(fileName) +
                                u" is a symbolic link that leads nowhere, perhaps onto a disk that is not mounted, so "
                                u"the host cannot start. Mount that disk again, or put the database itself in the "
                                u"link's place.",
                            Native(fileName));
        }
        throw Complaint(u"DatabaseIsLink",
                        u"The database " + Native(fileName) +
                            u" is a symbolic link, and the host writes only a file of its own, so it cannot start. Put "
                            u"the database itself in the link's place.",
                        Native(fileName));
    }
    // SQLite keeps its journal only in a file of its own, and names neither the file nor the cause when a link stands
    // there. Nothing of the database's was ever written through such a link, so removing it loses nothing.
    for (const char16_t* suffix : kSideFileSuffixes) {
        if (const UnicodeString sideFile = fileName + suffix; IsSymbolicLink(sideFile)) {
            throw Complaint(
                u"DatabaseSideFileIsLink",
                u"The file " + Native(sideFile) +
                    u", which belongs to the database, is a symbolic link, so the host cannot start. Remove "
                    u"the link: the host makes that file itself.",
                Native(sideFile));
        }
    }
    sqlite3* handle = nullptr;
    // Not SQLITE_OPEN_NOFOLLOW: it refuses a link anywhere in the path, and a linked folder above is the user's own.
    const int code = sqlite3_open_v2(platform::ToNativePath(fileName).c_str(), &handle,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    handle_.reset(handle);
    if (code != SQLITE_OK) {
        const UnicodeString reason = FromUtf8(sqlite3_errstr(code));
        throw Complaint(u"DatabaseNotOpened",
                        u"The database " + Native(fileName) + u" cannot be opened (" + reason +
                            u"). Check that you may write there.",
                        Native(fileName), reason);
    }
    // SQLite opens a file that it may not change for reading alone, and makes its journal beside it: either way the
    // first write of an import would fail, and name neither the file nor the cause.
    const std::filesystem::path native = platform::ToNativePath(fileName);
    if (access(native.c_str(), W_OK) != 0 || access(native.parent_path().c_str(), W_OK) != 0) {
        throw Complaint(u"DatabaseReadOnly",
                        u"The database " + Native(fileName) +
                            u" cannot be changed. Check that you may write to it and to its folder.",
                        Native(fileName));
    }
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, CountStatement, &statements_);
    connection_.Borrow(handle);
    try {
        // Room for the changes of a large import, so that they are written once.
        Execute(u"PRAGMA cache_size = " + IntToStr(kCacheKibibytes));
        CreateUnlessPresent(fileName, language);
        CheckPages();
        if (room >= 0) {
            Execute(u"PRAGMA max_page_count = " + IntToStr(PageCount() + room));
        }
    } catch (const EDatabaseError&) {
        switch (lastCode_ & kPrimaryCode) {
            case SQLITE_BUSY:
                // Most often another start of the host, in the middle of an import.
                throw Complaint(u"DatabaseLockedAtStart",
                                u"The database " + Native(fileName) +
                                    u" is locked by another program. Start again when it has finished writing, or "
                                    u"close it.",
                                Native(fileName));
            case SQLITE_NOTADB:
            case SQLITE_CORRUPT:
                // SQLite's own text, "file is not a database", names no file and leaves the user without a way on.
                throw Complaint(u"DatabaseDamaged",
                                u"The file " + Native(fileName) +
                                    u" is no database of the host, or it is damaged, so the host cannot start. Put "
                                    u"back a copy that you have kept, or move the file away: the next start then "
                                    u"makes an empty database.",
                                Native(fileName));
            default: throw;
        }
    }
}

/// The host's own writes leave the file as sound as the check found it, so their state needs no check at the next
/// start. Another program's commit leaves it to be checked again.
Storage::~Storage() {
    try {
        // The state before the version: a commit of another program between the two shows in the version.
        const std::string state = FileState();
        const bool alone = checkedDataVersion_ && !inTransaction_ && DataVersion() == *checkedDataVersion_;
        prepared_.clear();
        searches_.clear();
        besideIndexes_.clear();
        handle_.reset();
        if (alone && !state.empty()) {
            platform::ReplaceFileContent(CheckedStateFile(), AnsiString(state + "\n"));
        }
    } catch (...) {
        // The next start checks the file again.
    }
}

void Storage::Execute(const UnicodeString& script) {
    lastCode_ = sqlite3_exec(handle_.get(), ToUtf8(script).c_str(), nullptr, nullptr, nullptr);
    if (lastCode_ != SQLITE_OK) {
        throw EDatabaseError(FromUtf8(sqlite3_errmsg(handle_.get())));
    }
}

std::int64_t Storage::ReadNumber(const UnicodeString& pragma) {
    platform::Statement read(handle_.get(), pragma);
    try {
        return Run(read, {}).at(0);
    } catch (const EDatabaseError&) {
        // Finalizing the statement forgets the cause.
        lastCode_ = sqlite3_errcode(handle_.get());
        throw;
    }
}

std::int64_t Storage::PageCount() {
    return ReadNumber(u"PRAGMA page_count");
}

/// A reader that holds the file costs a start nothing: only a new database takes the write lock, which keeps a second
/// start from making it too.
void Storage::CreateUnlessPresent(const UnicodeString& fileName, const UnicodeString& language) {
    if (const std::int64_t version = ReadNumber(u"PRAGMA user_version"); version != 0) {
        if (version != kSchemaVersion) {
            throw Complaint(u"DatabaseVersion",
                            u"The database was made by another version of the host: " + Native(fileName),
                            Native(fileName));
        }
        return;
    }
    Execute(u"BEGIN IMMEDIATE");
    if (ReadNumber(u"PRAGMA user_version") == 0) {
        Execute(CreationScript(language) + u"PRAGMA user_version = " + IntToStr(kSchemaVersion));
    }
    Execute(u"COMMIT");
}

/// A damaged page shows only when a statement meets it: an import would then fail in its middle, or pass it by and
/// report success. A damaged index is worse: a search by it misses a device that is there, and the import makes a twin
/// of it, which takes the failure while the appliance stays passed. So the check compares each index with its table.
/// It runs with a small cache, as it reads each page once, and only where the file has changed since it passed.
void Storage::CheckPages() {
    const UnicodeString stateFile = CheckedStateFile();
    // The version comes before the file's state each time: another program's commit between the two then shows in
    // the state, or, after it, in a version that the end of the host's work finds changed.
    const std::int64_t versionBefore = DataVersion();
    const std::string stateBefore = FileState();
    if (!stateBefore.empty()) {
        std::ifstream stored(platform::ToNativePath(stateFile));
        if (std::string line; std::getline(stored, line) && line == stateBefore) {
            checkedDataVersion_ = versionBefore;
            return;
        }
    }
    Execute(u"PRAGMA cache_size = " + IntToStr(kCheckCacheKibibytes));
    std::vector<UnicodeString> findings;
    {
        platform::Statement check(handle_.get(), u"PRAGMA integrity_check(" + IntToStr(kMostFindings) + u")");
        try {
            while (check.Step()) {
                const TFieldValue finding = check.Value(0);
                const auto* text = std::get_if<UnicodeString>(&finding);
                findings.push_back(text ? *text : UnicodeString());
            }
        } catch (const EDatabaseError&) {
            lastCode_ = sqlite3_errcode(handle_.get());
            throw;
        }
    }
    Execute(u"PRAGMA cache_size = " + IntToStr(kCacheKibibytes));
    if (findings.size() == 1 && findings.front() == u"ok") {
        // A commit of another program while the check ran may have come after the pages that it read: that state is
        // left to be checked again.
        if (const std::int64_t version = DataVersion(); FileState() == stateBefore) {
            checkedDataVersion_ = version;
            platform::ReplaceFileContent(stateFile, AnsiString(stateBefore + "\n"));
        }
        return;
    }
    // Each finding is a line, and several may share a row.
    const bool onlyUnusedPages = std::ranges::all_of(findings, [](const UnicodeString& finding) {
        const std::string text = ToUtf8(finding);
        for (std::size_t begin = 0; begin < text.size();) {
            const std::size_t end = std::min(text.find('\n', begin), text.size());
            const std::string_view line = std::string_view(text).substr(begin, end - begin);
            if (!line.starts_with("*** in database main ***") && !line.starts_with("Main freelist: ") &&
                !line.ends_with(" is never used")) {
                return false;
            }
            begin = end + 1;
        }
        return true;
    });
    if (!onlyUnusedPages || findings.size() >= kMostFindings) {
        lastCode_ = SQLITE_CORRUPT;
        throw EDatabaseError(u"The database fails its check.");
    }
    RebuildUnusedPages();
}

/// Free pages are handed out again by the next write, and a damaged list of them could hand out one that a table
/// uses. Every table reads whole, so the rebuilt file holds all that the damaged one held.
void Storage::RebuildUnusedPages() {
    Execute(u"VACUUM");
    platform::Statement check(handle_.get(), u"PRAGMA integrity_check(1)");
    if (!check.Step() || check.Value(0) != TFieldValue(UnicodeString(u"ok"))) {
        lastCode_ = SQLITE_CORRUPT;
        throw EDatabaseError(u"The database fails its check after its rebuild.");
    }
    startNotice_ = I18N_ValueEvalSect(u"ids_Host", u"DatabaseRebuilt", Native(fileName_));
    if (startNotice_.IsEmpty()) {
        startNotice_ = u"The database " + Native(fileName_) +
                       u" held damaged pages that no table used. Nothing was lost: the host has rebuilt the file "
                       u"from its tables. Keep a copy of it, and check the disk.";
    }
}

UnicodeString Storage::CheckedStateFile() const {
    return fileName_ + kCheckedStateSuffix;
}

std::string Storage::FileState() const {
    struct stat status {};
    if (stat(platform::ToNativePath(fileName_).c_str(), &status) != 0) {
        return {};
    }
    return std::to_string(status.st_dev) + " " + std::to_string(status.st_ino) + " " + std::to_string(status.st_size) +
           " " + std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + " " +
           std::to_string(status.st_ctim.tv_sec) + "." + std::to_string(status.st_ctim.tv_nsec);
}

std::int64_t Storage::DataVersion() {
    return ReadNumber(u"PRAGMA data_version");
}

template <class Key, class MakeSql>
platform::Statement& Storage::Prepared(StatementCache<Key>& cache, Key key, MakeSql makeSql) {
    auto& statement = cache[std::move(key)];
    if (!statement) {
        statement = std::make_unique<platform::Statement>(handle_.get(), makeSql());
    }
    return *statement;
}

template <class MakeSql>
platform::Statement& Storage::Prepared(std::int32_t table, Purpose purpose, MakeSql makeSql) {
    return Prepared(prepared_, std::pair(table, purpose), makeSql);
}

void Storage::StartTransaction() {
    if (inTransaction_) {
        ReportMisuse(u"A transaction is open already.");
    }
    Translated([&] { connection_.ExecSQL(u"BEGIN IMMEDIATE"); });
    inTransaction_ = true;
    changesBefore_ = sqlite3_total_changes64(handle_.get());
    nextIds_.clear();
    generated_.clear();
    writes_ = 0;
    pendingReports_ = 0;
}

void Storage::Commit() {
    BeforeWrite();
    auto& store =
        Prepared(kNoTable, Purpose::StoreGenerator, [] { return u"UPDATE GENERATOR SET VALUE = ?1 WHERE NAME = ?2"; });
    for (const auto& [generator, value] : generated_) {
        Translated([&] { Run(store, Row{value, generator}); });
    }
    // A transaction that changed nothing needs no moment alone with the file, which a reader would make it wait for.
    Translated([&] { WroteInTransaction() ? connection_.Commit() : connection_.Rollback(); });
    inTransaction_ = false;
    generated_.clear();
    ++commits_;
    committedReports_ += pendingReports_;
}

namespace {

/// SQLite's own texts, "database is locked", "database or disk is full" and "disk I/O error", say neither which file,
/// nor that nothing was stored, nor what to do. The English text goes before the file's name, and its rest after it.
struct CWriteFailure {
    int Code;
    const char16_t* Id;
    const char16_t* Before;
    const char16_t* After;
};
constexpr CWriteFailure kWriteFailures[] = {
    {SQLITE_BUSY, u"DatabaseLocked", u"The database ",
     u" is locked by another program, so nothing was stored. Try again once that program has finished writing, or "
     u"close it."},
    {SQLITE_FULL, u"DatabaseFull", u"The database ",
     u" cannot grow, as the disk is full, so nothing was stored. Make room on the disk, then try again."},
    // Also a file that grows beyond what the system lets one file hold.
    {SQLITE_IOERR, u"DatabaseInputOutput", u"The database ",
     u" cannot be read or written, so nothing was stored. Check the disk, and that it has room, then try again."},
};

}  // namespace

void Storage::Translated(const std::function<void()>& step) {
    try {
        step();
    } catch (const EDatabaseError&) {
        const int code = sqlite3_errcode(handle_.get()) & kPrimaryCode;
        for (const CWriteFailure& failure : kWriteFailures) {
            if (failure.Code == code) {
                throw Complaint(failure.Id, failure.Before + Native(fileName_) + failure.After, Native(fileName_));
            }
        }
        throw;
    }
}

bool Storage::WroteInTransaction() const {
    return inTransaction_ && sqlite3_total_changes64(handle_.get()) != changesBefore_;
}

void Storage::Rollback() {
    connection_.Rollback();
    inTransaction_ = false;
    generated_.clear();
}

void Storage::BeforeWrite() {
    if (!inTransaction_) {
        ReportMisuse(u"A write needs a transaction.");
    }
    if (!connection_.getInTransaction()) {
        throw EDatabaseError(u"The transaction was rolled back after an error.");
    }
    if (++writes_ == failingWrite_) {
        failingWrite_ = 0;
        std::fprintf(stderr, "host: write %d fails on request\n", writes_);
        throw EDatabaseError(u"Write " + IntToStr(writes_) + u" failed on request.");
    }
}

void Storage::Insert(const RecordClass& table, std::span<TFieldValue> row) {
    BeforeWrite();
    std::int64_t& nextId = nextIds_[table.id];
    if (nextId == 0) {
        // Left to itself SQLite would follow the "unknown" row -1 with 0, which means "none" to the add-in.
        auto& lastId = Prepared(table.id, Purpose::NextId,
                                [&] { return u"SELECT max(" + table.IdName() + u") FROM " + table.name; });
        nextId = std::max<std::int64_t>(Run(lastId, {}).at(0), 0) + 1;
    }
    auto& insert = Prepared(table.id, Purpose::Insert, [&] {
        const UnicodeString marks = Listed(0, row.size(), [](std::size_t) { return UnicodeString(u"?"); });
        return u"INSERT INTO " + table.name + u" (" + ColumnNames(table) + u") VALUES (" + marks + u")";
    });
    row.front() = nextId;
    try {
        Translated([&] { Run(insert, row); });
    } catch (...) {
        row.front() = {};
        throw;
    }
    ++nextId;
    pendingReports_ += table.id == kReport ? 1 : 0;
}

bool Storage::Update(const RecordClass& table, std::span<const TFieldValue> row) {
    BeforeWrite();
    // Most updates leave the columns of the indexes as they were. Assigning them all the same would cost each index
    // an entry taken out and one put in, so they are first left alone where the row holds in them what the update
    // would store; where it does not, or the row has gone, the whole row is written.
    if (platform::Statement* besideIndexes = UpdateBesideIndexes(table)) {
        Translated([&] { Run(*besideIndexes, row); });
        if (sqlite3_changes(handle_.get()) == 1) {
            return true;
        }
    }
    auto& update = Prepared(table.id, Purpose::Update, [&] {
        const auto assignment = [&](std::size_t i) { return Assignment(table, i); };
        return u"UPDATE " + table.name + u" SET " + Listed(1, row.size(), assignment) + u" WHERE " + table.IdName() +
               u" = ?1";
    });
    Translated([&] { Run(update, row); });
    return sqlite3_changes(handle_.get()) == 1;
}

platform::Statement* Storage::UpdateBesideIndexes(const RecordClass& table) {
    const auto [known, added] = besideIndexes_.try_emplace(table.id);
    if (!added) {
        return known->second.get();
    }
    const std::vector<bool> indexed = IndexedColumns(table);
    UnicodeString assignments;
    UnicodeString sameKeys;
    for (std::size_t i = 1; i < indexed.size(); ++i) {
        const UnicodeString number = UIntToStr(i + 1);
        if (indexed[i]) {
            // IS compares as the column would store the value, and takes null for the same as null.
            sameKeys += u" AND " + Quoted(table.columns[i].name) + u" IS ?" + number;
        } else {
            assignments += (assignments.IsEmpty() ? u"" : u", ") + Assignment(table, i);
        }
    }
    if (!sameKeys.IsEmpty() && !assignments.IsEmpty()) {
        known->second =
            std::make_unique<platform::Statement>(handle_.get(), u"UPDATE " + table.name + u" SET " + assignments +
                                                                     u" WHERE " + table.IdName() + u" = ?1" + sameKeys);
    }
    return known->second.get();
}

void Storage::InsertSnapshot(std::int64_t reportId) {
    BeforeWrite();
    Translated([&] { Run(Prepared(kNoTable, Purpose::Snapshot, [] { return kInsertSnapshot; }), Row{reportId}); });
    if (sqlite3_changes(handle_.get()) != 1) {
        ReportMisuse(u"There is no report " + IntToStr(reportId) + u" to take a snapshot of.");
    }
}

std::int64_t Storage::Generate(const UnicodeString& generator) {
    if (!inTransaction_) {
        Translated(
            [&] { Run(Prepared(kNoTable, Purpose::Generate, [] { return kAdvanceGenerator; }), Row{generator}); });
        return ReadGenerator(generator);
    }
    BeforeWrite();
    // The transaction holds the write lock, so the numbers are counted here and stored once, at the commit.
    const auto [known, added] = generated_.try_emplace(generator, 0);
    if (added) {
        known->second = ReadGenerator(generator);
    }
    return ++known->second;
}

std::int64_t Storage::ReadGenerator(const UnicodeString& generator) {
    auto& read =
        Prepared(kNoTable, Purpose::ReadGenerator, [] { return u"SELECT VALUE FROM GENERATOR WHERE NAME = ?"; });
    const std::vector<std::int64_t> value = Run(read, Row{generator});
    if (value.empty()) {
        ReportMisuse(u"There is no generator " + generator + u".");
    }
    return value.front();
}

std::optional<Row> Storage::Read(const RecordClass& table, std::int64_t id) {
    auto& select = Prepared(table.id, Purpose::Read, [&] {
        return u"SELECT " + ColumnNames(table) + u" FROM " + table.name + u" WHERE " + table.IdName() + u" = ?";
    });
    std::optional<Row> row;
    // Another program's write may hold the file while it is read.
    Translated([&] {
        for (select.Bind({id}); select.Step();) {
            row.emplace(table.columns.size());
            for (int i = 0; i < std::ssize(*row); ++i) {
                (*row)[i] = select.Value(i);
            }
        }
    });
    return row;
}

std::vector<std::int64_t> Storage::Search(const RecordClass& table, std::span<const std::int32_t> keyFields,
                                          std::span<const TFieldValue> key, std::span<const std::int32_t> orderFields) {
    searchShape_.assign({table.id, static_cast<std::int32_t>(keyFields.size())});
    searchShape_.insert(searchShape_.end(), keyFields.begin(), keyFields.end());
    searchShape_.insert(searchShape_.end(), orderFields.begin(), orderFields.end());
    const auto known = searches_.find(searchShape_);
    auto& search = known != searches_.end()
                       ? *known->second
                       : Prepared(searches_, searchShape_, [&] { return SearchSql(table, keyFields, orderFields); });
    std::vector<std::int64_t> ids;
    Translated([&] { ids = Run(search, key); });
    scannedRows_ += sqlite3_stmt_status(search.handle(), SQLITE_STMTSTATUS_FULLSCAN_STEP, /*reset*/ 1);
    return ids;
}

std::unique_ptr<TUniQuery> Storage::NewQuery(const UnicodeString& sql) {
    auto query = std::make_unique<TUniQuery>(nullptr);
    query->setConnection(&connection_);
    query->setSQL(sql);
    return query;
}

}  // namespace host
