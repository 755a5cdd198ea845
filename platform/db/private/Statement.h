#pragma once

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
    std::unique_ptr<sqlite3_stmt, Finalize> handle_;
};

}  // namespace platform
