#pragma once

#include <functional>
#include <map>
#include <optional>

#include "addin/base/F6500_ids.h"
#include "platform/rtl/Strings.h"

namespace F6500 {

/// The labels of the lines that hold a check or a measurement.
inline constexpr EIDS kTestLabels[] = {
    EIDS::LabelVisual,
    EIDS::LabelEarth,
    EIDS::LabelInsulation,
    EIDS::LabelSubstituteLeakage,
    EIDS::LabelFunction,
    EIDS::LabelTouchCurrent,
    EIDS::LabelPower,
    EIDS::LabelLoadCurrent,
    EIDS::LabelDifferentialCurrent,
    EIDS::LabelRcd,
    EIDS::LabelPelv,
};

/// The labels of the header lines that the tester prints itself, and of those that hold what a user typed.
inline constexpr EIDS kPrintedLabels[] = {EIDS::LabelRecordId, EIDS::LabelDate};
inline constexpr EIDS kTypedLabels[] = {EIDS::LabelDeviceNo, EIDS::LabelUserDef,    EIDS::LabelSite,
                                        EIDS::LabelTester,   EIDS::LabelDeviceType, EIDS::LabelDepartment,
                                        EIDS::LabelMemo};

/// The words that begin the tester's lines, read once for a run, and the search for them.
/// A label is found anywhere but in what a user typed: the appliance "BARCODE READER" has no "CODE" line in it.
class CLabels {
public:
    explicit CLabels(const std::function<UnicodeString(EIDS)>& lookUp);

    const UnicodeString& operator[](EIDS label) const { return texts_.at(label); }

    /// Whether the rest of the line is what a user typed.
    bool BeginsTypedLine(std::u16string_view line) const;

    /// The index of the first `word` in `text`, or npos.
    std::size_t Find(std::u16string_view text, const UnicodeString& word) const;

    /// Cuts the span from the label and its suffix through the line end out of `text`, as ExtractBetweenLabels does.
    std::optional<UnicodeString> TakeLine(UnicodeString& text, EIDS label, const UnicodeString& suffix = {}) const;
    /// The same, with the "LIMIT" line that may follow.
    std::optional<UnicodeString> TakeLineAndLimit(UnicodeString& text, EIDS label,
                                                  const UnicodeString& suffix = {}) const;

private:
    using Extractor = UnicodeString (*)(UnicodeString&, const UnicodeString&, const UnicodeString&);

    std::optional<UnicodeString> Take(UnicodeString& text, EIDS label, const UnicodeString& suffix,
                                      Extractor extract) const;

    std::map<EIDS, UnicodeString> texts_;
};

}  // namespace F6500
