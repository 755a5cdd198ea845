#include "addin/parser/F6500_file_data.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "addin/parser/F6500_conversion.h"
#include "addin/parser/F6500_cutting.h"
#include "addin/parser/F6500_text.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"

namespace F6500 {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr std::size_t kUtf16UnitLength = 2;
constexpr unsigned kByteBits = 8;
/// A high surrogate, the first half of a character beyond the first 65536, is read with its second half.
constexpr unsigned kFirstHighSurrogate = 0xD800;
constexpr unsigned kLastHighSurrogate = 0xDBFF;
constexpr int kPieceLength = 64 * 1024;
/// Lines that the tester prints at the head of each record, after its record start, as the shipped id files name them:
/// the file is read before the labels are. A tester that prints others still shows its records by their marks.
constexpr std::u16string_view kRecordHeadLabels[] = {u"DATE ", u"ITEM "};

UnicodeString WorkingCopyName(const UnicodeString& path) {
    if (path.Contains(u".flk")) {
        return kFlkWorkingCopy;
    }
    return path.Contains(u".escap") ? kEscapWorkingCopy : ExtractFileName(path);
}

/// False when a part of `part` found no room.
bool AppendBounded(std::string& text, std::string_view part) {
    const std::size_t room = std::max<std::size_t>(kMaxBlockLength, text.size()) - text.size();
    text.append(part.substr(0, room));
    return part.size() <= room;
}

/// Whether each line of a block is one of the start block's own, besides its title, which is its first line.
bool HoldsStartLinesOnly(std::string_view block) {
    for (std::size_t at = 0; at < block.size();) {
        const std::size_t end = std::min(block.find_first_of("\r\n", at), block.size());
        const std::string_view line = block.substr(at, end - at);
        // The labels are plain ASCII, which reads the same in either encoding.
        if (!line.empty() && !IsStartBlockLine(std::u16string(line.begin(), line.end()))) {
            return false;
        }
        at = end + 1;
    }
    return true;
}

/// Whether the text holds a test, or the date or item line that each record prints.
bool HoldsRecordLines(std::string_view text) {
    const UnicodeString lines{AnsiString(text)};
    bool headLine = false;
    ForEachLine(lines.view(), [&](std::u16string_view line) {
        headLine = headLine || std::ranges::any_of(kRecordHeadLabels,
                                                   [&](std::u16string_view label) { return line.starts_with(label); });
    });
    return headLine || HasAnyMark(lines) || HasFailedLine(lines);
}

/// Where the start block ends: at the first block, after its first, that an empty line ends and that holds more than
/// the start block's own lines, which a stray empty line may have parted. The empty lines are found as the cutter
/// finds them. What ran into the record start without an empty line stays in the start block.
std::size_t StartBlockEnd(std::string_view header) {
    std::size_t blockStart = header.find_first_not_of(" \t\r\n");
    bool first = true;
    for (std::size_t at = header.find('\n', blockStart); at != header.npos; at = header.find('\n', at + 1)) {
        const std::string_view through = header.substr(0, at + 1);
        if (!through.ends_with("\n\n") && !through.ends_with("\r\n\r\n")) {
            continue;
        }
        if (!std::exchange(first, false) && !HoldsStartLinesOnly(header.substr(blockStart, at + 1 - blockStart))) {
            return blockStart;
        }
        blockStart = at + 1;
    }
    return header.size();
}

}  // namespace

EUnmarkedUtf16 UnmarkedUtf16(std::string_view bytes) {
    // Bytes of value 0 that pad the end of an 8-bit file, or a long run of them within it, are no part of any
    // character: no character of ours holds more than three.
    bytes = bytes.substr(0, bytes.find_last_not_of('\0') + 1);
    constexpr std::size_t kLongestInCharacter = 3;
    // The characters whose high byte is 0, and those whose low byte is, by the order of the bytes.
    std::size_t evenZeros = 0;
    std::size_t oddZeros = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += kUtf16UnitLength) {
        evenZeros += bytes[i] == '\0' ? 1 : 0;
        oddZeros += bytes[i + 1] == '\0' ? 1 : 0;
    }
    const std::size_t units = bytes.size() / kUtf16UnitLength;
    // Most characters of a record are the labels, numbers and marks, whose high byte is 0; a letter whose low byte is
    // 0 is rare. A stray byte of value 0 in 8-bit text is one, or a few.
    constexpr std::size_t kMostShare = 4;  ///< Of the characters, all but one in four.
    constexpr std::size_t kRareShare = 16;
    constexpr std::size_t kStrayZeros = 2;
    const auto holds = [&](std::size_t high, std::size_t low) {
        return units > 0 && high * kMostShare >= units * (kMostShare - 1) && low * kRareShare <= units;
    };
    if (holds(oddZeros, evenZeros)) {
        return EUnmarkedUtf16::LittleEndian;
    }
    if (holds(evenZeros, oddZeros)) {
        return EUnmarkedUtf16::BigEndian;
    }
    std::size_t zeros = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t run = std::min(bytes.find_first_not_of('\0', i), bytes.size()) - i;
        zeros += run <= kLongestInCharacter ? run : 0;
        i += std::max<std::size_t>(run, 1);
    }
    return zeros > kStrayZeros && zeros * kMostShare >= units ? EUnmarkedUtf16::Unknown : EUnmarkedUtf16::None;
}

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
    // Half a character that the file's end leaves is read on its own, as the one character that cannot be read.
    const bool read = !piece.empty() || !pendingUtf16_.empty();
    if (std::exchange(atStart_, false)) {
        TakeMark(piece);
    }
    if (unknownEncoding_) {
        // Read as it stands, its names would hold control characters.
        piece.clear();
        return false;
    }
    if (utf16_) {
        piece = DecodeUtf16(piece);
    }
    if (piece.find('\0') != piece.npos) {
        std::erase(piece, '\0');
    }
    return read;
}

