#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/db/DataSet.h"

struct sqlite3;

namespace platform {
class Statement;
}

/// Values for the "?" marks of a statement, in their order.
using TParamValues = std::vector<TFieldValue>;

/// Makes the provider "SQLite" available for as long as it lives.
class TSQLiteUniProvider : public TComponent {
public:
    explicit TSQLiteUniProvider(TComponent* owner);
    ~TSQLiteUniProvider() override;
};

/// A connection to one SQLite database. Every failure raises EDatabaseError with SQLite's message.
class TUniConnection : public TComponent {
public:
    explicit TUniConnection(TComponent* owner);
    ~TUniConnection() override;

    /// "SQLite" is the only provider, and Connect needs a TSQLiteUniProvider for it.
    void setProviderName(const UnicodeString& name) { providerName_ = name; }
    /// The path of a file that exists.
    void setDatabase(const UnicodeString& path) { database_ = path; }
    /// "ClientLibrary" is accepted, and the system's library is used whatever it names. Other options raise.
    void setSpecificOption(const UnicodeString& name, const UnicodeString& value);

    void Connect();
    /// Connects through a handle that the caller has opened and closes after Disconnect.
    void Borrow(sqlite3* handle);
    /// Rolls back an open transaction, unless the handle is borrowed.
    void Disconnect();
    bool getConnected() const { return handle_ != nullptr; }

    /// Runs one statement, which stays prepared for the next call with the same text.
    void ExecSQL(const UnicodeString& sql, const TParamValues& params = {});

    void StartTransaction();
    void Commit();
    void Rollback();
    bool getInTransaction() const;

private:
    friend class TUniQuery;

    sqlite3* Handle() const;

    UnicodeString providerName_;
    UnicodeString database_;
    sqlite3* handle_ = nullptr;
    bool borrowed_ = false;
    /// Tells the handles apart that the connection has had: it grows when one is let go.
    std::uint64_t handleCount_ = 0;
    /// Orders statement texts by length first: a program runs the same few long texts again and again, and most of
    /// them differ in length, so a search rarely compares more than one text character by character.
    struct ByLengthFirst {
        bool operator()(const UnicodeString& left, const UnicodeString& right) const;
    };
    std::map<UnicodeString, std::unique_ptr<platform::Statement>, ByLengthFirst> prepared_;
};

/// The result of a SELECT. Its rows can be edited when they come from one table and include its integer primary key.
class TUniQuery : public TDataSet {
public:
    explicit TUniQuery(TComponent* owner);

    /// The connection is not owned, and must live whenever the query opens or posts.
    void setConnection(TUniConnection* connection) { connection_ = connection; }
    /// Closes the query.
    void setSQL(const UnicodeString& sql, TParamValues params = {});
    const UnicodeString& getSQL() const { return sql_; }
    /// Whether the rows are those that opening the query again would give: it is open, and no row of the database has
    /// changed through its connection since it was opened. A post counts as a change. Changes of the schema and those
    /// of other connections are not noticed.
    bool getRowsCurrent() const;

protected:
    platform::ResultSet Fetch() override;
    void Store(const std::vector<TFieldValue>& before, const std::vector<TFieldValue>& after) override;

private:
    TUniConnection& Connection() const;
    /// Notes the table and the columns that the rows come from.
    void FindOrigin(const platform::Statement& statement);

    TUniConnection* connection_ = nullptr;
    UnicodeString sql_;
    TParamValues params_;
    UnicodeString table_;
    std::vector<UnicodeString> tableColumns_;
    std::optional<int> keyColumn_;
    /// Of the connection, when the rows were fetched.
    std::uint64_t handleAtFetch_ = 0;
    std::int64_t changesAtFetch_ = 0;
};
