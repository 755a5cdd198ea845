#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <sqlite3.h>

#include "platform/rtl/SysUtils.h"
#include "tests/standins/host/MinimalHost.h"
#include "tests/support/Testing.h"

namespace {

using test::Arguments;
using testing::HasSubstr;

class Batch : public testing::Test {
protected:
    void Expect(const Arguments& arguments, int exitCode, const testing::Matcher<std::string>& output) const {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const test::ProcessResult run = host.Run(arguments);
        EXPECT_EQ(run.exitCode, exitCode);
        EXPECT_THAT(run.output, output);
        // A sanitizer exits with 1 too.
        EXPECT_THAT(run.output, Not(AnyOf(HasSubstr("Sanitizer"), HasSubstr("runtime error"))));
    }

    test::MinimalHost host;
};

TEST_F(Batch, TheFirstStartMakesSettingsAndDatabaseAndLaterOnesKeepThem) {
    std::filesystem::remove_all(host.Native("UserData"));
    Expect({}, 0, "");
    EXPECT_THAT(host.Read("UserData/Ini/Language.ini"), HasSubstr("Language=de"));
    EXPECT_EQ(host.Query("SELECT CUST_ID FROM C_CUSTOMER; SELECT TYPE_ID FROM C_DEV_TYPE; SELECT * FROM C_DEVICE;"
                         "SELECT group_concat(K_ID) FROM LU_HAZARD_CLASS"),
              "-1\n-1\n0,1,2,3,4,5,6,7");

    host.Write("UserData/Ini/xq.ini", "mine");
    Expect({"--command", "200"}, 0, "reports written: 1\n");
    Expect({"--command", "200"}, 0, "reports written: 1\n");
    EXPECT_EQ(host.Read("UserData/Ini/xq.ini"), "mine");
    EXPECT_EQ(host.Query("SELECT REPORT_ID, DEV_NO FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID)"),
              "1|000001\n2|000002");
}

TEST_F(Batch, HostAndAddInAgreeOnTheFolderOfTheUserData) {
    const std::string standard = "Public/TAVRIK/" + ToUtf8(ExtractFileName(ExtractFileDir(host.Path("Bin"))));
    const std::pair<std::string, std::string> cases[] = {
        {"UserDataPath=missing", "UserData"},
        {"UserDataPath=" + ToUtf8(host.Path("Chosen")), "Chosen"},
        {"UserDataLocation=1A\nUserDataSubPath=Mine", "Config/Mine"},
        {"", standard},
    };
    std::filesystem::remove_all(host.Native("UserData"));
    host.Write("Config/user-dirs.dirs", "XDG_PUBLICSHARE_DIR=\"$HOME/Public\"\n");
    host.environment["HOME"] = host.Native();
    host.environment["XDG_CONFIG_HOME"] = host.Native("Config");
    for (const auto& [settings, folder] : cases) {
        host.Write("ProgramData/Product/Application.ini", "[Application]\n" + settings);
        std::filesystem::create_directories(host.Native(folder));
        const std::string logs = ToUtf8(host.Path(folder + "/Log/"));
        Expect({"--command", "307"}, 0, "information: de " + logs + " " + logs + "\n");
    }
}

TEST_F(Batch, ARunWithoutADesktopLoginIsQuiet) {
    const test::ProcessResult run =
        test::Process({"env", "-u", "XDG_RUNTIME_DIR", "TMPDIR=" + host.Native(), host.Native("Bin/host"), "--batch"})
            .Wait();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
}

TEST_F(Batch, BadUsageExitsWithTwo) {
    for (const Arguments& arguments : std::vector<Arguments>{
             {"--what"},
             {"--command"},
             {"--command", "x"},
             {"--command", "999"},
             {"--port", "LPT1=/dev/null"},
             {"--deny", "NO_TABLE.1"},
             {"--deny", "GLOBAL.DB"},
             {"--measure", "Good"},
             {"--file", "a"},
             {"--command", "200", "--file", "a", "--folder", "b"},
         }) {
        Expect(arguments, 2, HasSubstr("--help"));
    }
    EXPECT_EQ(test::Process({host.Native("Bin/host"), "--detect"}).Wait().exitCode, 2);
}

TEST_F(Batch, AnAddInThatDoesNotStartIsNamedAsSuch) {
    host.environment["FAIL_INIT"] = "1";
    Expect({}, 1, "host: The add-in cannot be started: Own error\n");
    // The add-in tells its failure in the user's language, and the heading follows it.
    host.Write("UserData/Ini/Language.ini", "[MAIN]\nLanguage=de\n");
    Expect({}, 1, "host: Das Add-In kann nicht gestartet werden: Own error\n");
    host.Write("UserData/Ini/Language.ini", "[MAIN]\nLanguage=en_GB\n");
    host.UseModule(host.Native("Bin/libtesmaro-platform.so"));
    Expect({}, 1, HasSubstr("exports no MORVI"));
    host.UseModule(host.Native("missing.so"));
    Expect({}, 1, HasSubstr("cannot be loaded"));
}

TEST_F(Batch, OnlyTheDeniedRightIsMissing) {
    for (const char* right : {"GLOBAL.DB.5", "C_DEVICE.5", "10.5"}) {
        Expect({"--deny", right, "--command", "200"}, 1, "warning: No right\nreports written: 0\n");
    }
    Expect({"--deny", "GLOBAL.DB.6", "--deny", "GLOBAL.TESTING.5", "--deny", "C_DEVICE.2", "--deny", "9.5", "--command",
            "200"},
           0, "reports written: 1\n");
}

TEST_F(Batch, TheScriptAnswersBoxesFormsListsAndPathDialogs) {
    Expect({"--command", "300", "--do", "Value=a=b"}, 0, "confirmation: Two lines?\ninformation: 6 a=b none 1\n");
    Expect({"--command", "300", "--do", "Other.Value=x"}, 0,
           testing::EndsWith("information: 6 none none 1\nhost: no dialog took the step Other.Value=x\n"));
}

TEST_F(Batch, APathDialogSaysWhatAnsweredItAndAnAnswerThatNoDialogTookIsNamed) {
    const std::string noFile = "host: the file dialog was cancelled, since no --file answered it\n";
    const std::string noFolder = "host: the folder dialog was cancelled, since no --folder answered it\n";
    host.Write("a b.flk", "");
    const std::string file = host.Native("a b.flk");
    const std::string folder = host.Native("Bin");
    // As in the window, an answer must be there, and be of its kind.
    const std::string noSuchFile = "host: the file dialog was cancelled, since there is no file ";
    const std::string noSuchFolder = "host: the folder dialog was cancelled, since there is no folder ";
    // Command 307 opens no path dialog, and says what it found before the host complains.
    const std::pair<Arguments, testing::Matcher<std::string>> cases[] = {
        {{"--command", "301", "--file", file}, noFolder + "information: " + ToUtf8(host.Path("a b.flk")) + " none\n"},
        {{"--command", "301", "--folder", "/tmp"}, noFile + "information: none Z:\\tmp\n"},
        {{"--command", "301"}, noFolder + noFile + "information: none none\n"},
        {{"--command", "301", "--file", folder},
         noFolder + "host: the file dialog was cancelled, since " + folder +
             " is a folder: give a file in it with --file, or the folder with --folder while the add-in offers to "
             "import all files of a folder\ninformation: none none\n"},
        {{"--command", "301", "--file", file + ".gone"},
         noFolder + noSuchFile + file + ".gone\ninformation: none none\n"},
        {{"--command", "301", "--folder", file},
         "host: the folder dialog was cancelled, since " + file + " is a file: give it with --file, or its folder " +
             "with --folder\n" + noFile + "information: none none\n"},
        {{"--command", "301", "--folder", folder + "/gone"},
         noSuchFolder + folder + "/gone\n" + noFile + "information: none none\n"},
        {{"--command", "307", "--file", "/tmp/a b.flk"},
         testing::EndsWith("\nhost: no file dialog took the answer --file /tmp/a b.flk\n")},
        {{"--command", "307", "--folder", "/tmp"},
         testing::EndsWith("\nhost: no folder dialog took the answer --folder /tmp\n")},
    };
    for (const auto& [arguments, output] : cases) {
        Expect(arguments, 0, output);
    }
}

TEST_F(Batch, AUserDataFolderOrDatabaseThatCannotBeUsedIsNamedAsTheUserWritesIt) {
    const std::string database = host.Native("UserData/DB/host.db");
    // Without a settings file, the system's language is the one that the first start would give it.
    std::filesystem::remove_all(host.Native("UserData"));
    host.Write("UserData", "a file in the folder's place");
    const std::string folder = host.Native("UserData/Ini");
    host.environment["LC_ALL"] = "C.UTF-8";
    Expect({}, 1,
           "host: Der Ordner " + folder +
               " lässt sich nicht anlegen, daher kann der Host nicht starten, und es wurde nichts gespeichert. Prüfen "
               "Sie, ob Sie dort schreiben dürfen und ob eine Datei seinen Namen trägt.\n");
    host.environment["LC_ALL"] = "en_GB.UTF-8";
    Expect({}, 1,
           "host: The folder " + folder +
               " cannot be made, so the host cannot start and nothing was stored. Check that you may write there, and "
               "that no file has its name.\n");
    host.environment.erase("LC_ALL");
    const std::string damaged =
        "Die Datei " + database +
        " ist keine Datenbank des Hosts oder beschädigt, daher kann der Host nicht starten. Legen Sie eine "
        "aufbewahrte Kopie an ihre Stelle, oder verschieben Sie die Datei: Der nächste Start legt dann eine "
        "leere Datenbank an.";
    const std::string damagedEnglish =
        "The file " + database +
        " is no database of the host, or it is damaged, so the host cannot start. Put back a copy that you have "
        "kept, or move the file away: the next start then makes an empty database.";
    // One page of a table, in the middle of the file: without a check, an import passes it by and reports success.
    // An offset below 0 counts from the page's end.
    const auto spoilPage = [&](const char* table, std::ptrdiff_t offset,
                               std::string_view bytes = "\xff\xff\xff\xff\xff\xff\xff\xff") {
        Expect({"--command", "200"}, 0, "reports written: 1\n");
        const int page =
            std::stoi(host.Query(std::string("SELECT rootpage FROM sqlite_schema WHERE name = '") + table + "'"));
        const int pageSize = std::stoi(host.Query("PRAGMA page_size"));
        std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(page - 1) * pageSize + (offset < 0 ? pageSize : 0) +
                   static_cast<std::streamoff>(offset));
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };

