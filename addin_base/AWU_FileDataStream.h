#pragma once

#include <memory>
#include <optional>

#include "addin_base/AWU_TestDevInfo.h"
#include "platform/rtl/Strings.h"

class TFileStream;

namespace AWU {

/// The data file, which keeps what the tester sent. An object serves one run of writing or reading: the device
/// information once, then the blocks in order.
///
/// Writing replaces the file, and raises unless every byte was written. A missing file reads as an empty one; of a
/// file that is cut off, the complete values and blocks are read.
class CFileDataStream {
public:
    /// The file of the current add-in. A reader takes the mode from the file's header.
    CFileDataStream(bool write, bool binary);
    CFileDataStream(const UnicodeString& fileName, bool write, bool binary);
    ~CFileDataStream();

    void WriteDeviceInfo(const CTestDevInfo& info);
    void WriteData(const AnsiString& block);

    CTestDevInfo ReadDeviceInfo();
    /// Nothing when there are no more blocks. An empty block is one.
    std::optional<AnsiString> ReadData();
    /// Whether a read met the end of the file in the middle of a value or block.
    bool IsCutOff() const { return cutOff_; }
    /// Whether the header and the whole device block were read. Until they are, a reader finds no blocks.
    bool HasDeviceInfo() const { return headerFound_ && deviceInfoFound_; }

    /// 0 for a header whose version is no number.
    int GetFormatVersion() const { return formatVersion_; }

private:
    void WriteHeader();
    void Put(const AnsiString& bytes);
    void ReadHeader();
    /// Nothing when the file ends before the marker.
    std::optional<AnsiString> ReadUntil(const AnsiString& marker, bool cut);

    std::unique_ptr<TFileStream> stream_;
    bool binary_;
    bool headerFound_ = false;
    bool deviceInfoFound_ = false;
    bool cutOff_ = false;
    int formatVersion_ = 1;
};

}  // namespace AWU
