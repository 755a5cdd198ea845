#include "platform/db/private/Statement.h"

#include <algorithm>

namespace platform {
namespace {

bool IsAscii(auto text) {
    return std::ranges::all_of(text, [](auto unit) { return (unit & ~0x7F) == 0; });
}

/// Into a buffer that keeps its room from one row to the next.
void WriteUtf8(const UnicodeString& text, std::string& bytes) {
    if (IsAscii(text)) {
        bytes.assign(text.begin(), text.end());
    } else {
        bytes = ToUtf8(text);
    }
}

/// A text is bound from `bytes`, which must stay as they are until the mark is bound again.
int BindValue(sqlite3_stmt* statement, int index, const TFieldValue& value, std::string& bytes) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* text = std::get_if<UnicodeString>(&value)) {
        WriteUtf8(*text, bytes);
        return sqlite3_bind_text64(statement, index, bytes.c_str(), bytes.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

UnicodeString Decode(std::string_view bytes) {
    // Most texts are ASCII, and a table has hundreds of thousands of them.
    return IsAscii(bytes) ? UnicodeString(std::u16string(bytes.begin(), bytes.end())) : FromUtf8(bytes);
}

}  // namespace

Statement::Statement(sqlite3* database, const UnicodeString& sql) : database_(database) {
    const std::string text = ToUtf8(sql);
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    Check(sqlite3_prepare_v2(database, text.c_str(), -1, &statement, &tail));
    handle_.reset(statement);
    if (!statement || text.find_first_not_of(" \t\r\n", tail - text.c_str()) != std::string::npos) {
        throw EDatabaseError(u"Exactly one SQL statement is expected");
    }
    texts_.resize(sqlite3_bind_parameter_count(statement));
}

void Statement::Bind(const TParamValues& params) {
    sqlite3_reset(handle());
    if (sqlite3_bind_parameter_count(handle()) != std::ssize(params)) {
        throw EDatabaseError(u"The statement needs another number of parameters");
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        Check(BindValue(handle(), static_cast<int>(i) + 1, params[i], texts_[i]));
    }
}

bool Statement::Step() {
    const int code = sqlite3_step(handle());
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        // Resetting keeps the message, and frees the locks that a failed statement may hold.
        sqlite3_reset(handle());
        Check(code);
    }
    return code == SQLITE_ROW;
}

TFieldValue Statement::Value(int column) const {
    sqlite3_value* value = sqlite3_column_value(handle(), column);
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::int64_t{sqlite3_value_int64(value)};
        case SQLITE_FLOAT: return sqlite3_value_double(value);
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return Decode({text, static_cast<std::size_t>(sqlite3_value_bytes(value))});
        }
    }
}

void Statement::Check(int code) const {
    if (code != SQLITE_OK) {
        throw EDatabaseError(FromUtf8(sqlite3_errmsg(database_)));
    }
}

}  // namespace platform
