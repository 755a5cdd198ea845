/*
 * Builds the items of a report from the values of a test record, and reads the items of a stored
 * report back into comparable texts. `Write` and `Describe` both run `Add`, whose passes over the
 * record end in `AddItem`. Whether `described_` is set decides there, once per item, if the fields
 * go to host records or to maps of texts; the passes themselves do not know. `Read` fills the same
 * maps from the host, so its outcome can be compared with that of `Describe`. The object keeps the
 * current target between calls and therefore serves one call at a time.
 */
#include "addin/transfer/F6500_report_items.h"

#include <algorithm>
#include <cstdio>
#include <ranges>
#include <span>
#include <utility>

#include "addin/base/F6500_i18n.h"
#include "addin/host/F6500_host_records.h"
#include "addin/parser/F6500_text.h"
#include "addin/parser/F6500_types.h"
#include "platform/rtl/SysUtils.h"

namespace F6500 {
namespace {

constexpr int kReportItemsList = 13;
constexpr int kItemResultsList = 3;

// Field numbers count per record type: 4 is an item's name here but a result's unit below. That is
// why items and results are described in separate maps.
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
// `AddCheck` and `AddMeasurement` set the kind; items from `WriteVoltageLimits` carry none.
enum EResultKind { kMeasurement = 0, kCheck = 2 };

enum class ELimit { Upper, Lower };

// Holds ids instead of texts so that the table below can be constant; the constructor looks the
// texts up.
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

/// How a field of an item or a result is told in `CItemFields`.
enum class EFieldKind { Text, Integer, Float };
struct CFieldKind {
    std::int32_t FieldNo;
    EFieldKind Kind;
};
// These two lists must name every field that the setters write. A field written but not listed
// would appear in `Describe` and be missing from `Read`, so an unchanged report would compare as
// different.
constexpr CFieldKind kItemFields[] = {
    {kItemFunctionId, EFieldKind::Integer}, {kItemName, EFieldKind::Text}, {kItemCaption, EFieldKind::Text}};
constexpr CFieldKind kResultFields[] = {
    {kResultUnit, EFieldKind::Text},        {kResultUpperLimit, EFieldKind::Float},
    {kResultLowerLimit, EFieldKind::Float}, {kResultKind, EFieldKind::Integer},
    {kResultSign, EFieldKind::Text},        {kResultPrecision, EFieldKind::Integer},
    {kResultDigits, EFieldKind::Integer},   {kResultValue, EFieldKind::Float},
    {kResultVerdict, EFieldKind::Integer},
};

/// Every digit, so that two numbers are told as one text only where they are one.
UnicodeString FloatText(double value) {
    // The longest output is 24 characters (sign, 17 digits, point, exponent such as e-308) and the
    // terminator, so 32 suffice. 0.1 becomes 0.10000000000000001.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return UnicodeString(AnsiString(text));
}

/// An empty text and a missing one show the same, and the host may keep either.
void DescribeField(std::map<std::int32_t, UnicodeString>& described, std::int32_t fieldNo, UnicodeString text) {
    if (!text.IsEmpty()) {
        described[fieldNo] = std::move(text);
    }
}

std::map<std::int32_t, UnicodeString> ReadFields(AW::ARoObject& object, std::span<const CFieldKind> fields) {
    std::map<std::int32_t, UnicodeString> described;
    for (const CFieldKind& field : fields) {
        // A null field is left out, just as a field that was never set is missing from a
        // description.
        if (object.IsNull(field.FieldNo)) {
            continue;
        }
        switch (field.Kind) {
            case EFieldKind::Text: DescribeField(described, field.FieldNo, object.GetString(field.FieldNo)); break;
            case EFieldKind::Integer: described[field.FieldNo] = IntToStr(object.GetInt64(field.FieldNo)); break;
            case EFieldKind::Float:
                described[field.FieldNo] = FloatText(object.GetVariant(field.FieldNo).toDouble());
                break;
        }
    }
    return described;
}

}  // namespace

void CReportItems::CFields::SetString(std::int32_t fieldNo, const UnicodeString& text) {
    // Exactly one of the two pointers is set, so the other branch uses `described_` without a
    // check. `AddItem` keeps to this.
    if (object_) {
        object_->SetString(fieldNo, text);
    } else {
        DescribeField(*described_, fieldNo, text);
    }
}

void CReportItems::CFields::SetInteger(std::int32_t fieldNo, std::int64_t value) {
    if (object_) {
        // The host gets 32 bits while the description prints all 64, so both agree only for values
        // within the 32-bit range.
        object_->SetInteger(fieldNo, static_cast<std::int32_t>(value));
    } else {
        (*described_)[fieldNo] = IntToStr(value);
    }
}

void CReportItems::CFields::SetFloat(std::int32_t fieldNo, double value) {
    if (object_) {
        object_->SetFloat(fieldNo, value);
    } else {
        (*described_)[fieldNo] = FloatText(value);
    }
}

namespace {

/// A text without a number, or with one that cannot be read whole, leaves the field empty: the host shows no value
/// rather than another one.
template <class Fields>
void SetNumber(Fields& result, int fieldNo, const UnicodeString& text) {
    // `Fields` is a template parameter because `CReportItems::CFields` is private and cannot be
    // named by a free function.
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
    // The name is a fixed text, not one looked up by id, so this kind cannot go through `read`.
    visual_ = {labels.GetString(EIDS::LabelVisual), u"i F6500 Sicht", stored.GetString(EIDS::DscrVisual)};
    function_ = read({EIDS::LabelFunction, EIDS::NameFunction, EIDS::DscrFunction});
    pelv_ = read({EIDS::LabelPelv, EIDS::NamePelv, EIDS::DscrPelv, u"V"});
    rcd_ = read({EIDS::LabelRcd, EIDS::NameRcd, EIDS::DscrRcd, u"ms"});
    // The table's order is kept, and the search in `WriteMeasuredValues` takes the first kind
    // whose label matches.
    std::ranges::transform(kMeasuredKinds, std::back_inserter(measured_), read);
}

void CReportItems::Write(const CProtokoll& record, AW::ARoObject& report) {
    report_ = &report;
    // The list still belongs to the report of the previous call. Without this reset, the new items
    // would be added to that one.
    items_ = nullptr;
    Add(record);
}

std::vector<CItemFields> CReportItems::Describe(const CProtokoll& record) {
    std::vector<CItemFields> described;
    // Points at a local vector, so it must be cleared on both ways out. Otherwise the next `Write`
    // would put its items into a vector that no longer exists.
    described_ = &described;
    try {
        Add(record);
    } catch (...) {
        described_ = nullptr;
        throw;
    }
    described_ = nullptr;
    return described;
}

std::vector<CItemFields> CReportItems::Read(AW::ARoObject& report) {
    std::vector<CItemFields> described;
    const GRef<AW::CRoContainer> items = GRef<AW::CRoRecord>(&report)->GetObject(kReportItemsList);
    const int count = items ? items->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        AW::ARoObject* item = items->GetItem(i);
        // Added before anything is read, so that even an item without readable fields counts in
        // the comparison. The reference holds only until the next item is added.
        CItemFields& fields = described.emplace_back();
        fields.Item = ReadFields(*item, kItemFields);
        const GRef<AW::CRoContainer> results = GRef<AW::CRoRecord>(item)->GetObject(kItemResultsList);
        // `AddItem` gives an item one result, so only the first is read; without any, the map
        // stays empty.
        if (results && results->GetCount() > 0) {
            fields.Result = ReadFields(*results->GetItem(0), kResultFields);
        }
    }
    return described;
}

// The order of these passes is the order of the items. Descriptions are compared position by
// position, so changing it makes reports that are already stored differ from their own records.
void CReportItems::Add(const CProtokoll& record) {
    WriteVisualTest(record);
    WriteFunctionTest(record);
    WriteMeasuredValues(record);
    WriteVoltageLimits(record);
}

// Several visual checks give one item, and the last one counts: Failed followed by Passed yields
// Passed. Every result other than Passed is stored as Failed. A record without such a check gets
// no item.
void CReportItems::WriteVisualTest(const CProtokoll& record) {
    const auto backwards = std::views::reverse(record.Values);
    const auto isVisual = [&](const CMesswerte& value) { return Names(visual_.Label, value); };
    if (const auto last = std::ranges::find_if(backwards, isVisual); last != backwards.end()) {
        AddCheck(visual_, last->Result == EResult::Passed ? EResult::Passed : EResult::Failed);
    }
}

// Unlike the visual check, each function test gets its own item and keeps its result unchanged.
void CReportItems::WriteFunctionTest(const CProtokoll& record) {
    for (const CMesswerte& value : record.Values) {
        if (Names(function_.Label, value)) {
            AddCheck(function_, value.Result);
        }
    }
}

// Walks the values in record order. Current and angle give no items of their own; they are
// remembered for the trip times that follow and stay in force until replaced. A trip time that
// comes before them shows "?" in its caption. Values that the other passes handle are skipped, as
// they would otherwise appear twice.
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
            // A copy, because `rcd_` must keep its placeholders for the next trip time. With
            // current 30 and angle 180, XXX becomes 30 and YYY becomes 180.
            CKind rcd = rcd_;
            rcd.Caption = ReplaceFirst(ReplaceFirst(rcd.Caption, u"XXX", rcdCurrent), u"YYY", rcdAngle);
            AddMeasurement(rcd, value);
        } else if (!Names(visual_.Label, value) && !Names(function_.Label, value) && !Names(pelv_.Label, value)) {
            // The report must show why it failed, even by a test that we do not know.
            AddCheck({name, name, name}, value.Result);
        }
    }
}

