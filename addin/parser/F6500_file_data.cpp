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

void AppendBounded(std::string& text, std::string_view part) {
    text.append(part.substr(0, std::max<std::size_t>(kMaxBlockLength, text.size()) - text.size()));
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
    for (std::string piece; !found && ReadPiece(piece);) {
        if (std::exchange(atStart, false) && piece.starts_with(kUtf8Mark)) {
            isUtf8_ = true;
            piece.erase(0, kUtf8Mark.size());
        }
        rest += piece;
        const std::size_t start = rest.find(kRecordStart);
        found = start != rest.npos;
        const std::size_t searched = found ? start : rest.size() - std::min(rest.size(), kRecordStart.size() - 1);
        AppendBounded(header, std::string_view(rest).substr(0, searched));
        rest.erase(0, searched);
    }
    isTesterFile_ = found && header.find("6500") != header.npos;
    if (!isTesterFile_) {
        // The header of a refused file must not yield a record: the user would hear of that one, and not of others.
        return {};
    }
    firstRecord_ = std::move(rest);
    return isUtf8_ ? FromUtf8(header) : UnicodeString(AnsiString(header));
}

std::vector<CProtokoll> CFlkFileData::ReadRecords() {
    if (!isTesterFile_) {
        return {};
    }
    CRecordCutter cutter(isUtf8_);
    cutter.Feed(std::exchange(firstRecord_, {}));
    for (std::string piece; ReadPiece(piece);) {
        cutter.Feed(piece);
    }
    return cutter.Finish();
}

}  // namespace F6500