    struct Case {
        std::function<void()> spoil;
        std::string german;
        std::string english;
    };
    const Case cases[] = {
        {[&] { std::filesystem::create_directories(database); },
         "Die Datenbank " + database +
             " lässt sich nicht öffnen (unable to open database file). Prüfen Sie, ob Sie dort schreiben dürfen.",
         "The database " + database +
             " cannot be opened (unable to open database file). Check that you may write there."},
        {[&] {
             Expect({}, 0, "");
             host.Query("PRAGMA user_version = 99");
         },
         "Die Datenbank wurde von einer anderen Version des Hosts angelegt: " + database,
         "The database was made by another version of the host: " + database},
        // SQLite's own words are "file is not a database", which say neither which file nor what to do.
        {[&] { host.Write("UserData/DB/host.db", std::string(4096, 'x')); }, damaged, damagedEnglish},
        // Its sound twin: an empty file is a new database, and is made one.
        {[&] { host.Write("UserData/DB/host.db", ""); }, "", ""},
        // A page's header, and the cell pointers of an index page, damaged.
        {[&] { spoilPage("TEST_REPORT", 0); }, damaged, damagedEnglish},
        {[&] { spoilPage("C_DEVICE_1", 8); }, damaged, damagedEnglish},
        // The row number at the end of the index's one entry: every page reads, but a search by the index misses the
        // device, and an import would make a twin of it.
        {[&] { spoilPage("C_DEVICE_1", -1, "\x40"); }, damaged, damagedEnglish},
        // Their sound twin: the same page of the table, in the free room between its header and its one row.
        {[&] { spoilPage("TEST_REPORT", 512); }, "", ""},
    };
    for (const auto& [spoil, german, english] : cases) {
        for (const auto& [language, complaint] : {std::pair{"de", german}, std::pair{"en_GB", english}}) {
            std::filesystem::remove_all(host.Native("UserData"));
            host.Write("UserData/Ini/Language.ini", std::string("[MAIN]\nLanguage=") + language + "\n");
            spoil();
            Expect({}, complaint.empty() ? 0 : 1, complaint.empty() ? "" : "host: " + complaint + "\n");
        }
    }
}

