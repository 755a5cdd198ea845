#include "addin/parser/F6500_measured_values.h"

#include <algorithm>

#include "addin/parser/F6500_text.h"

namespace F6500 {
namespace {

constexpr int kMaxRepeats = 3;
constexpr char16_t kUnset[] = u"0";
constexpr std::u16string_view kFailEnding = u" F";

/// These lines print the protection class between label and value. Searching for the label with its blank joins the
/// class to the label, so the value is again the word after the first blank.
constexpr char16_t kBeforeClass[] = u" ";
constexpr int kInsulationClassPosition = 4;
constexpr int kLeakageClassPosition = 6;

bool PrintsClass(EIDS label) {
    return label == EIDS::LabelInsulation || label == EIDS::LabelSubstituteLeakage;
}

bool PrintsValue(EIDS label) {
    return label != EIDS::LabelVisual && label != EIDS::LabelFunction && label != EIDS::LabelPelv;
}

UnicodeString SearchSuffix(EIDS label) {
    return PrintsClass(label) ? kBeforeClass : u"";
}

char16_t LastOfFirstLine(const UnicodeString& span) {
    const int lineEnd = span.Pos(kLineEnd);
    return span[(lineEnd > 0 ? lineEnd : span.Pos(u'\n')) - 1];
}

class CValueParser {
public:
    CValueParser(UnicodeString& text, CProtokoll& record, const CLabels& labels)
        : text_(text), record_(record), labels_(labels) {
        Reset();
    }

    void Parse() {
        ParseCheck(EIDS::LabelVisual);
        ParseMeasurement(EIDS::LabelEarth, kMaxRepeats);
        ParseInsulation();
        ParseSubstituteLeakage();
        ParseCheck(EIDS::LabelFunction);
        ParseCheck(EIDS::LabelFunction);
        ParseMeasurement(EIDS::LabelTouchCurrent, kMaxRepeats);
        ParseMeasurement(EIDS::LabelPower, 0);
        ParseMeasurement(EIDS::LabelLoadCurrent, 0);

        // From here on nothing is reset: a value keeps what its own lines do not print from the one before.
        if (const auto span = TakeMeasurement(EIDS::LabelDifferentialCurrent)) {
            AppendMeasurement(labels_[EIDS::LabelDifferentialCurrent], *span);
        }
        ParseRcd();
        ParsePelv();
    }

private:
    void Reset() { value_.Assign(kUnset, kUnset, EResult::None, kUnset, kUnset); }

    std::optional<UnicodeString> TakeMeasurement(EIDS label) {
        return labels_.TakeLineAndLimit(text_, label, SearchSuffix(label));
    }

    void TakeLimit(UnicodeString& span) {
        const UnicodeString limit = ExtractBetweenLabels(span, kLimitLabel, kLineEnd);
        if (limit.view() != kLabelNotFound) {
            value_.Limit = WordAfterBlank(limit);
        }
    }

    void Append(const UnicodeString& name, EResult result) {
        value_.Name = name;
        value_.Result = result;
        record_.Values.push_back(value_);
    }

    void AppendMeasurement(const UnicodeString& name, UnicodeString span) {
        TakeLimit(span);
        value_.Value = WordAfterBlank(span);
        Append(name, ResultMark(span));
    }

    /// The first measurement and the lines that repeat it, which share its limit.
    void AppendSeries(EIDS label, const UnicodeString& first, int repeats) {
        AppendMeasurement(labels_[label], first);
        for (int i = 0; i < repeats; ++i) {
            if (const auto span = labels_.TakeLine(text_, label, SearchSuffix(label))) {
                AppendMeasurement(labels_[label], *span);
            }
        }
        Reset();
    }

    void ParseCheck(EIDS label) {
        if (const auto span = labels_.TakeLine(text_, label)) {
            Append(labels_[label], ResultMark(*span));
            Reset();
        }
    }

    void ParseMeasurement(EIDS label, int repeats) {
        if (const auto span = TakeMeasurement(label)) {
            AppendSeries(label, *span, repeats);
        }
    }

