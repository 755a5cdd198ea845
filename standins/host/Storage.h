#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/db/Connection.h"
#include "standins/host/Schema.h"

namespace host {

/// The values of one record, in the order of its class's columns.
using Row = TParamValues;

/// The host's database file. Statements are prepared once; failures raise EDatabaseError.
class Storage {
public:
    /// Makes the database, with rows in that language, when the file is missing or empty. A database that is a link,
    /// is damaged, or was made by another version raises an error in the user's words. With `room` of 0 or more, the
    /// file may grow by that many pages alone, as on a full disk.
    Storage(const UnicodeString& fileName, const UnicodeString& language, int room = -1);
    ~Storage();

    /// Another program that holds the file past the wait, or a full disk, raises an error that names the file, says
    /// that nothing was stored and what to do; so does each write below.
    void StartTransaction();
    void Commit();
    /// Does nothing without a transaction.
    void Rollback();
    /// Stays true until Commit or Rollback, also when SQLite has given the transaction up after an error.
    bool InTransaction() const { return inTransaction_; }
    /// Whether any row has been inserted, updated or deleted since the transaction began, by the host's own
    /// statements or by the add-in's queries. Generated numbers are stored only at the commit, and do not count.
    bool WroteInTransaction() const;

    // The writes of records need a transaction.
    /// Gives the row its id.
    void Insert(const RecordClass& table, std::span<TFieldValue> row);
    /// False when the row has gone.
    bool Update(const RecordClass& table, std::span<const TFieldValue> row);
    void InsertSnapshot(std::int64_t reportId);
    /// The next number of the generator, from 1.
    std::int64_t Generate(const UnicodeString& generator);

    std::optional<Row> Read(const RecordClass& table, std::int64_t id);
    /// The ids of the rows whose fields equal the key, ordered by `orderFields` and then by id.
    std::vector<std::int64_t> Search(const RecordClass& table, std::span<const std::int32_t> keyFields,
                                     std::span<const TFieldValue> key, std::span<const std::int32_t> orderFields = {});

    /// Not yet open. It must not be opened after this object has gone.
    std::unique_ptr<TUniQuery> NewQuery(const UnicodeString& sql);

    /// Lets the write with this number, counted from 1 in each transaction, fail; once. The commit is the last write.
    void FailWrite(int number) { failingWrite_ = number; }

    /// What the start has to tell the user although it went on, such as damage that lost nothing; empty for none.
    const UnicodeString& StartNotice() const { return startNotice_; }

    int Commits() const { return commits_; }
    std::int64_t CommittedReports() const { return committedReports_; }
    /// How many rows searches have walked without the help of an index.
    std::int64_t ScannedRows() const { return scannedRows_; }
    /// How many statements have run, of the host's own and of the add-in's queries alike.
    std::int64_t Statements() const { return statements_; }

private:
    enum class Purpose : std::int32_t {
        Insert,
        Update,
        Read,
        NextId,
        Generate,
        ReadGenerator,
        StoreGenerator,
        Snapshot
    };
    struct Close {
        void operator()(sqlite3* handle) const;
    };

    void Execute(const UnicodeString& script);
    /// The first column of a statement's one row.
    std::int64_t ReadNumber(const UnicodeString& pragma);
    std::int64_t PageCount();
    void CreateUnlessPresent(const UnicodeString& fileName, const UnicodeString& language);
    /// Raises when the file is damaged in what the host reads: a page, a table or an index. Skipped while the file is
    /// as the last passing check, or this host's own writes since, left it.
    void CheckPages();
    /// Rebuilds the file from its tables, which read whole, where only pages that nothing uses are damaged.
    void RebuildUnusedPages();
    /// Where the state of the file that the last check passed is kept, beside the database.
    UnicodeString CheckedStateFile() const;
    /// What tells this state of the file from any other: a copy has another inode, and a change by any program another
    /// change time, which no program can set back.
    std::string FileState() const;
    /// The number that changes when another connection commits.
    std::int64_t DataVersion();
    template <class Key>
    using StatementCache = std::map<Key, std::unique_ptr<platform::Statement>>;

    template <class Key, class MakeSql>
    platform::Statement& Prepared(StatementCache<Key>& cache, Key key, MakeSql makeSql);
    /// The statement of a table, or of none, for that purpose.
    template <class MakeSql>
    platform::Statement& Prepared(std::int32_t table, Purpose purpose, MakeSql makeSql);
    void BeforeWrite();
    /// The update that leaves the columns of the table's indexes alone, and changes a row only where they hold the
    /// values that the whole row would give them. Null for a table without indexes, or with nothing beside them.
    platform::Statement* UpdateBesideIndexes(const RecordClass& table);
    std::int64_t ReadGenerator(const UnicodeString& generator);
    /// Runs a step that writes, or waits for the other programs on the file.
    void Translated(const std::function<void()>& step);

    UnicodeString fileName_;
    UnicodeString startNotice_;
    /// Of the file as the check found it, or nothing where it was not found sound.
    std::optional<std::int64_t> checkedDataVersion_;
    std::unique_ptr<sqlite3, Close> handle_;
    /// SQLite's code of the last failure while the file was opened.
    int lastCode_ = 0;
    TUniConnection connection_{nullptr};
    StatementCache<std::pair<std::int32_t, Purpose>> prepared_;
    /// By the table, the number of key fields, and the key and order fields.
    StatementCache<std::vector<std::int32_t>> searches_;
    /// The key of `searches_` for the search at hand, in room that stays from one search to the next.
    std::vector<std::int32_t> searchShape_;
    /// By the table; null where there is none.
    StatementCache<std::int32_t> besideIndexes_;

    bool inTransaction_ = false;
    std::int64_t changesBefore_ = 0;
    std::map<ClassId, std::int64_t> nextIds_;
    /// The last number of each generator that the transaction has handed out, stored at the commit.
    std::map<UnicodeString, std::int64_t> generated_;
    int writes_ = 0;
    int failingWrite_ = 0;
    int commits_ = 0;
    std::int64_t pendingReports_ = 0;
    std::int64_t committedReports_ = 0;
    std::int64_t scannedRows_ = 0;
    std::int64_t statements_ = 0;
};

}  // namespace host
