#pragma once

#include <ostream>

#include "tests/system/harness/Process.h"

namespace test {

/// The native path of one of data/samples.
std::string Sample(const std::string& name);

/// A private copy of the staged tree, with user data of its own.
/// Its settings choose COM1, and skip the first-use dialog and the pauses of the start sequence.
class StagedHost : public TempFolder {
public:
    explicit StagedHost(const std::string& language = "en_GB");

    /// The add-in's settings.
    void Set(const std::string& key, const std::string& value, const std::string& section = "SPECIFIC") const;
    std::string Setting(const std::string& key, const std::string& section = "SPECIFIC") const;
    /// The host's "xq.ini".
    void SetHostOption(const std::string& key, const std::string& value) const;
    /// A text of the add-in, up to its first placeholder.
    std::string Text(int id) const;

    /// Runs `host --batch` with these arguments. The first run makes the database.
    ProcessResult Run(const Arguments& arguments = {}) const;
    /// Runs a command on an export file that holds these bytes.
    ProcessResult Import(const std::string& bytes, Arguments further = {}, int command = 201) const;

    /// Runs statements on the host's database. Columns are joined with '|' and rows with '\n'; NULL is empty.
    std::string Query(const std::string& sql) const;
    /// Every row of every table.
    std::string Dump() const;

    /// For every run.
    Environment environment;

private:
    std::string language_;
};

/// The bytes of an export file. In a record ';' stands for a line end; the "TEST NUMBER" line is added.
std::string ExportFile(const std::vector<std::string>& records, const std::string& header = "MODEL 6500-02;SN 4711");

/// Shows the output, for `EXPECT_EQ(run.exitCode, 0) << run`.
std::ostream& operator<<(std::ostream& out, const ProcessResult& run);

}  // namespace test
