#include "addin/parser/F6500_file_data.h"

#include "addin/parser/F6500_text.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"

namespace F6500 {
namespace {

constexpr char kRecordStart[] = "TEST NUMBER";
const UnicodeString kRecordStartText = AnsiString(kRecordStart);

UnicodeString WorkingCopyName(const UnicodeString& path) {
    if (path.Contains(u".flk")) {
        return kFlkWorkingCopy;
    }
    return path.Contains(u".escap") ? kEscapWorkingCopy : ExtractFileName(path);
}

bool BeginsRecord(const UnicodeString& text) {
    return text.Contains(kRecordStartText);
}

/// Text after the last record, such as "END OF DATA". It is neither the start of a record nor the rest of one.
bool IsTrailer(const UnicodeString& text) {
    const bool cutInsideStart = kRecordStartText.StartsWith(text.Trim());
    return !BeginsRecord(text) && !cutInsideStart && !HasAnyMark(text);
}

}  // namespace

CFlkFileData::CFlkFileData(const UnicodeString& path, const UnicodeString& copyFolder) {
    if (FileExists(path)) {
        bytes_ = TFileStream(path, fmOpenRead | fmShareDenyNone).ReadRest().view();
        std::erase(bytes_, '\0');
        CopyFile(path, copyFolder + WorkingCopyName(path), false);
    }
}

UnicodeString CFlkFileData::ReadHeader() {
    const std::size_t end = bytes_.find(kRecordStart);
    UnicodeString header = end == bytes_.npos ? UnicodeString() : ReadUntil(end);
    isTesterFile_ = header.Contains(u"6500");
    // The header of a refused file must not yield a record: the user would hear of that one, and not of the others.
    return isTesterFile_ ? header : UnicodeString();
}

std::vector<CProtokoll> CFlkFileData::ReadRecords() {
    std::vector<CProtokoll> records;
    bool lastIsStray = false;
    while (isTesterFile_ && position_ < bytes_.size()) {
        CProtokoll block{.Text = ReadUntilEmptyLine()};
        if (block.Text.IsEmpty()) {
            block = {.Text = ReadUntil(bytes_.size()), .Damaged = true};
        }
        if (block.Text.Trim().IsEmpty()) {
            continue;
        }
        // A stretch of text that begins no record counts as one, so that a file of noise cannot fill the memory.
        const bool isStray = !BeginsRecord(block.Text);
        if (isStray && lastIsStray) {
            records.back().Text += block.Text;
            records.back().Damaged = true;
        } else {
            Append(records, std::move(block));
        }
        lastIsStray = isStray;
    }
    if (!records.empty() && IsTrailer(records.back().Text)) {
        records.pop_back();
    }
    return records;
}

UnicodeString CFlkFileData::ReadUntilEmptyLine() {
    for (std::size_t end = bytes_.find('\n', position_); end != bytes_.npos; end = bytes_.find('\n', end + 1)) {
        const auto read = std::string_view(bytes_).substr(position_, end + 1 - position_);
        if (read.ends_with("\r\n\r\n") || read.ends_with("\n\n")) {
            return ReadUntil(end + 1);
        }
    }
    return {};
}

UnicodeString CFlkFileData::ReadUntil(std::size_t end) {
    const AnsiString read(std::string_view(bytes_).substr(position_, end - position_));
    position_ = end;
    return read;
}

}  // namespace F6500
