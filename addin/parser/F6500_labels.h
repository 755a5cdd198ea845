#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "addin/base/F6500_ids.h"
#include "addin/parser/F6500_text.h"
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
    static constexpr std::size_t kAsciiLetters = 128;
    static constexpr std::size_t kPrintedCount = std::size(kPrintedLabels);
    static constexpr std::size_t kTypedCount = std::size(kTypedLabels);
    static constexpr std::size_t kCount = kPrintedCount + kTypedCount + std::size(kTestLabels);

public:
    struct CLabel {
        EIDS Id{};
        UnicodeString Text{};  ///< Empty when the id files lack it: such a label is never found.
    };

    explicit CLabels(const std::function<UnicodeString(EIDS)>& lookUp);

    /// Raises std::out_of_range for an id that is no label.
    const UnicodeString& operator[](EIDS label) const;

    /// The labels of a kind, in the order of kPrintedLabels and kTypedLabels, and of kTestLabels.
    std::span<const CLabel> Typed() const { return std::span(labels_).subspan(kPrintedCount, kTypedCount); }
    std::span<const CLabel> Headers() const { return std::span(labels_).first(kPrintedCount + kTypedCount); }
    std::span<const CLabel> Tests() const { return std::span(labels_).subspan(kPrintedCount + kTypedCount); }

    /// A set of labels: a bit for each, by its place in the order of Headers() and Tests() together.
    using Places = std::uint32_t;
    static_assert(kCount <= sizeof(Places) * 8);
    static constexpr Places kHeaderPlaces = (Places{1} << (kPrintedCount + kTypedCount)) - 1;
    static constexpr Places kTestPlaces = ((Places{1} << kCount) - 1) & ~kHeaderPlaces;

    /// The labels that begin with this letter. An empty label is in none of these sets.
    Places BeginningWith(char16_t letter) const {
        return letter < kAsciiLetters ? beginning_[letter] : beginningBeyondAscii_;
    }
    const CLabel& AtPlace(std::size_t place) const { return labels_[place]; }

    /// Whether the rest of the line is what a user typed.
    bool BeginsTypedLine(std::u16string_view line) const;

    /// The index of the first `word` in `text`, or npos.
    std::size_t Find(std::u16string_view text, std::u16string_view word) const;

    /// Cuts the span from the label and its suffix through the line end out of `text`, as ExtractBetweenLabels does.
    std::optional<UnicodeString> TakeLine(UnicodeString& text, EIDS label, std::u16string_view suffix = {}) const;
    /// The same, with the "LIMIT" line that may follow.
    std::optional<UnicodeString> TakeLineAndLimit(UnicodeString& text, EIDS label,
                                                  std::u16string_view suffix = {}) const;
    /// ValueAfterBlank of what TakeLine would give, read without making that span.
    std::optional<UnicodeString> TakeValue(UnicodeString& text, EIDS label, std::u16string_view suffix = {}) const;

private:
    /// What TakeLine would cut out: the place of the label and the line end after it, or nothing.
    struct CSpan {
        std::size_t At;
        CLineEnd End;
    };
    std::optional<CSpan> Locate(const UnicodeString& text, std::u16string_view word) const;
    /// Finds the label with its suffix, and gives what `cut(text, at, word, end)` makes of its span.
    template <class Cut>
    std::optional<UnicodeString> Take(UnicodeString& text, EIDS label, std::u16string_view suffix,
                                      const Cut& cut) const;

    std::array<CLabel, kCount> labels_;
    std::array<Places, kAsciiLetters> beginning_{};
    Places beginningBeyondAscii_ = 0;
};

}  // namespace F6500
