/*
 * Lays out a host's folders in a temporary folder and points the process-wide executable name and
 * string tables at them. The tables must be copied before SetLanguage loads them.
 */
#include "tests/support/Installation.h"

#include <filesystem>

#include "platform/ids/StringTable.h"
#include "platform/win/Module.h"

namespace fs = std::filesystem;

namespace test {

Installation::Installation(const std::string& language) {
    for (const char* folder : {"Bin", "AddIns", "ProgramData/Product"}) {
        fs::create_directories(Native(folder));
    }
    Install("data/strings", "ProgramData/IDS");
    platform::SetExecutableFileName(Path("Bin/host"));
    SetLanguage(language);
    I18N_SetSect(u"ids_XQ");
}

Installation::~Installation() {
    // Runs before the base class deletes the folder, so the process lets go of the tables and the
    // name while it still exists.
    g_IDS.reset();
    platform::SetExecutableFileName({});
}

void Installation::SetLanguage(const std::string& language) const {
    Write("UserData/Ini/Language.ini", "[MAIN]\r\nLanguage=" + language + "\r\n");
    platform::LoadStringTables(Path("ProgramData/IDS"), FromUtf8(language));
}

void Installation::Install(const std::string& source, const std::string& name) const {
    fs::create_directories(fs::path(Native(name)).parent_path());
    fs::copy(SourceDir() + '/' + source, Native(name),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace test
