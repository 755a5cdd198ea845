#pragma once

#include <fstream>

#include "BTL/streams/BTL_STRM_Tokens.h"
#include "platform/win/Paths.h"

// Token files on the standard file stream. Line ends are not translated. A file that cannot be opened leaves the
// stream in the fail state.

namespace BTL {

class CStdFileInStreamEx : public std::fstream, public MTokenReader<CStdFileInStreamEx> {
public:
    explicit CStdFileInStreamEx(const UnicodeString& fileName)
        : std::fstream(platform::ToNativePath(fileName), in | binary), fileName_(fileName) {}

    const UnicodeString& getFileName() const { return fileName_; }
    std::int64_t getPosition() { return GetReadPosition(*this); }

    /// Up to the next blank.
    AnsiString ReadString() { return ReadUntil(' '); }
    UTF8String ReadUTF8Until(char delimiter) { return BTL::ReadUTF8Until(*this, delimiter); }

private:
    friend MTokenReader;
    std::istream& Source() { return *this; }

    UnicodeString fileName_;
};

/// A write that the system refuses raises std::ios::failure.
class CStdFileOutStreamEx : public std::fstream {
public:
    explicit CStdFileOutStreamEx(const UnicodeString& fileName)
        : std::fstream(platform::ToNativePath(fileName), out | binary) {
        exceptions(badbit);
    }
};

}  // namespace BTL
