#pragma once

#include "BTL/streams/BTL_STRM_AStream.h"
#include "BTL/streams/BTL_STRM_Tokens.h"

// Text streams that open their file themselves. The constructors raise what TFileStream raises.

namespace BTL {

class CFileInStream : public CInStream {
public:
    explicit CFileInStream(const UnicodeString& fileName, std::uint16_t mode = kOpenForSharedReading)
        : CInStream(new TFileStream(fileName, mode), ssBegin, true) {}
    CFileInStream(const UnicodeString& fileName, EFileOpenMode openMode, EFileShareMode shareMode)
        : CInStream(fileName, openMode, shareMode) {}
};

class CFileOutStream : public COutStream {
public:
    explicit CFileOutStream(const UnicodeString& fileName, std::uint16_t mode = fmCreate | fmShareDenyNone)
        : COutStream(new TFileStream(fileName, mode), ssBegin, true) {}
    CFileOutStream(const UnicodeString& fileName, EFileOpenMode openMode, EFileShareMode shareMode)
        : COutStream(fileName, openMode, shareMode) {}

    void WriteLine(const AnsiString& text) { *this << text + "\r\n"; }
    void WriteLine(const UnicodeString& text) { WriteLine(AnsiString(text)); }
};

/// Only the reading of characters and of words sets the state flags.
class CFileInStreamEx : public CFileInStream, public MTokenReader<CFileInStreamEx> {
public:
    explicit CFileInStreamEx(const UnicodeString& fileName) : CFileInStream(fileName), fileName_(fileName) {}

    const UnicodeString& getFileName() const { return fileName_; }

    using MTokenReader::ReadInt64;
    /// The next word.
    AnsiString ReadString() {
        AnsiString word;
        *this >> word;
        return word;
    }

private:
    friend MTokenReader;
    TStream* Source() const { return getStream(); }

    UnicodeString fileName_;
};

class CFileOutStreamEx : public CFileOutStream {
public:
    explicit CFileOutStreamEx(const UnicodeString& fileName) : CFileOutStream(fileName) {}
};

}  // namespace BTL