    void ParseInsulation() {
        auto span = TakeMeasurement(EIDS::LabelInsulation);
        const bool namesTestVoltage = span && LastOfFirstLine(*span) == u'V';
        if (namesTestVoltage) {
            span = TakeMeasurement(EIDS::LabelInsulation);
        }
        if (span) {
            record_.ProtectionClass = span->SubString(kInsulationClassPosition, 1);
            AppendSeries(EIDS::LabelInsulation, *span, kMaxRepeats);
        }
    }

    void ParseSubstituteLeakage() {
        if (const auto span = TakeMeasurement(EIDS::LabelSubstituteLeakage)) {
            record_.ProtectionClass = span->SubString(kLeakageClassPosition, 1);
            AppendSeries(EIDS::LabelSubstituteLeakage, *span, 0);
        }
    }

    /// One line with the trip current and the phase angle, and one with the trip time.
    void ParseRcd() {
        const auto settings = TakeMeasurement(EIDS::LabelRcd);
        if (!settings) {
            return;
        }
        value_.Value = WordAfterBlank(*settings);
        Append(kRcdCurrent, EResult::None);
        value_.Value = WordAfterBlank(
            RemoveFirst(RemoveFirst(RemoveFirst(*settings, labels_[EIDS::LabelRcd]), value_.Value), u"mA"));
        Append(kRcdAngle, EResult::None);
        if (const auto span = TakeMeasurement(EIDS::LabelRcd)) {
            AppendMeasurement(kRcdTripTime, *span);
        }
    }

    void ParsePelv() {
        if (auto span = TakeMeasurement(EIDS::LabelPelv)) {
            TakeLimit(*span);
            record_.ProtectionClass = u"3";
            Append(labels_[EIDS::LabelPelv], ResultMark(*span));
        }
    }

