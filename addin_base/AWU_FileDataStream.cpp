#include "addin_base/AWU_FileDataStream.h"

#include "addin_base/AWU_AddIn.h"
#include "addin_base/AWU_FileLogStream.h"
#include "addin_base/AWU_Origin.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"

namespace AWU {
namespace {

constexpr char kCrLf[] = "\r\n";
constexpr char kVersionLabel[] = "\tVersion ";
constexpr char kModeLabel[] = "\tModus ";
constexpr char kBinaryMode[] = "bin";
constexpr char kHexMode[] = "hex";

AnsiString SeparatorLine(char character) {
    constexpr int kLength = 65;
    return AnsiString::StringOfChar(character, kLength) + kCrLf;
}

AnsiString HeaderSeparator() {
    return SeparatorLine('H');
}

AnsiString BlockEnd() {
    return kCrLf + SeparatorLine('-');
}

struct CDeviceLine {
    const char* label;
    UnicodeString CTestDevInfo::*value;
    bool last = false;

    AnsiString End() const { return last ? kCrLf + SeparatorLine('~') : kCrLf; }
};

constexpr CDeviceLine kDeviceLines[] = {
    {"\tHersteller:\t", &CTestDevInfo::Manufacturer},
    {"\tTyp:\t\t", &CTestDevInfo::Type},
    {"\tSerNr.:\t\t", &CTestDevInfo::SerialNo},
    {"\tFirmware:\t", &CTestDevInfo::Firmware, true},
};

}  // namespace

CFileDataStream::CFileDataStream(bool write, bool binary) : CFileDataStream(gAddIn->GetDataFileName(), write, binary) {}

CFileDataStream::CFileDataStream(const UnicodeString& fileName, bool write, bool binary) : binary_(binary) {
    if (write) {
        stream_ = std::make_unique<TFileStream>(fileName, fmCreate | fmShareDenyNone);
        WriteHeader();
    } else if (FileExists(fileName)) {
        stream_ = std::make_unique<TFileStream>(fileName, fmOpenRead | fmShareDenyNone);
        ReadHeader();
    }
}

CFileDataStream::~CFileDataStream() = default;

void CFileDataStream::WriteHeader() {
    AnsiString header = HeaderSeparator();
    for (const AnsiString& line : GetOriginLines("\tKernel:\t\t")) {
        header += line + kCrLf;
    }
    const TDateTime now = Now();
    header += "\tDate/Time:\t" + AnsiString(DateToStr(now) + u" / " + TimeToStr(now)) + kCrLf;
    header += kVersionLabel + AnsiString(IntToStr(formatVersion_)) + kCrLf;
    header += kModeLabel + AnsiString(binary_ ? kBinaryMode : kHexMode) + kCrLf;
    Put(header + HeaderSeparator());
}

void CFileDataStream::WriteDeviceInfo(const CTestDevInfo& info) {
    for (const CDeviceLine& line : kDeviceLines) {
        Put(line.label + AnsiString(info.*line.value) + line.End());
    }
}

void CFileDataStream::WriteData(const AnsiString& block) {
    if (binary_) {
        Put(block + BlockEnd());
        return;
    }
    AnsiString digits;
    for (const char byte : block) {
        digits += CFileLogStream::ByteToHex(byte);
    }
    Put(digits + BlockEnd());
}

void CFileDataStream::Put(const AnsiString& bytes) {
    if (!stream_) {
        throw EWriteError(u"The data file is not open for writing");
    }
    stream_->WriteBuffer(bytes.data(), bytes.Length());
}

void CFileDataStream::ReadHeader() {
    headerFound_ = ReadUntil(kCrLf + AnsiString(kVersionLabel), false).has_value();
    formatVersion_ = ReadUntil(kCrLf, true).value_or("").ToIntDef(0);
    ReadUntil(kModeLabel, false);
    binary_ = ReadUntil(kCrLf, false).value_or("").Contains(kBinaryMode);
    ReadUntil(HeaderSeparator(), false);
}

CTestDevInfo CFileDataStream::ReadDeviceInfo() {
    CTestDevInfo info;
    for (const CDeviceLine& line : kDeviceLines) {
        if (!ReadUntil(line.label, false)) {
            return info;
        }
        const std::optional<AnsiString> value = ReadUntil(line.End(), true);
        if (!value) {
            return info;
        }
        info.*line.value = *value;
    }
    deviceInfoFound_ = true;
    return info;
}

std::optional<AnsiString> CFileDataStream::ReadData() {
    std::optional<AnsiString> block = headerFound_ ? ReadUntil(BlockEnd(), true) : std::nullopt;
    return binary_ || !block ? block : CFileLogStream::HexToBytes(*block);
}

std::optional<AnsiString> CFileDataStream::ReadUntil(const AnsiString& marker, bool cut) {
    AnsiString text;
    for (char byte = 0; stream_ && stream_->Read(&byte, 1) == 1;) {
        text += byte;
        if (byte == marker.view().back() && text.EndsWith(marker)) {
            text.SetLength(text.Length() - (cut ? marker.Length() : 0));
            return text;
        }
    }
    cutOff_ |= !text.Trim().IsEmpty();
    return std::nullopt;
}

}  // namespace AWU
