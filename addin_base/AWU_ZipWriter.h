#pragma once

#include <list>
#include <memory>

#include "platform/rtl/Strings.h"

struct zip;

namespace AWU {

/// Writes a new ZIP archive. The file appears at `Close`, and only when something was added.
class CZipWriter {
public:
    /// Null when the file exists or cannot be made.
    static std::unique_ptr<CZipWriter> Create(const UnicodeString& fileName);
    CZipWriter(const CZipWriter&) = delete;
    CZipWriter& operator=(const CZipWriter&) = delete;
    ~CZipWriter();

    /// Takes the file as it is now. False when it cannot be read, or the name is taken.
    bool Add(const UnicodeString& name, const UnicodeString& sourceFile);
    /// The last call. Raises EWriteError when the archive cannot be written in full.
    void Close();

private:
    explicit CZipWriter(zip* archive) : archive_(archive) {}

    zip* archive_;
    std::list<AnsiString> contents_;  // The library reads them only when it closes the archive.
};

}  // namespace AWU