/// Damage to pages that nothing uses loses nothing, and the start goes on; but a damaged list of free pages could
/// hand out a page that a table uses, so the file is rebuilt from its tables first, and the user told.
TEST_F(Batch, DamageThatLosesNothingIsToldAndMendedAndTheStartGoesOn) {
    const std::string database = host.Native("UserData/DB/host.db");
    const auto freePages = [&](bool spoil) {
        std::filesystem::remove_all(host.Native("UserData"));
        Expect({"--command", "200"}, 0, "reports written: 1\n");
        host.Query(
            "CREATE TABLE SPARE (A); INSERT INTO SPARE SELECT zeroblob(3000) FROM C_DEVICE, LU_HAZARD_CLASS, "
            "LU_HAZARD_CLASS; DROP TABLE SPARE");
        ASSERT_NE(host.Query("PRAGMA freelist_count"), "0");
        if (spoil) {
            // The count of the first page of the list, which then names pages that are no part of it.
            std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
            char first[4] = {};
            file.seekg(32);
            file.read(first, 4);
            const auto page = (std::uint8_t(first[0]) << 24) | (std::uint8_t(first[1]) << 16) |
                              (std::uint8_t(first[2]) << 8) | std::uint8_t(first[3]);
            const int pageSize = std::stoi(host.Query("PRAGMA page_size"));
            file.seekp(static_cast<std::streamoff>(page - 1) * pageSize + 6);
            file.write("\x40", 1);
        }
    };
    const std::pair<std::string, std::string> cases[] = {
        {"de", "warning: Die Datenbank " + database +
                   " enthielt beschädigte Seiten, die keine Tabelle nutzte. Verloren ging nichts: Der Host hat die "
                   "Datei aus ihren Tabellen neu aufgebaut. Bewahren Sie eine Kopie davon auf, und prüfen Sie den "
                   "Datenträger.\n"},
        {"en_GB",
         "warning: The database " + database +
             " held damaged pages that no table used. Nothing was lost: the host has rebuilt the file from its "
             "tables. Keep a copy of it, and check the disk.\n"},
    };
    for (const auto& [language, notice] : cases) {
        freePages(true);
        host.Write("UserData/Ini/Language.ini", "[MAIN]\nLanguage=" + language + "\n");
        Expect({"--command", "200"}, 0, notice + "reports written: 1\n");
        EXPECT_EQ(host.Query("SELECT count(*) FROM TEST_REPORT"), "2");
        EXPECT_EQ(host.Query("PRAGMA integrity_check"), "ok");
    }
    // The sound twin: free pages as SQLite left them are no damage, and stay.
    freePages(false);
    const std::string free = host.Query("PRAGMA freelist_count");
    Expect({}, 0, "");
    EXPECT_EQ(host.Query("PRAGMA freelist_count"), free);
}

