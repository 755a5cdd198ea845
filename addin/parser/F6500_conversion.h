#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "addin/parser/F6500_labels.h"
#include "addin/parser/F6500_record.h"

namespace F6500 {

/// All that a conversion depends on beside the record's text.
struct CConversionRules {
    CLabels Labels;
    UnicodeString Model{};
    EFirmware Firmware = EFirmware::V1_18;
    EFileKind SourceKind = EFileKind::Any;
    bool UseImportinterface = false;
    bool SaveDepartmentAsLocation = false;
};

/// Converts the blocks that a reader gave, in their order. Records that ran together are parted, and a record that
/// may have lost a part of itself is marked as damaged. The text of each block is freed once it is converted.
/// A block that holds a start block's line begins a new transmission of the tester, which sends its memory again after
/// a restart: it is no record, and the records after it are read by the model that it names, and carry the serial
/// number that it names in `TesterSerialNo`; those before any such block, and after one that names none, keep theirs
/// empty for the caller to fill in. What stands before the start block's lines in that block is a record that has lost
/// its end, and is `Damaged`, as is one that runs into the start block.
std::vector<CProtokoll> ConvertRecords(std::vector<CProtokoll> raw, const CConversionRules& rules);

/// Never raises for bad text: the record then is `Damaged`, and holds what was found before.
CProtokoll ConvertRecord(const CProtokoll& raw, const CConversionRules& rules);
/// The same for the text of a block, which it leaves there. `readWhole` tells whether the record was read from all of
/// it, and so takes it as its `Text`. `flaw` is why a `damaged` block is, and comes before any that the reading finds.
CProtokoll ConvertText(const UnicodeString& raw, bool damaged, EFlaw flaw, const CConversionRules& rules,
                       bool& readWhole);

bool HasTesterName(const CProtokoll& record);

/// Moves the header lines of `text` into the record.
void ParseRecordByLabels(UnicodeString& text, CProtokoll& record, const CConversionRules& rules);

/// Reads the test number and the texts that name the appliance and where it stands (its item, customer, location and
/// department) again, from the uncut lines of the record's raw text that `ParseRecordByLabels` took them from after
/// the cut: two items, or two test numbers, that differ only past the cut are two.
void ReadNamesUncut(const UnicodeString& raw, CProtokoll& record, const CConversionRules& rules);

/// The two texts that the models "6500" and "6500-02" spread over their site lines.
void ParseSiteLines(const UnicodeString& text, UnicodeString& siteText, UnicodeString& siteRest);

/// The tester's serial number: the value of the block's own line that begins with "SN" or "SerNr" and a blank, if it
/// has one whose value is one whole word. Where a restart broke that line and the tester printed it again, the last
/// whole one counts.
std::optional<UnicodeString> ParseStartBlock(const UnicodeString& startBlock);
/// Whether the block names the tester by a serial number line whose value cannot be read: broken by a restart or a
/// stray byte, with no whole line of it. Its records are the tester's all the same, but of no serial number that the
/// user can tell; they are stored with none, and the user must hear why.
bool HasUnreadableSerialNo(const UnicodeString& startBlock);
/// The record that has run into the start block, if one has: from its test number on, or a stand-in without a date
/// where the block lacks one. It is `Damaged`, so it is never written, but the user hears of it.
std::optional<CProtokoll> FindRecordInStartBlock(const UnicodeString& startBlock);
/// The text of a record whose damage its text need not show (cut off, or run into the start block), followed by a
/// line that nothing claims: read again from its text alone, as the data file keeps it, it is refused all the same.
UnicodeString WithDamageLine(std::u16string_view text);
/// Whether a line begins with the label of a start block's line, which names the tester's model or serial number, and
/// a blank.
bool IsStartBlockLine(std::u16string_view line);
/// Where the first start block line of the text begins, or npos.
std::size_t FindStartBlockLine(std::u16string_view text);
/// Where the start block begins in a text that holds one of its lines, or npos: at its first line, or, where a restart
/// glued that line to the end of the line before ("ITEMMODEL 6500-02"), at the glued label, whose bytes are no part of
/// the record that the restart broke off.
std::size_t FindStartBlock(std::u16string_view text);
/// From the block's own "MODEL" line; leaves `model` alone when the block has none.
void ParseModel(const UnicodeString& startBlock, UnicodeString& model);

}  // namespace F6500
