/*
 * Runs SQL on the host's SQLite file and gathers the rows as text through a callback. Each call
 * opens the file anew and never creates it, so a missing database is an error.
 */
#include "tests/support/HostDatabase.h"

#include <memory>
#include <stdexcept>

#include <sqlite3.h>

namespace test {
namespace {

constexpr int kBusyMilliseconds = 30'000;

int AppendRow(void* rows, int count, char** values, char**) {
    std::string& text = *static_cast<std::string*>(rows);
    for (int i = 0; i < count; ++i) {
        text.append(values[i] ? values[i] : "").append(i + 1 < count ? "|" : "\n");
    }
    return 0;
}

}  // namespace

std::string QueryHostDatabase(const TempFolder& installation, const std::string& sql) {
    sqlite3* database = nullptr;
    const int opened =
        sqlite3_open_v2(installation.Native("UserData/DB/host.db").c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    // Owns the handle even after a failed open, because sqlite3_errmsg below still reads it.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(database, sqlite3_close);
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    std::string rows;
    if (opened != SQLITE_OK || sqlite3_exec(database, sql.c_str(), AppendRow, &rows, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(database) + (": " + sql));
    }
    // Drops the last newline; without rows, 0 - 1 wraps to npos and the result stays empty.
    return rows.substr(0, rows.size() - 1);
}

}  // namespace test