/// The check costs a start as much as reading the whole file, so it runs only where the file has changed since the
/// last check that it passed, or since this host's own writes after it; a copy is another file.
TEST_F(Batch, TheCheckRunsAgainOnlyWhereTheFileIsNotAsTheLastPassingCheckLeftIt) {
    const std::string database = host.Native("UserData/DB/host.db");
    host.Write("UserData/Ini/Language.ini", "[MAIN]\nLanguage=de\n");
    Expect({"--command", "200"}, 0, "reports written: 1\n");
    Expect({"--command", "200"}, 0, "reports written: 1\n");
    const auto stateNow = [&] {
        struct stat status {};
        stat(database.c_str(), &status);
        return std::to_string(status.st_dev) + " " + std::to_string(status.st_ino) + " " +
               std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) + "." +
               std::to_string(status.st_mtim.tv_nsec) + " " + std::to_string(status.st_ctim.tv_sec) + "." +
               std::to_string(status.st_ctim.tv_nsec) + "\n";
    };
    EXPECT_EQ(host.Read("UserData/DB/host.db-checked"), stateNow()) << "the host's own writes keep it checked";

    // A damaged index, in a file that claims to be as the check left it: the check is skipped, which shows that it
    // trusts the state, and nothing else.
    const int page = std::stoi(host.Query("SELECT rootpage FROM sqlite_schema WHERE name = 'C_DEVICE_1'"));
    const int pageSize = std::stoi(host.Query("PRAGMA page_size"));
    {
        std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(page) * pageSize - 1);
        file.write("\x40", 1);
    }
    host.Write("UserData/DB/host.db-checked", stateNow());
    Expect({}, 0, "");
    // A copy of those bytes beside the same state is another file, and is checked; so is a file that another program
    // changed after a start that passed, as the damaged pages of the test above show.
    const std::string damaged =
        "host: Die Datei " + database +
        " ist keine Datenbank des Hosts oder beschädigt, daher kann der Host nicht starten. Legen Sie eine "
        "aufbewahrte Kopie an ihre Stelle, oder verschieben Sie die Datei: Der nächste Start legt dann eine "
        "leere Datenbank an.\n";
    const std::string claimed = host.Read("UserData/DB/host.db-checked");
    std::filesystem::copy_file(database, database + ".copy");
    std::filesystem::rename(database + ".copy", database);
    host.Write("UserData/DB/host.db-checked", claimed);
    Expect({}, 1, damaged);
}

