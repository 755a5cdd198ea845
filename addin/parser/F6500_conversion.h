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

/// Reads the texts that name the appliance and where it stands (its item, customer, location and department) again,
/// from the uncut lines of the record's raw text that `ParseRecordByLabels` took them from after the cut: two items
/// that differ only past the cut are two appliances.
void ReadNamesUncut(const UnicodeString& raw, CProtokoll& record, const CConversionRules& rules);

/// The two texts that the models "6500" and "6500-02" spread over their site lines.
void ParseSiteLines(const UnicodeString& text, UnicodeString& siteText, UnicodeString& siteRest);

/// The tester's serial number, if the block has a line for it.
std::optional<UnicodeString> ParseStartBlock(UnicodeString startBlock);
/// The record that has run into the start block, if one has: from its test number on, or a stand-in without a date
/// where the block lacks one. It is `Damaged`, so it is never written, but the user hears of it.
std::optional<CProtokoll> FindRecordInStartBlock(const UnicodeString& startBlock);
/// The text of a record whose damage its text need not show (cut off, or run into the start block), followed by a
/// line that nothing claims: read again from its text alone, as the data file keeps it, it is refused all the same.
UnicodeString WithDamageLine(std::u16string_view text);
/// Whether a line begins with the label of a start block's line, which names the tester's model or serial number.
bool IsStartBlockLine(std::u16string_view line);
/// Leaves `model` alone when the block names none.
void ParseModel(UnicodeString startBlock, UnicodeString& model);
/// A tester that sends its memory again begins with its start block once more. Where the end mark between the two
/// transmissions was garbled, the reader went on into the second: this cuts `raw` at the first block that repeats a
/// line of `startBlock` naming the model or the serial number, and tells whether it cut. That block stays when it holds
/// a part of a record, which may have lost its end there; it is damaged, so it is refused and named. A later block that
/// repeats no block before the cut stays too, damaged.
bool CutAtRepeatedStartBlock(const UnicodeString& startBlock, std::vector<CProtokoll>& raw);

}  // namespace F6500