void CFlkFileData::TakeMark(std::string& piece) {
    isUtf8_ = false;
    utf16_ = nullptr;
    if (piece.starts_with(kUtf8Mark)) {
        isUtf8_ = true;
        piece.erase(0, kUtf8Mark.size());
    } else if (piece.starts_with(kUtf16LeMark) || piece.starts_with(kUtf16BeMark)) {
        utf16_ = piece.starts_with(kUtf16LeMark) ? TEncoding::getUnicode() : TEncoding::getBigEndianUnicode();
        // The rest of the reading sees UTF-8, which keeps every character and the byte values of the labels.
        isUtf8_ = true;
        piece.erase(0, kUtf16LeMark.size());
    } else if (const EUnmarkedUtf16 order = UnmarkedUtf16(piece); order == EUnmarkedUtf16::Unknown) {
        unknownEncoding_ = true;
    } else if (order != EUnmarkedUtf16::None) {
        utf16_ = order == EUnmarkedUtf16::LittleEndian ? TEncoding::getUnicode() : TEncoding::getBigEndianUnicode();
        isUtf8_ = true;
    }
}

std::string CFlkFileData::DecodeUtf16(std::string_view bytes) {
    std::string units = std::exchange(pendingUtf16_, {});
    units += bytes;
    // A character that the piece's end parts waits for the next piece; at the file's end nothing follows.
    if (!bytes.empty()) {
        std::size_t whole = units.size() - units.size() % kUtf16UnitLength;
        if (whole >= kUtf16UnitLength) {
            const auto first = static_cast<unsigned char>(units[whole - kUtf16UnitLength]);
            const auto second = static_cast<unsigned char>(units[whole - 1]);
            const unsigned last =
                utf16_ == TEncoding::getUnicode() ? (second << kByteBits) | first : (first << kByteBits) | second;
            if (last >= kFirstHighSurrogate && last <= kLastHighSurrogate) {
                whole -= kUtf16UnitLength;
            }
        }
        pendingUtf16_ = units.substr(whole);
        units.resize(whole);
    }
    return ToUtf8(utf16_->GetString(AnsiString(units)));
}

UnicodeString CFlkFileData::ReadHeader() {
    std::string header;
    // The unsearched end of what was read, which may hold the first letters of the record start.
    std::string rest;
    bool found = false;
    bool whole = true;
    for (std::string piece; !found && ReadPiece(piece);) {
        rest += piece;
        const std::size_t start = rest.find(kRecordStartBytes);
        found = start != rest.npos;
        const std::size_t searched = found ? start : rest.size() - std::min(rest.size(), kRecordStartBytes.size() - 1);
        whole &= AppendBounded(header, std::string_view(rest).substr(0, searched));
        rest.erase(0, searched);
    }
    if (!found && whole) {
        header += std::exchange(rest, {});
    }
    // Without a record start, the last block has no empty line after it where the file ends.
    const std::size_t end = std::min(StartBlockEnd(found ? header : header + "\n\n"), header.size());
    // A file whose every record lost its start still holds those records, after a start block that names the tester.
    // Text there with neither a test nor a record's date or item, as a note or a second start block, is none.
    isTesterFile_ = found ? header.find("6500") != header.npos
                          : end < header.size() && header.find("6500") < end && HoldsRecordLines(header.substr(end));
    headUnreadable_ = found && !isTesterFile_;
    if (!isTesterFile_) {
        // The header of a refused file must not yield a record: the user would hear of that one, and not of others.
        return {};
    }
    // What follows the start block before the first record start is a record whose TEST NUMBER line is spoilt, and
    // is read as such a record is anywhere else. Only a record that ran into the start block is left in it. Where
    // that was too long to keep, the records read it again from the file.
    if (whole) {
        firstRecord_ = header.substr(end) + rest;
    } else {
        rereadFrom_ = end;
    }
    header.resize(end);
    return isUtf8_ ? FromUtf8(header) : UnicodeString(AnsiString(header));
}

std::vector<CProtokoll> CFlkFileData::ReadRecords() {
    if (!isTesterFile_) {
        return {};
    }
    CRecordCutter cutter(isUtf8_);
    cutter.Feed(std::exchange(firstRecord_, {}));
    // The header's bytes, as it counted them: without the mark, decoded, and without bytes of value 0.
    std::size_t skipped = 0;
    if (rereadFrom_) {
        stream_->setPosition(0);
        atStart_ = true;
        pendingUtf16_.clear();
        skipped = *rereadFrom_;
    }
    for (std::string piece; ReadPiece(piece);) {
        const std::size_t skip = std::min(skipped, piece.size());
        skipped -= skip;
        cutter.Feed(std::string_view(piece).substr(skip));
    }
    std::vector<CProtokoll> records = cutter.Finish();
    tail_ = cutter.Tail();
    return records;
}

}  // namespace F6500