    UnicodeString& text_;
    CProtokoll& record_;
    const CLabels& labels_;
    CMesswerte value_;
};

UnicodeString FirstWord(const UnicodeString& text) {
    return UnicodeString(text.view().substr(0, text.view().find(u' ')));
}

/// Unlike the parser it never raises: whatever the line lacks, its result counts.
CMesswerte ReadLeftoverLine(const UnicodeString& line, const EIDS* label, const CLabels& labels, EResult result) {
    CMesswerte value{.Name = FirstWord(line), .Extra = kUnset, .Result = result};
    if (label) {
        value.Name = *label == EIDS::LabelRcd ? kRcdTripTime : labels[*label];
    }
    value.Value = FirstWord(ValueAfterBlank(label && PrintsClass(*label) ? RemoveFirst(line, kBeforeClass) : line));
    return value;
}

const EIDS* FindTestLabel(const UnicodeString& line, const CLabels& labels) {
    const EIDS* found = std::ranges::find_if(
        kTestLabels, [&](EIDS label) { return !labels[label].IsEmpty() && line.StartsWith(labels[label]); });
    return found == std::end(kTestLabels) ? nullptr : found;
}

/// The insulation test's voltage and the RCD test's current have lines of their own, without a verdict.
bool IsSetting(const UnicodeString& line, EIDS label) {
    return (label == EIDS::LabelInsulation && line.EndsWith(u"V")) || (label == EIDS::LabelRcd && line.Contains(u"mA"));
}

/// A test that the parser has left over may have lost its F, so it counts like any other test without a mark.
void AppendUnmarkedLines(const UnicodeString& text, CProtokoll& record, const CLabels& labels) {
    for (UnicodeString line : SplitLines(text)) {
        line = line.Trim();
        const EIDS* label = FindTestLabel(line, labels);
        const bool isMarked = line.view().ends_with(kPassMark) || line.view().ends_with(kFailMark);
        if (label && !isMarked && (line + u" ").StartsWith(labels[*label] + u" ") && !IsSetting(line, *label)) {
            record.Values.push_back(ReadLeftoverLine(line, label, labels, EResult::None));
        }
    }
}

/// "VISUAL FLOAD 1 A P": an F, at most one byte in the place of the line end, and the next line's label.
bool HasLineAfterFailMark(std::u16string_view line, const CLabels& labels) {
    const auto beginsLine = [&](std::u16string_view rest) {
        return rest.starts_with(kLimitLabel) || labels.BeginsTypedLine(rest) ||
               FindTestLabel(UnicodeString(rest), labels) != nullptr;
    };
    for (auto mark = line.find(kFailEnding); mark != line.npos; mark = line.find(kFailEnding, mark + 1)) {
        const std::u16string_view rest = line.substr(mark + kFailEnding.size());
        if (!rest.empty() && (beginsLine(rest) || beginsLine(rest.substr(1)))) {
            return true;
        }
    }
    return false;
}

/// "NOTE1 dentedVISUAL F": after what a user typed comes a whole failed test. "DEPT1 MAINS HALL F" is none.
bool EndsInFailedTest(std::u16string_view typedLine, const CLabels& labels) {
    const std::size_t typedStart = typedLine.find_first_not_of(u' ', typedLine.find(u' '));
    return typedLine.ends_with(kFailEnding) && std::ranges::any_of(kTestLabels, [&](EIDS label) {
               const std::size_t found = typedLine.rfind((labels[label] + u" ").view());
               if (labels[label].IsEmpty() || found == typedLine.npos || found == typedStart) {
                   return false;
               }
               const UnicodeString rest = UnicodeString(typedLine.substr(found + labels[label].Length())).Trim();
               return PrintsValue(label) ? rest.view().find_first_of(u"<>0123456789") == 0 : rest.Length() == 1;
           });
}

}  // namespace

EResult ResultMark(const UnicodeString& span) {
    switch (LastOfFirstLine(span)) {
        case kPassMark: return EResult::Passed;
        case kFailMark: return EResult::Failed;
        default: return EResult::None;
    }
}

void ParseMeasuredValues(UnicodeString& text, CProtokoll& record, const CLabels& labels) {
    CValueParser(text, record, labels).Parse();
    AppendFailedLines(text, record, labels);
    AppendUnmarkedLines(text, record, labels);
    if (record.ProtectionClass != u"1" && record.ProtectionClass != u"2" && record.ProtectionClass != u"3") {
        record.ProtectionClass = u"0";
    }
}

void AppendFailedLines(const UnicodeString& text, CProtokoll& record, const CLabels& labels) {
    if (text.Pos(kFailMark) == 0) {
        return;
    }
    std::map<UnicodeString, UnicodeString> limits;
    for (const CMesswerte& value : record.Values) {
        limits[value.Name] = value.Limit;
    }
    std::vector<UnicodeString> lines = SplitLines(text);
    std::ranges::transform(lines, lines.begin(), &UnicodeString::Trim);
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (!line->view().ends_with(kFailMark)) {
            continue;
        }
        const EIDS* label = FindTestLabel(*line, labels);
        const bool hasLimit = line + 1 != lines.end() && line[1].StartsWith(kLimitLabel);
        const bool isMarked = line->Length() == 1 || HasLineMarked(*line, kFailMark);
        if (label || (isMarked && !labels.BeginsTypedLine(line->view()))) {
            CMesswerte value = ReadLeftoverLine(*line, label, labels, EResult::Failed);
            value.Limit = hasLimit ? FirstWord(ValueAfterBlank(line[1])) : limits[value.Name];
            record.Values.push_back(std::move(value));
        }
    }
}

bool HasFailureInJoinedLine(const UnicodeString& text, const CLabels& labels) {
    return text.view().find(kFailEnding) != std::u16string_view::npos &&
           std::ranges::any_of(SplitLines(text), [&](const UnicodeString& line) {
               return labels.BeginsTypedLine(line.view()) ? EndsInFailedTest(line.view(), labels)
                                                          : HasLineAfterFailMark(line.view(), labels);
           });
}

}  // namespace F6500
