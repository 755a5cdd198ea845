#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "addin/parser/F6500_labels.h"
#include "addin/parser/F6500_record.h"

namespace F6500 {

/// What the tester prints at the start of each record, as the bytes of a transfer or file hold it.
inline constexpr std::string_view kRecordStartBytes = "TEST NUMBER";

/// Cuts what follows the start block into raw records at its empty lines, as the bytes come in. The tester, an export
/// file and the data file hand their bytes to it alike, so the same bytes give the same records on every road.
/// It keeps no more than one block of kMaxBlockLength at a time. A longer block is parted where its records begin, and
/// one record longer than that keeps only its head, which names it; all those parts are `Damaged`, but the block's
/// last part, which ends with the empty line, and its neighbours are read as they came.
class CRecordCutter {
public:
    /// The bytes are UTF-8 or else Windows-1252.
    explicit CRecordCutter(bool utf8 = false) : utf8_(utf8) {}

    /// Bytes of value 0 are dropped. Raises CTooManyRecords when the list is full.
    void Feed(std::string_view bytes);

    /// How many records the empty lines have ended so far.
    std::size_t Count() const { return records_.size(); }

    /// The records, each through its last line end. What follows the last empty line is the end mark, or a part
    /// of it, and is dropped; anything else there is a record that has lost its end, and so is `Damaged`, unless it
    /// follows a whole end mark and holds nothing of a record (below).
    std::vector<CProtokoll> Finish();

    /// What followed an end mark and holds nothing of a record: no record start, no marked line, and no digit outside
    /// a start block's lines, as a prompt ("READY", "> ") or a control byte, or at the end of the input a second start
    /// block that broke off. It is no record, so neither `Finish` nor the blocks before it give one for it, and the
    /// caller names it. Empty where nothing of the kind came; valid after `Finish`.
    const std::string& Tail() const { return tail_; }

private:
    /// Bytes without a 0 among them.
    void FeedLines(std::string_view bytes);
    /// Adds bytes of the block, parting it while it is too long.
    void Keep(std::string_view part);
    /// Takes a `Damaged` part off the front of a block that is too long.
    void SpillPart();
    /// `lastBytes` with the last of `bytes` shifted in.
    static std::uint32_t ShiftIn(std::uint32_t lastBytes, std::string_view bytes);
    /// Whether the last bytes of a block are its empty line.
    static bool EndsBlock(std::uint32_t lastBytes);
    void EndBlock();
    /// Adds what followed an end mark and holds nothing of a record to `tail_`.
    void AddTail(std::string_view bytes);
    UnicodeString Decode(std::string_view bytes) const;

    std::vector<CProtokoll> records_;
    std::string block_;
    std::uint32_t lastBytes_ = 0;  ///< The last four bytes of the block, the newest lowest.
    /// The rest of a record too long to keep is being dropped; `block_` keeps only what may begin a record start.
    bool oversized_ = false;
    /// The last block ended was end marks alone.
    bool afterDataEnd_ = false;
    std::string tail_;
    bool utf8_;
};

/// The raw record of a block that a reader has parted already: an empty block stands for a record that was lost, and
/// is `Damaged`, as is one longer than kMaxBlockLength, which keeps no text.
CProtokoll RawRecord(std::string_view block);

/// A lost empty line joins two records. Every piece but the last then lacks its end, and so is `Damaged`; where the
/// second record lost its start too, it is parted at its date or item, and lacks its start as well.
std::vector<CProtokoll> SplitAtRecordStarts(const CProtokoll& raw, const CLabels& labels);

}  // namespace F6500
