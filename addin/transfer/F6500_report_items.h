#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "addin/parser/F6500_record.h"
#include "hostlink/AW_RO_Record.h"
#include "hostlink/records/XQRO_Ref.h"

namespace AW {
class ARoObject;
class CRoDatabase;
}  // namespace AW

namespace F6500 {

/// One item of a report and its result, field by field as texts; a field that is not set is missing. Enough to tell
/// whether a stored report holds the items that a record would give it.
struct CItemFields {
    std::map<std::int32_t, UnicodeString> Item;
    std::map<std::int32_t, UnicodeString> Result;
    bool operator==(const CItemFields&) const = default;
};

/// Turns a record's checks and measurements into the items of a report. It reads its texts once, so keep it for a run.
class CReportItems {
public:
    explicit CReportItems(AW::CRoDatabase& database);

    /// Adds the items to the report, which saves them with itself. Host errors pass on.
    void Write(const CProtokoll& record, AW::ARoObject& report);
    /// The items that `Write` would add for the record, in its order.
    std::vector<CItemFields> Describe(const CProtokoll& record);
    /// The items of a stored report, as `Describe` gives them. Host errors pass on.
    static std::vector<CItemFields> Read(AW::ARoObject& report);

private:
    /// Where an item's fields go: into the host's record, or into its description.
    class CFields {
    public:
        CFields(AW::ARoObject* object, std::map<std::int32_t, UnicodeString>* described)
            : object_(object), described_(described) {}
        void SetString(std::int32_t fieldNo, const UnicodeString& text);
        void SetInteger(std::int32_t fieldNo, std::int64_t value);
        void SetFloat(std::int32_t fieldNo, double value);

    private:
        AW::ARoObject* object_;
        std::map<std::int32_t, UnicodeString>* described_;
    };

    /// What the items of one kind of test share.
    struct CKind {
        UnicodeString Label;
        UnicodeString Name;
        UnicodeString Caption;
        const char16_t* Unit = u"";
        bool HasLowerLimit = false;
    };

    void WriteVisualTest(const CProtokoll& record);
    void WriteFunctionTest(const CProtokoll& record);
    void WriteMeasuredValues(const CProtokoll& record);
    void WriteVoltageLimits(const CProtokoll& record);

    void Add(const CProtokoll& record);
    void AddCheck(const CKind& kind, EResult result);
    void AddMeasurement(const CKind& kind, const CMesswerte& value);
    /// Returns the item's one result.
    CFields AddItem(const CKind& kind, EResult result);

    AW::CRoDatabase& database_;
    AW::ARoObject* report_ = nullptr;
    /// Set while `Describe` runs: the items go here instead of into a report.
    std::vector<CItemFields>* described_ = nullptr;
    /// The report's list of items, asked for at its first item and kept for the others.
    XQRO::GRef<AW::CRoContainer> items_;
    CKind visual_;
    CKind function_;
    CKind pelv_;
    CKind rcd_;
    std::vector<CKind> measured_;
};

}  // namespace F6500
