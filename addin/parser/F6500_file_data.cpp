#include "addin/parser/F6500_file_data.h"

#include <algorithm>
#include <utility>

#include "addin/parser/F6500_cutting.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"

namespace F6500 {
namespace {

constexpr std::string_view kRecordStart = "TEST NUMBER";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr int kPieceLength = 64 * 1024;

UnicodeString WorkingCopyName(const UnicodeString& path) {
    if (path.Contains(u".flk")) {
        return kFlkWorkingCopy;
    }
    return path.Contains(u".escap") ? kEscapWorkingCopy : ExtractFileName(path);
}

/// Where the start block ends: after the first empty line that follows a line of text, as the cutter ends a block.
std::size_t StartBlockEnd(std::string_view text) {
    for (std::size_t at = text.find('\n', text.find_first_not_of(" \t\r\n")); at != text.npos;
         at = text.find('\n', at + 1)) {
        const std::string_view through = text.substr(0, at + 1);
        if (through.ends_with("\n\n") || through.ends_with("\r\n\r\n")) {
            return at + 1;
        }
    }
    return text.npos;
}

}  // namespace

CFlkFileData::CFlkFileData(const UnicodeString& path, const UnicodeString& copyFolder) {
    if (FileExists(path)) {
        stream_ = std::make_unique<TFileStream>(path, fmOpenRead | fmShareDenyNone);
        CopyFile(path, copyFolder + WorkingCopyName(path), false);
    }
}

CFlkFileData::~CFlkFileData() = default;

bool CFlkFileData::ReadPiece(std::string& piece) {
    piece.resize(kPieceLength);
    piece.resize(stream_ ? static_cast<std::size_t>(std::max(stream_->Read(piece.data(), kPieceLength), 0)) : 0);
    const bool read = !piece.empty();
    if (piece.find('\0') != piece.npos) {
        std::erase(piece, '\0');
    }
    return read;
}

UnicodeString CFlkFileData::ReadHeader() {
    std::string header;
    // The unsearched end of what was read, which may hold the first letters of the record start.
    std::string rest;
    bool found = false;
    bool atStart = true;
    bool headerEnded = false;
    for (std::string piece; !found && ReadPiece(piece);) {
        if (std::exchange(atStart, false)) {
            if (piece.starts_with(kUtf8Mark)) {
                isUtf8_ = true;
                piece.erase(0, kUtf8Mark.size());
            }
            cutter_.emplace(isUtf8_);
        }
        rest += piece;
        const std::size_t start = rest.find(kRecordStart);
        found = start != rest.npos;
        const std::size_t searched = found ? start : rest.size() - std::min(rest.size(), kRecordStart.size() - 1);
        const std::string_view before = std::string_view(rest).substr(0, searched);
        if (headerEnded) {
            cutter_->Feed(before);
        } else {
            header += before;
            // The start block ends with its empty line, as on the serial line. What follows it before the first
            // record start is a record whose start line is spoilt, and is read as such a record is anywhere else.
            const std::size_t end = StartBlockEnd(header);
            headerEnded = end != header.npos;
            if (headerEnded) {
                cutter_->Feed(std::string_view(header).substr(end));
            }
            header.resize(std::min<std::size_t>({header.size(), end, kMaxBlockLength}));
        }
        rest.erase(0, searched);
    }
    isTesterFile_ = found && header.find("6500") != header.npos;
    if (!isTesterFile_) {
        // The header of a refused file must not yield a record: the user would hear of that one, and not of others.
        cutter_.reset();
        return {};
    }
    firstRecord_ = std::move(rest);
    return isUtf8_ ? FromUtf8(header) : UnicodeString(AnsiString(header));
}

std::vector<CProtokoll> CFlkFileData::ReadRecords() {
    if (!isTesterFile_) {
        return {};
    }
    cutter_->Feed(std::exchange(firstRecord_, {}));
    for (std::string piece; ReadPiece(piece);) {
        cutter_->Feed(piece);
    }
    return cutter_->Finish();
}

}  // namespace F6500
