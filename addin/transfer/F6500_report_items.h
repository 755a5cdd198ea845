#pragma once

#include <vector>

#include "addin/parser/F6500_record.h"
#include "hostlink/AW_RO_Record.h"
#include "hostlink/records/XQRO_Ref.h"

namespace AW {
class ARoObject;
class CRoDatabase;
}  // namespace AW

namespace F6500 {

/// Turns a record's checks and measurements into the items of a report. It reads its texts once, so keep it for a run.
class CReportItems {
public:
    explicit CReportItems(AW::CRoDatabase& database);

    /// Adds the items to the report, which saves them with itself. Host errors pass on.
    void Write(const CProtokoll& record, AW::ARoObject& report);

private:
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

    void AddCheck(const CKind& kind, EResult result);
    void AddMeasurement(const CKind& kind, const CMesswerte& value);
    /// Returns the item's one result.
    AW::ARoObject& AddItem(const CKind& kind, EResult result);

    AW::CRoDatabase& database_;
    AW::ARoObject* report_ = nullptr;
    /// The report's list of items, asked for at its first item and kept for the others.
    XQRO::GRef<AW::CRoContainer> items_;
    CKind visual_;
    CKind function_;
    CKind pelv_;
    CKind rcd_;
    std::vector<CKind> measured_;
};

}  // namespace F6500
