#include "addin/transfer/F6500_report_items.h"

#include <algorithm>
#include <ranges>

#include "addin/base/F6500_i18n.h"
#include "addin/host/F6500_host_records.h"
#include "addin/parser/F6500_text.h"
#include "addin/parser/F6500_types.h"

namespace F6500 {
namespace {

constexpr int kReportItemsList = 13;
constexpr int kItemResultsList = 3;

enum EItemField { kItemFunctionId = 3, kItemName = 4, kItemCaption = 5 };
constexpr std::int64_t kNoFunction = -1;

enum EResultField {
    kResultUnit = 4,
    kResultUpperLimit = 5,
    kResultLowerLimit = 6,
    kResultKind = 7,
    kResultSign = 8,
    kResultPrecision = 9,
    kResultDigits = 10,
    kResultValue = 11,
    kResultVerdict = 14,
};
enum EResultKind { kMeasurement = 0, kCheck = 2 };

enum class ELimit { Upper, Lower };

struct CKindIds {
    EIDS Label;
    EIDS Name;
    EIDS Caption;
    const char16_t* Unit = u"";
    ELimit Limit = ELimit::Upper;
};

// clang-format off
constexpr CKindIds kMeasuredKinds[] = {
    {EIDS::LabelEarth,               EIDS::NameEarth,               EIDS::DscrEarth,               u"Ohm"},
    {EIDS::LabelInsulation,          EIDS::NameInsulation,          EIDS::DscrInsulation,          u"MOhm", ELimit::Lower},
    {EIDS::LabelSubstituteLeakage,   EIDS::NameSubstituteLeakage,   EIDS::DscrSubstituteLeakage,   u"mA"},
    {EIDS::LabelTouchCurrent,        EIDS::NameTouchCurrent,        EIDS::DscrTouchCurrent,        u"mA"},
    {EIDS::LabelPower,               EIDS::NamePower,               EIDS::DscrPower,               u"VA"},
    {EIDS::LabelLoadCurrent,         EIDS::NameLoadCurrent,         EIDS::DscrLoadCurrent,         u"A"},
    {EIDS::LabelDifferentialCurrent, EIDS::NameDifferentialCurrent, EIDS::DscrDifferentialCurrent, u"mA"},
};
// clang-format on

/// A text without a number, or with one that cannot be read whole, leaves the field empty: the host shows no value
/// rather than another one.
void SetNumber(AW::ARoObject& result, int fieldNo, const UnicodeString& text) {
    if (const auto number = TryTextToDouble(text)) {
        result.SetFloat(fieldNo, *number);
    }
}

/// A label that the id files lack names no value: a value without a name, from a line that begins with a blank, would
/// be taken for its test, and a second one would be lost.
bool Names(const UnicodeString& label, const CMesswerte& value) {
    return !label.IsEmpty() && value.Name == label;
}

}  // namespace

CReportItems::CReportItems(AW::CRoDatabase& database) : database_(database) {
    // The values are named by the labels that the parser used; what is stored is in the database's language.
    Ci18n labels;
    Ci18nDB stored;
    const auto read = [&](const CKindIds& ids) {
        return CKind{labels.GetString(ids.Label), stored.GetString(ids.Name), stored.GetString(ids.Caption), ids.Unit,
                     ids.Limit == ELimit::Lower};
    };
    visual_ = {labels.GetString(EIDS::LabelVisual), u"i F6500 Sicht", stored.GetString(EIDS::DscrVisual)};
    function_ = read({EIDS::LabelFunction, EIDS::NameFunction, EIDS::DscrFunction});
    pelv_ = read({EIDS::LabelPelv, EIDS::NamePelv, EIDS::DscrPelv, u"V"});
    rcd_ = read({EIDS::LabelRcd, EIDS::NameRcd, EIDS::DscrRcd, u"ms"});
    std::ranges::transform(kMeasuredKinds, std::back_inserter(measured_), read);
}

void CReportItems::Write(const CProtokoll& record, AW::ARoObject& report) {
    report_ = &report;
    items_ = nullptr;
    WriteVisualTest(record);
    WriteFunctionTest(record);
    WriteMeasuredValues(record);
    WriteVoltageLimits(record);
}

void CReportItems::WriteVisualTest(const CProtokoll& record) {
    const auto backwards = std::views::reverse(record.Values);
    const auto isVisual = [&](const CMesswerte& value) { return Names(visual_.Label, value); };
    if (const auto last = std::ranges::find_if(backwards, isVisual); last != backwards.end()) {
        AddCheck(visual_, last->Result == EResult::Passed ? EResult::Passed : EResult::Failed);
    }
}

void CReportItems::WriteFunctionTest(const CProtokoll& record) {
    for (const CMesswerte& value : record.Values) {
        if (Names(function_.Label, value)) {
            AddCheck(function_, value.Result);
        }
    }
}

void CReportItems::WriteMeasuredValues(const CProtokoll& record) {
    UnicodeString rcdCurrent = u"?";
    UnicodeString rcdAngle = u"?";
    for (const CMesswerte& value : record.Values) {
        const UnicodeString& name = value.Name;
        const auto named = [&](const CKind& kind) { return Names(kind.Label, value); };
        if (const auto kind = std::ranges::find_if(measured_, named); kind != measured_.end()) {
            AddMeasurement(*kind, value);
        } else if (name == kRcdCurrent) {
            rcdCurrent = value.Value;
        } else if (name == kRcdAngle) {
            rcdAngle = value.Value;
        } else if (name == kRcdTripTime) {
            CKind rcd = rcd_;
            rcd.Caption = ReplaceFirst(ReplaceFirst(rcd.Caption, u"XXX", rcdCurrent), u"YYY", rcdAngle);
            AddMeasurement(rcd, value);
        } else if (!Names(visual_.Label, value) && !Names(function_.Label, value) && !Names(pelv_.Label, value)) {
            // The report must show why it failed, even by a test that we do not know.
            AddCheck({name, name, name}, value.Result);
        }
    }
}

void CReportItems::WriteVoltageLimits(const CProtokoll& record) {
    for (const CMesswerte& value : record.Values) {
        if (Names(pelv_.Label, value)) {
            AW::ARoObject& result = AddItem(pelv_, value.Result);
            result.SetString(kResultUnit, pelv_.Unit);
            SetNumber(result, kResultUpperLimit, value.Limit);
        }
    }
}

void CReportItems::AddCheck(const CKind& kind, EResult result) {
    AW::ARoObject& check = AddItem(kind, result);
    check.SetInteger(kResultKind, kCheck);
    check.SetFloat(kResultUpperLimit, 1);
    check.SetFloat(kResultValue, result == EResult::Passed ? 1 : 0);
}

void CReportItems::AddMeasurement(const CKind& kind, const CMesswerte& value) {
    AW::ARoObject& result = AddItem(kind, value.Result);
    result.SetInteger(kResultKind, kMeasurement);
    // An unreadable value is shown as a text without a number is; its verdict stays the tester's mark.
    const CShownNumber shown = TryTextToDouble(value.Value) ? ReadShownNumber(value.Value) : CShownNumber{};
    result.SetString(kResultSign, UnicodeString(shown.Sign));
    result.SetInteger(kResultPrecision, shown.Precision);
    result.SetInteger(kResultDigits, shown.Digits);
    result.SetString(kResultUnit, kind.Unit);
    SetNumber(result, kResultValue, value.Value);
    SetNumber(result, kind.HasLowerLimit ? kResultLowerLimit : kResultUpperLimit, value.Limit);
}

AW::ARoObject& CReportItems::AddItem(const CKind& kind, EResult result) {
    AW::ARoObject& item = Create(database_, HostClass::kTestReportItem);
    if (!items_) {
        items_ = GRef<AW::CRoRecord>(report_)->GetObject(kReportItemsList);
    }
    items_->AddItem(&item);
    if (!kind.Name.IsEmpty()) {
        item.SetString(kItemName, kind.Name);
    }
    item.SetString(kItemCaption, kind.Caption);
    item.SetInt64(kItemFunctionId, kNoFunction);
    AW::ARoObject& itemResult = Create(database_, HostClass::kTestResult);
    GRef<AW::CRoContainer>(GRef<AW::CRoRecord>(&item)->GetObject(kItemResultsList))->AddItem(&itemResult);
    itemResult.SetInteger(kResultVerdict, static_cast<std::int32_t>(result));
    return itemResult;
}

}  // namespace F6500
