#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <sqlite3.h>

#include "platform/db/Connection.h"

namespace platform {

/// The meaning of an SQLite result code, primary or extended.
EDatabaseFault FaultOf(int code);

/// One prepared statement. Every failure raises EDatabaseError.
class Statement {
public:
    /// Refuses a text that holds more or less than one statement.
    Statement(sqlite3* database, const UnicodeString& sql);

    /// Starts over with these values, one for each mark.
    void Bind(std::span<const TFieldValue> params);
    void Bind(const TParamValues& params) { Bind(std::span(params)); }
    /// Runs on to the next row; false at the end.
    bool Step();
    TFieldValue Value(int column) const;

    sqlite3_stmt* handle() const { return handle_.get(); }

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };

    /// What a mark holds. SQLite keeps it from one run to the next, so a value that is the same as the one before
    /// is not bound again: a program binds mostly the same texts and numbers, row after row.
    struct Mark {
        static constexpr std::size_t kUnknown = std::variant_npos;

        /// The value's alternative in TFieldValue, or kUnknown before the first bind and after a failed one.
        std::size_t kind = kUnknown;
        /// A number's bits, so that a double is compared as it is bound.
        std::uint64_t bits = 0;
        /// A text's UTF-8, which SQLite reads in place rather than copying it.
        std::string text;
    };

    void BindMark(int index, const TFieldValue& value, Mark& mark);
    void Check(int code) const;

    sqlite3* database_;
    /// One for each mark. They are declared before the statement so that their texts outlive it.
    std::vector<Mark> marks_;
    /// The UTF-8 of the text being bound, until it takes the place of its mark's text.
    std::string nextText_;
    std::unique_ptr<sqlite3_stmt, Finalize> handle_;
};

}  // namespace platform
