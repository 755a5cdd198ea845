#pragma once

#include <string>
#include <vector>

#include <sqlite3.h>

#include "platform/db/Connection.h"

namespace platform {

/// One prepared statement. Every failure raises EDatabaseError.
class Statement {
public:
    /// Refuses a text that holds more or less than one statement.
    Statement(sqlite3* database, const UnicodeString& sql);

    /// Starts over with these values, one for each mark.
    void Bind(const TParamValues& params);
    /// Runs on to the next row; false at the end.
    bool Step();
    TFieldValue Value(int column) const;

    sqlite3_stmt* handle() const { return handle_.get(); }

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };

    void Check(int code) const;

    sqlite3* database_;
    /// The UTF-8 of the texts bound to each mark, which SQLite reads in place rather than copying them. They are
    /// declared before the statement so that they outlive it.
    std::vector<std::string> texts_;
    std::unique_ptr<sqlite3_stmt, Finalize> handle_;
};

}  // namespace platform