/// The add-in reads its id files so; the libraries' string tables would fall back to English.
TEST_F(Batch, AnyLanguageReadsTheStringTablesOfTheOneThatTheAddInSpeaks) {
    const std::pair<const char*, const char*> cases[] = {
        {"de", "Das Kopieren ist beendet."}, {"de_AT", "Das Kopieren ist beendet."},
        {"fr", "Das Kopieren ist beendet."}, {"", "Das Kopieren ist beendet."},
        {"en_GB", "Copying has finished."},  {"en_US", "Copying has finished."},
        {"EN", "Copying has finished."},     {"english", "Das Kopieren ist beendet."},
    };
    for (const auto& [language, text] : cases) {
        host.Write("UserData/Ini/Language.ini", std::string("[MAIN]\nLanguage=") + language + "\n");
        Expect({"--command", "312"}, 0, std::string("information: ") + text + "\n");
    }
}

TEST_F(Batch, ADatabaseThatMayNotBeChangedIsNamedAtTheStart) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may change any file";
    }
    Expect({}, 0, "");
    const std::string database = host.Native("UserData/DB/host.db");
    const std::string folder = host.Native("UserData/DB");
    using std::filesystem::perms;
    // SQLite would read the one, and could not make its journal in the other.
    for (const std::string& path : {database, folder}) {
        SCOPED_TRACE(path);
        const perms before = std::filesystem::status(path).permissions();
        std::filesystem::permissions(path, perms::owner_write, std::filesystem::perm_options::remove);
        Expect({"--command", "200"}, 1,
               "host: The database " + database +
                   " cannot be changed. Check that you may write to it and to its folder.\n");
        std::filesystem::permissions(path, before);
    }
    Expect({"--command", "200"}, 0, "reports written: 1\n");
}

