#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "addin/parser/F6500_record.h"

class TEncoding;
class TFileStream;

namespace F6500 {

/// The names of the working copies, which the support archive picks up.
inline constexpr char16_t kFlkWorkingCopy[] = u"ZUZAV6500_FLK.flk";
inline constexpr char16_t kEscapWorkingCopy[] = u"ZUZAVDMS_ESCAP.escap";

/// How a text without a mark of its encoding shows UTF-16 by its bytes of value 0. Text of an export file holds none,
/// but for a stray one or two; UTF-16 holds one in nearly every character, as the labels and numbers are ASCII: after
/// the low byte in little endian, before it in big endian. Where they stand otherwise, the text is none that we read.
enum class EUnmarkedUtf16 { None, LittleEndian, BigEndian, Unknown };
EUnmarkedUtf16 UnmarkedUtf16(std::string_view bytes);

/// An export file: a header, then records that each begin with "TEST NUMBER" and end with an empty line. It is
/// Windows-1252 text, or UTF-8 or UTF-16 (either byte order) after its mark, or UTF-16 without it, told by its bytes of
/// value 0. Call `ReadHeader` first, and once, then `ReadRecords`.
/// The file is read piece by piece, so that memory grows with its largest record, not with its size.
class CFlkFileData {
public:
    /// Leaves a working copy in `copyFolder`. A missing file reads as an empty one; an unreadable one raises.
    CFlkFileData(const UnicodeString& path, const UnicodeString& copyFolder);
    ~CFlkFileData();

    /// The start block through its empty line, or what stands before the first record start where that holds no
    /// other block, of which only the first kMaxBlockLength bytes are kept; empty for a file that gives no records.
    UnicodeString ReadHeader();

    /// The raw records, cut as those from the tester are; none unless the text before the first record start contains
    /// "6500", or, in a file without any record start, the start block does and the lines of records follow it. One
    /// that the file's end cuts off is `Damaged`.
    std::vector<CProtokoll> ReadRecords();

    /// Whether records stand in the file but the text before them lacks "6500": its head is damaged, or it comes from
    /// another tester; or the file's bytes of value 0 show UTF-16 in neither byte order. It is refused all the same,
    /// and the user must hear why.
    bool HeadUnreadable() const { return headUnreadable_ || unknownEncoding_; }
    /// After `ReadRecords`: what followed the end mark and is no record (`CRecordCutter::Tail`).
    const std::string& Tail() const { return tail_; }

private:
    /// The next piece of the file, without its mark, as UTF-8 where the file is UTF-16, and without bytes of value 0.
    /// False at its end.
    bool ReadPiece(std::string& piece);
    /// Takes the mark off the file's first piece, and sets the encoding by it.
    void TakeMark(std::string& piece);
    /// UTF-8 of the UTF-16 bytes, which may end in the middle of a character; an empty piece ends the file.
    std::string DecodeUtf16(std::string_view bytes);

    std::unique_ptr<TFileStream> stream_;
    std::string firstRecord_;  ///< What the header's search read beyond the start block.
    std::string tail_;
    /// Where the records begin in the file, counted as the header counts, when the header could not keep them.
    std::optional<std::size_t> rereadFrom_;
    bool isTesterFile_ = false;
    bool headUnreadable_ = false;
    /// Whether the pieces are UTF-8, as they are for a UTF-16 file too once decoded.
    bool isUtf8_ = false;
    const TEncoding* utf16_ = nullptr;  ///< The byte order of a UTF-16 file; null for any other.
    bool unknownEncoding_ = false;      ///< Its bytes of value 0 tell no byte order: nothing of it is read.
    std::string pendingUtf16_;          ///< The part of a character that the last piece of a UTF-16 file ended in.
    bool atStart_ = true;               ///< The next piece is the file's first.
};

}  // namespace F6500
