#include <filesystem>
#include <memory>

#include <sqlite3.h>

#include "tests/support/FileSizeLimit.h"
#include "tests/system/Imports.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

using FailedWrite = ImportTest;

/// SQLite's own words, which name no file and say nothing of what was stored or what to do, and the heading of an
/// unexplained failure, which is English in any language.
void ExpectTheUsersWordsAlone(const ProcessResult& run, const std::string& complaint) {
    EXPECT_TRUE(Failed(run));
    EXPECT_THAT(run.output, HasSubstr("error: " + complaint + "\n"));
    for (const char* alien :
         {"database or disk is full", "database is locked", "disk I/O error", "TESMARO-AddIn", "Unknown error"}) {
        EXPECT_THAT(run.output, Not(HasSubstr(alien)));
    }
}

TEST_F(FailedWrite, AFullDiskOrAReaderOfTheDatabaseIsToldInTheUsersWordsAndNothingIsStored) {
    std::vector<std::string> lines;
    // Enough records that their rows need pages that the file does not have yet.
    for (int i = 1; i <= 40; ++i) {
        lines.push_back(Record("D" + std::to_string(i), "05-MAR-21", "VISUAL P;RPE 0.12 P"));
    }
    const std::string records = ExportFile(lines);
    ASSERT_TRUE(Succeeded(host.Run()));
    const std::string database = host.Native("UserData/DB/host.db");
    const std::string before = host.Dump();

    const std::pair<std::string, std::string> full[] = {
        {"de", "Die Datenbank " + database +
                   " kann nicht wachsen, weil der Datenträger voll ist, daher wurde nichts gespeichert. Schaffen Sie "
                   "Platz auf dem Datenträger und versuchen Sie es dann erneut."},
        {"en_GB", "The database " + database +
                      " cannot grow, as the disk is full, so nothing was stored. Make room on the disk, then try "
                      "again."},
    };
    host.environment["TESMARO_DATABASE_ROOM"] = "0";
    for (const auto& [language, complaint] : full) {
        SCOPED_TRACE(language);
        host.Write("UserData/Ini/Language.ini", "[MAIN]\nLanguage=" + language + "\n");
        ExpectTheUsersWordsAlone(host.Import(records), complaint);
        EXPECT_EQ(host.Dump(), before);
    }
    host.environment.erase("TESMARO_DATABASE_ROOM");

    // A file may grow no larger than the system lets it, and SQLite tells that only as an input/output error.
    {
        const FileSizeLimit limit(std::filesystem::file_size(database));
        ExpectTheUsersWordsAlone(host.Import(records),
                                 "The database " + database +
                                     " cannot be read or written, so nothing was stored. Check the disk, and that it "
                                     "has room, then try again.");
    }
    EXPECT_EQ(host.Dump(), before);

    // A reader holds the file until its transaction ends. The German text is the one of a writer that holds it.
    {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(database.c_str(), &other), SQLITE_OK);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closing(other, sqlite3_close);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT count(*) FROM TEST_REPORT", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_TRUE(Succeeded(host.Run())) << "a start only reads";
        ExpectTheUsersWordsAlone(host.Import(records),
                                 "The database " + database +
                                     " is locked by another program, so nothing was stored. Try again once that "
                                     "program has finished writing, or close it.");
        ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    EXPECT_EQ(host.Dump(), before);

    // The sound twin: with room, and nobody else on the file, every record is stored.
    const ProcessResult run = host.Import(records);
    EXPECT_TRUE(Succeeded(run));
    EXPECT_THAT(run.output, HasSubstr("reports written: 40\n"));
}

}  // namespace
}  // namespace test