/// A link could lead the host's writes anywhere. One that leads to a file is refused, and the file left as it was; so
/// is one that leads nowhere, as onto a disk that is not mounted, and nothing is made where it pointed. A link in the
/// place of the journal is named too.
TEST_F(Batch, ADatabaseThatIsALinkIsNeitherFollowedNorHidden) {
    Expect({}, 0, "");
    const std::string database = host.Native("UserData/DB/host.db");
    const std::string kept = host.Native("elsewhere/kept.db");
    std::filesystem::create_directories(host.Native("elsewhere"));
    std::filesystem::rename(database, kept);
    std::filesystem::create_symlink(kept, database);
    const std::string bytes = host.Read("elsewhere/kept.db");
    const std::pair<std::string, std::string> cases[] = {
        {"de", "Die Datenbank " + database +
                   " ist ein symbolischer Verweis, und der Host schreibt nur in eine eigene Datei, daher kann er nicht "
                   "starten. Legen Sie die Datenbank selbst an die Stelle des Verweises."},
        {"en_GB", "The database " + database +
                      " is a symbolic link, and the host writes only a file of its own, so it cannot start. Put the "
                      "database itself in the link's place."},
    };
    for (const auto& [language, complaint] : cases) {
        host.Write("UserData/Ini/Language.ini", "[MAIN]\nLanguage=" + language + "\n");
        Expect({"--command", "200"}, 1, "host: " + complaint + "\n");
        EXPECT_EQ(host.Read("elsewhere/kept.db"), bytes);
    }

    const std::string journal = database + "-journal";
    const std::pair<std::string, std::string> nowhere[] = {
        {"de", "Die Datenbank " + database +
                   " ist ein symbolischer Verweis, der ins Leere führt, vielleicht auf einen Datenträger, der nicht "
                   "eingehängt ist, daher kann der Host nicht starten. Hängen Sie den Datenträger wieder ein, oder "
                   "legen Sie die Datenbank selbst an die Stelle des Verweises."},
        {"en_GB", "The database " + database +
                      " is a symbolic link that leads nowhere, perhaps onto a disk that is not mounted, so the host "
                      "cannot start. Mount that disk again, or put the database itself in the link's place."},
    };
    std::filesystem::rename(kept, kept + ".away");
    for (const auto& [language, complaint] : nowhere) {
        host.Write("UserData/Ini/Language.ini", "[MAIN]\nLanguage=" + language + "\n");
        Expect({"--command", "200"}, 1, "host: " + complaint + "\n");
        EXPECT_TRUE(std::filesystem::is_symlink(database));
        EXPECT_FALSE(std::filesystem::exists(kept));
    }
    std::filesystem::remove(database);
    std::filesystem::rename(kept + ".away", database);
    for (const std::string& target : {kept, host.Native("elsewhere/journal")}) {
        std::filesystem::create_symlink(target, journal);
        Expect({"--command", "200"}, 1,
               "host: The file " + journal +
                   ", which belongs to the database, is a symbolic link, so the host cannot start. Remove the link: "
                   "the host makes that file itself.\n");
        std::filesystem::remove(journal);
    }
    // The sound twin: the database itself in the link's place.
    Expect({"--command", "200"}, 0, "reports written: 1\n");
    EXPECT_FALSE(std::filesystem::is_symlink(database));
    EXPECT_FALSE(std::filesystem::exists(kept));

    // The sound twin: a linked folder above the database is the user's own layout.
    std::filesystem::rename(host.Native("UserData/DB"), host.Native("elsewhere/DB"));
    std::filesystem::create_symlink(host.Native("elsewhere/DB"), host.Native("UserData/DB"));
    Expect({"--command", "200"}, 0, "reports written: 1\n");
    EXPECT_EQ(host.Query("SELECT count(*) FROM TEST_REPORT"), "2");
}

TEST_F(Batch, ADatabaseThatAnotherProgramHoldsIsNamedAndLeftAsItWas) {
    Expect({}, 0, "");
    const std::string before = host.Dump();
    const std::string database = host.Native("UserData/DB/host.db");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &other), SQLITE_OK);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closing(other, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Expect({"--command", "200"}, 1,
           "host: The database " + database +
               " is locked by another program. Start again when it has finished writing, or close it.\n");
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(host.Dump(), before);
}

