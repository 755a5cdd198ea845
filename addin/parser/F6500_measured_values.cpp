#include "addin/parser/F6500_measured_values.h"

#include <algorithm>
#include <utility>

#include "addin/parser/F6500_text.h"

namespace F6500 {
namespace {

constexpr int kMaxRepeats = 3;
constexpr auto& kUnset = kPartUnset;

/// These lines print the protection class between label and value. Searching for the label with its blank joins the
/// class to the label, so the value is again the word after the first blank.
constexpr char16_t kBeforeClass[] = u" ";
constexpr int kInsulationClassPosition = 4;
constexpr int kLeakageClassPosition = 6;

std::u16string_view SearchSuffix(EIDS label) {
    return PrintsClass(label) ? kBeforeClass : u"";
}

char16_t LastOfFirstLine(const UnicodeString& span) {
    const std::size_t crLf = FindText(span.view(), kLineEnd);
    // A position counted from 1, or 0 when the span has no line end, which raises as reading before the text does.
    const int lineEnd = crLf == std::u16string_view::npos ? span.Pos(u'\n') : static_cast<int>(crLf) + 1;
    return span[lineEnd - 1];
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

        if (const auto span = TakeMeasurement(EIDS::LabelDifferentialCurrent)) {
            AppendMeasurement(labels_[EIDS::LabelDifferentialCurrent], std::move(*span));
        }
        // Each of these takes only what its own lines print: a limit in mA is no trip time's, nor a voltage's.
        Reset();
        ParseRcd();
        Reset();
        ParsePelv();
    }

private:
    void Reset() { value_.Assign(kUnset, kUnset, EResult::None, kUnset, kUnset); }

    std::optional<UnicodeString> TakeMeasurement(EIDS label) {
        return labels_.TakeLineAndLimit(text_, label, SearchSuffix(label));
    }

    void TakeLimit(UnicodeString& span) {
        if (auto limit = ExtractWordAfterBlank(span, kLimitLabel)) {
            value_.Limit = std::move(*limit);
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

    /// The first measurement and the lines that repeat it, which share its limit unless one prints its own.
    void AppendSeries(EIDS label, UnicodeString first, int repeats) {
        AppendMeasurement(labels_[label], std::move(first));
        for (int i = 0; i < repeats; ++i) {
            const auto span = TakeMeasurement(label);
            if (!span) {
                break;  // The text is as it was, so a search again would find nothing either.
            }
            AppendMeasurement(labels_[label], std::move(*span));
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
            AppendSeries(label, std::move(*span), repeats);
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
            AppendSeries(EIDS::LabelInsulation, std::move(*span), kMaxRepeats);
        }
    }

    void ParseSubstituteLeakage() {
        if (const auto span = TakeMeasurement(EIDS::LabelSubstituteLeakage)) {
            record_.ProtectionClass = span->SubString(kLeakageClassPosition, 1);
            AppendSeries(EIDS::LabelSubstituteLeakage, std::move(*span), 0);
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
            RemoveFirst(RemoveFirst(RemoveFirst(*settings, labels_[EIDS::LabelRcd]), value_.Value), kRcdCurrentUnit));
        Append(kRcdAngle, EResult::None);
        if (const auto span = TakeMeasurement(EIDS::LabelRcd)) {
            AppendMeasurement(kRcdTripTime, std::move(*span));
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

}  // namespace

bool PrintsClass(EIDS label) {
    return label == EIDS::LabelInsulation || label == EIDS::LabelSubstituteLeakage;
}

EResult ResultMark(const UnicodeString& span) {
    switch (LastOfFirstLine(span)) {
        case kPassMark: return EResult::Passed;
        case kFailMark: return EResult::Failed;
        default: return EResult::None;
    }
}

void ParseMeasuredValues(UnicodeString& text, CProtokoll& record, const CLabels& labels) {
    CValueParser(text, record, labels).Parse();
    if (record.ProtectionClass != u"1" && record.ProtectionClass != u"2" && record.ProtectionClass != u"3") {
        record.ProtectionClass = u"0";
    }
}

}  // namespace F6500
