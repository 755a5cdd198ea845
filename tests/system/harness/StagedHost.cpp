/*
 * Makes a private copy of the staged host, runs it in batch mode and looks into its settings and
 * database. The constructor copies the tree first, then writes the settings for later runs.
 * Import() stores its bytes in a file and passes that to Run(), which starts a Process and waits
 * for it. ExportFile() builds such bytes.
 */
#include "tests/system/harness/StagedHost.h"

#include <filesystem>
#include <sstream>

#include "platform/win/IniFiles.h"
#include "tests/support/HostDatabase.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr char kSettingsFile[] = "UserData/Ini/AddIn_TESMARO.ini";

/// Programs are large and no test changes them, so they are linked where the file system allows it.
void CopyTree(const fs::path& source, const fs::path& target) {
    fs::create_directories(target);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const fs::path copy = target / entry.path().filename();
        if (entry.is_directory()) {
            CopyTree(entry, copy);
            continue;
        }
        // A link shares its content with the staged file, so only files their owner may execute
        // get one. Changing another in place would change the stage too.
        if ((entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none) {
            std::error_code otherFileSystem;
            // A failed link sets the error code instead of throwing, and the check below then
            // makes a copy.
            fs::create_hard_link(entry, copy, otherFileSystem);
        }
        if (!fs::exists(copy)) {
            fs::copy_file(entry, copy);
        }
    }
}

// Turns "A;B" into "A\r\nB\r\n\r\n", where the blank line closes the block. A ';' at the end adds
// no further line.
std::string Block(const std::string& lines) {
    std::string bytes;
    std::istringstream stream(lines);
    for (std::string line; std::getline(stream, line, ';');) {
        bytes += line + "\r\n";
    }
    return bytes + "\r\n";
}

}  // namespace

std::string Sample(const std::string& name) {
    return SourceDir() + "/data/samples/" + name;
}

StagedHost::StagedHost(const std::string& language) : language_(language) {
    for (const char* folder : {"Bin", "AddIns", "ProgramData"}) {
        CopyTree(fs::path(StageDir()) / folder, Native(folder));
    }
    Write("UserData/Ini/Language.ini", "[MAIN]\r\nLanguage=" + language + "\r\n");
    Set("Show first use dialog", "never", "STANDARD");
    Set("Used port", "0", "COMMUNICATION");
    Set("Pause", "0");
}

void StagedHost::Set(const std::string& key, const std::string& value, const std::string& section) const {
    TIniFile(Path(kSettingsFile)).WriteString(FromUtf8(section), FromUtf8(key), FromUtf8(value));
}

std::string StagedHost::Setting(const std::string& key, const std::string& section) const {
    return ToUtf8(TIniFile(Path(kSettingsFile)).ReadString(FromUtf8(section), FromUtf8(key), {}));
}

void StagedHost::SetHostOption(const std::string& key, const std::string& value) const {
    TIniFile(Path("UserData/Ini/xq.ini")).WriteString(u"OPTIONS", FromUtf8(key), FromUtf8(value));
}

std::string StagedHost::Text(int id) const {
    const TIniFile ids(Path("AddIns/TESMARO/Data/IDS/AddIn_TESMARO_" + language_ + ".ids"));
    const std::string text = ToUtf8(ids.ReadString(u"IDS", FromUtf8(std::to_string(id)), u"(no such text)"));
    // Without a '%', find() returns npos and the whole text is kept.
    return text.substr(0, text.find('%'));
}

ProcessResult StagedHost::Run(const Arguments& arguments) const {
    Arguments line = {Native("Bin/host"), "--batch"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    return Process(line, environment).Wait();
}

ProcessResult StagedHost::Import(const std::string& bytes, Arguments further, int command) const {
    Write("import.flk", bytes);
    further.insert(further.end(), {"--command", std::to_string(command), "--file", Native("import.flk")});
    return Run(further);
}

std::string StagedHost::Query(const std::string& sql) const {
    return QueryHostDatabase(*this, sql);
}

std::string StagedHost::Dump() const {
    // The inner query writes one statement for each table, such as "SELECT 'T', * FROM T;", and
    // the outer one runs them. So each row starts with the name of its table.
    return Query(
        Query("SELECT 'SELECT ''' || name || ''', * FROM ' || name || ';' FROM sqlite_master "
              "WHERE type = 'table' ORDER BY name"));
}

std::string ExportFile(const std::vector<std::string>& records, const std::string& header) {
    std::string bytes = Block(header);
    int number = 0;
    for (const std::string& record : records) {
        // Numbers start at 1: a first record "A;B" gives the lines "TEST NUMBER 1", "A", "B" and a
        // blank one.
        bytes += Block("TEST NUMBER " + std::to_string(++number) + ";" + record);
    }
    return bytes;
}

std::ostream& operator<<(std::ostream& out, const ProcessResult& run) {
    return out << "exit code " << run.exitCode << ", output:\n" << run.output;
}

}  // namespace test
