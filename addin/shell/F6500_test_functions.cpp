// The test functions that the add-in keeps in the host's database.

#include "addin/base/F6500_i18n.h"
#include "addin/host/F6500_host_records.h"
#include "addin/shell/F6500_addin.h"

namespace F6500 {
namespace {

// The same numbers stand for different columns: field 1 is the name in a function's record, but
// the function's id in a work step's.
constexpr int kFunctionNameField = 1;
constexpr int kFunctionDescriptionField = 2;
constexpr int kStepFunctionField = 1;
constexpr int kStepDescriptionField = 2;

struct CElecFunction {
    EIDS Name;
    EIDS Description;
    const char* Unit;  ///< The host shows "\W" as an omega.
};

// clang-format off
constexpr CElecFunction kElecFunctions[] = {
    {EIDS::NameEarth,               EIDS::DscrEarth,               "\\W"},
    {EIDS::NameInsulation,          EIDS::DscrInsulation,          "M\\W"},
    {EIDS::NameSubstituteLeakage,   EIDS::DscrSubstituteLeakage,   "mA"},
    {EIDS::NameTouchCurrent,        EIDS::DscrTouchCurrent,        "mA"},
    {EIDS::NamePower,               EIDS::DscrPower,               "VA"},
    {EIDS::NameLoadCurrent,         EIDS::DscrLoadCurrent,         "A"},
    {EIDS::NameDifferentialCurrent, EIDS::DscrDifferentialCurrent, "mA"},
    {EIDS::NamePelv,                EIDS::DscrPelv,                "V"},
    {EIDS::NameFunction,            EIDS::DscrFunction,            ""},
};
// clang-format on

struct CVisualTest {
    UnicodeString Name;
    UnicodeString Description;
    UnicodeString Question;
    bool Answer = true;  ///< The answer that passes.
};

CVisualTest MakeVisualTest(const UnicodeString& name, const UnicodeString& description, bool answer,
                           const UnicodeString& question) {
    // The struct holds the question before the answer, the reverse of the parameters, so the order
    // here must follow the struct.
    return {name, description, question, answer};
}

/// The id of the function that has `key` in this field. A new one gets its columns from `fill`. 0 when the host makes
/// no record.
template <class Function, class Fill>
std::int64_t EnsureFunction(AW::CRoDatabase& database, int keyField, const UnicodeString& key, Fill fill) {
    // The key is a text, not a fixed id. If the text in the id file or the database's language
    // changes, the old record is no longer found and a second function is created beside it.
    GRef<Function> function = Load<Function>(database, keyField, key);
    if (!function) {
        function = database.CreateRecord(Function::kClassId);
        if (!function) {
            return 0;
        }
        fill(function);
        function->Save();
    }
    return function->Get_FUNC_ID();
}

void InsertWorkStep(AW::CRoDatabase& database, int classId, std::int64_t functionId, const UnicodeString& description) {
    // An id of 0 means that EnsureFunction got no record. No step is created then, as it would
    // belong to no function.
    if (const GRef<XQRO::AwAWS> step = functionId != 0 ? database.CreateRecord(classId) : nullptr) {
        step->Set_FUNC_ID(functionId);
        step->Set_WS_DSCR(AnsiString(description));
        step->Save();
    }
}

void WriteMeasuringFunctions(AW::CRoDatabase& database, Ci18nDB& texts) {
    // The function comes before its step in each round, because the step stores the function's id.
    // Where both are found, the round writes nothing.
    for (const CElecFunction& row : kElecFunctions) {
        const UnicodeString name = texts.GetString(row.Name);
        const UnicodeString description = texts.GetString(row.Description);
        const std::int64_t id =
            EnsureFunction<XQRO::AwCFuncElecSafety>(database, kFunctionNameField, name, [&](auto function) {
                function->Set_FUNC_NAME(AnsiString(name));
                function->Set_DSCR(AnsiString(description));
                function->Set_UNIT(row.Unit);
            });
        // The key's values and the field numbers must stand in the same order: description, then
        // function id. Both have to match, so a step with this description under another function
        // does not count as present.
        if (!database.LoadRecord(HostClass::kElectricalWorkStep, AW::CRoKey(description) << id,
                                 AW::CRoFieldNos(kStepDescriptionField) << kStepFunctionField)) {
            InsertWorkStep(database, HostClass::kElectricalWorkStep, id, description);
        }
    }
}

void WriteVisualTest(AW::CRoDatabase& database, Ci18nDB& texts) {
    const CVisualTest test = MakeVisualTest(u"i F6500 SICHT", texts.GetString(EIDS::DscrVisual), true,
                                            texts.GetString(EIDS::QuestionVisual));
    // The visual test is looked up by its description, unlike the measuring functions, which go by
    // name. A changed name in the host therefore leads to no second record, but a changed
    // description does.
    const std::int64_t id = EnsureFunction<XQRO::AwCFuncVisualTest>(
        database, kFunctionDescriptionField, test.Description, [&](auto function) {
            function->Set_FUNC_NAME(AnsiString(test.Name));
            function->Set_DSCR(AnsiString(test.Description));
            function->Set_QUESTION(AnsiString(test.Question));
            function->Set_ANSWER(test.Answer);
        });
    // The description alone decides here: a visual step with this text counts as present,
    // whichever function it names.
    if (!Load<XQRO::AwCWsVisualTest>(database, kStepDescriptionField, test.Description)) {
        InsertWorkStep(database, HostClass::kVisualWorkStep, id, test.Description);
    }
}

void Register(void (*write)(AW::CRoDatabase&, Ci18nDB&)) {
    AW::CRoDatabase database;
    try {
        // The texts are opened inside the try but before the transaction, so a failure to get them
        // is swallowed too, with nothing begun.
        Ci18nDB texts;
        Transact(database, [&] { write(database, texts); });
    } catch (...) {
        // Imports work without the functions, so the add-in's initialisation goes on.
    }
}

}  // namespace

// Has its own database object and transaction, apart from RegisterVisualTest, so a failure in one
// leaves the other's records in place.
void CAddIn::RegisterMeasuringFunctions() {
    Register(WriteMeasuringFunctions);
}

void CAddIn::RegisterVisualTest() {
    Register(WriteVisualTest);
}

}  // namespace F6500