TEST_F(Batch, ADatabaseThatAnotherProgramTakesDuringACommandIsNamedInTheUsersLanguage) {
    Expect({}, 0, "");
    const std::string before = host.Dump();
    const std::string database = host.Native("UserData/DB/host.db");
    const std::pair<std::string, std::string> cases[] = {
        {"de", "error: Die Datenbank " + database +
                   " ist von einem anderen Programm gesperrt, daher wurde nichts gespeichert. Versuchen Sie es erneut, "
                   "wenn das Programm mit dem Schreiben fertig ist, oder schließen Sie es.\n"},
        {"en_GB", "error: The database " + database +
                      " is locked by another program, so nothing was stored. Try again once that program has finished "
                      "writing, or close it.\n"},
    };
    for (const auto& [language, complaint] : cases) {
        host.Write("UserData/Ini/Language.ini", "[MAIN]\nLanguage=" + language + "\n");
        // Commands 311 and 313 hold the file through a connection of their own, and then import or only search.
        for (const char* command : {"311", "313"}) {
            Expect({"--command", command}, 1, complaint);
        }
        EXPECT_EQ(host.Dump(), before);
    }
    Expect({"--command", "200"}, 0, "reports written: 1\n");
}

TEST_F(Batch, AFaultFailsTheRunAndLeavesTheDatabaseAsItWas) {
    Expect({}, 0, "");
    const std::string before = host.Dump();
    Expect({"--command", "302"}, 1, "error: Own error\n");
    Expect({"--command", "303"}, 1, HasSubstr("stale or unknown handle"));
    Expect({"--command", "309"}, 1, HasSubstr("host: misuse: A key has more values than field numbers."));
    Expect({"--command", "310"}, 1, "host: misuse: The host was called from another thread than its main thread.\n");
    Expect({"--command", "304"}, 1, HasSubstr("error: A transaction was left open"));
    Expect({"--command", "305"}, 128 + SIGKILL, "");
    // The entry is named by its place in the menus, so that the user knows which one it was.
    Expect({"--command", "306"}, 1, HasSubstr("error: The menu entry \"Minimal > Off\" (command 306) is switched off"));
    EXPECT_EQ(host.Dump(), before);
}

TEST_F(Batch, EachWriteOfACommandCanBeMadeToFail) {
    Expect({}, 0, "");
    const std::string before = host.Dump();
    for (const std::string write : {"1", "2", "3", "4"}) {
        host.environment["TESMARO_FAIL_WRITE"] = write;
        Expect({"--command", "200"}, 1,
               "host: write " + write + " fails on request\nerror: Write " + write +
                   " failed on request.\nreports written: 0\n");
        EXPECT_EQ(host.Dump(), before);
    }
    host.environment["TESMARO_FAIL_WRITE"] = "5";
    Expect({"--command", "200"}, 0, "reports written: 1\n");
}

TEST_F(Batch, CountsTheStatementsOfTheCommandAlone) {
    Expect({}, 0, "");
    host.environment["TESMARO_COUNT_STATEMENTS"] = "1";
    // The writes of the command, its reads, and the transaction's start and commit; none of the start of the host.
    const test::ProcessResult run = host.Run({"--command", "200"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string label = "statements run: ";
    const auto at = run.output.find(label);
    ASSERT_NE(at, std::string::npos) << run.output;
    const int statements = std::stoi(run.output.substr(at + label.size()));
    EXPECT_GE(statements, 6);
    EXPECT_LT(statements, 40);
    Expect({"--command", "306"}, 1, AllOf(HasSubstr("switched off"), HasSubstr("\nstatements run: 0\n")));
}

TEST_F(Batch, DetectionAndMeasuringRunBeforeTheCommand) {
    const std::string found = "tester: Minimal on COM7\n";
    const std::string results = "result: >299\nresult: 0.25\n";
    Expect({"--command", "200", "--port", "COM7=/dev/null", "--detect", "--measure", "Good"}, 0,
           found + results + "reports written: 1\n");
    Expect(
        {"--port", "COM7=/dev/null", "--detect", "--measure", "Bad", "--measure", "Unknown", "--measure", "Good"}, 1,
        found + "host: Bad was not measured\nhost: the tester offers no function Unknown; it offers Good\n" + results);
    Expect({"--port", "COM1=/dev/null", "--detect", "--measure", "Good"}, 1, "host: no tester was found\n");
}

}  // namespace