// Stores the limit and the verdict but no measured value. A limit of 50 gives the unit V and an
// upper limit of 50.
void CReportItems::WriteVoltageLimits(const CProtokoll& record) {
    for (const CMesswerte& value : record.Values) {
        if (Names(pelv_.Label, value)) {
            CFields result = AddItem(pelv_, value.Result);
            result.SetString(kResultUnit, pelv_.Unit);
            SetNumber(result, kResultUpperLimit, value.Limit);
        }
    }
}

// Expresses a check as a number: 1 for Passed and 0 for anything else, against an upper limit of
// 1. The verdict set by `AddItem` still tells the other results apart.
void CReportItems::AddCheck(const CKind& kind, EResult result) {
    CFields check = AddItem(kind, result);
    check.SetInteger(kResultKind, kCheck);
    check.SetFloat(kResultUpperLimit, 1);
    check.SetFloat(kResultValue, result == EResult::Passed ? 1 : 0);
}

void CReportItems::AddMeasurement(const CKind& kind, const CMesswerte& value) {
    CFields result = AddItem(kind, value.Result);
    result.SetInteger(kResultKind, kMeasurement);
    // An unreadable value is shown as a text without a number is; its verdict stays the tester's mark.
    const CShownNumber shown = TryTextToDouble(value.Value) ? ReadShownNumber(value.Value) : CShownNumber{};
    result.SetString(kResultSign, UnicodeString(shown.Sign));
    result.SetInteger(kResultPrecision, shown.Precision);
    result.SetInteger(kResultDigits, shown.Digits);
    result.SetString(kResultUnit, kind.Unit);
    SetNumber(result, kResultValue, value.Value);
    // Only one side is filled: for insulation the limit goes to field 6, for earth to field 5. The
    // other field stays unset.
    SetNumber(result, kind.HasLowerLimit ? kResultLowerLimit : kResultUpperLimit, value.Limit);
}

// Both branches must set the same fields, or a report would differ from its own description. In
// the describing case the returned object points into the last element of `described_`, so the
// caller has to finish it before adding another item.
CReportItems::CFields CReportItems::AddItem(const CKind& kind, EResult result) {
    if (described_) {
        CItemFields& fields = described_->emplace_back();
        CFields item(nullptr, &fields.Item);
        if (!kind.Name.IsEmpty()) {
            item.SetString(kItemName, kind.Name);
        }
        item.SetString(kItemCaption, kind.Caption);
        item.SetInteger(kItemFunctionId, kNoFunction);
        CFields itemResult(nullptr, &fields.Result);
        itemResult.SetInteger(kResultVerdict, static_cast<std::int32_t>(result));
        return itemResult;
    }
    AW::ARoObject& item = Create(database_, HostClass::kTestReportItem);
    // Fetched here and not in `Write`, so a record that yields no items never asks the host for
    // the list.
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
    return CFields(&itemResult, nullptr);
}

}  // namespace F6500
