#include "addin/shell/F6500_test_functions.h"

#include "addin/shell/F6500_i18n.h"
#include "addin/transfer/F6500_host_records.h"

namespace F6500 {
namespace {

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

/// The id of the function that has `key` in this field. A new one gets its further columns from `fill`.
template <class Function, class Fill>
std::int64_t EnsureFunction(AW::CRoDatabase& database, int keyField, const UnicodeString& key, Fill fill) {
    GRef<Function> function = Load<Function>(database, keyField, key);
    if (!function) {
        function = &Create(database, Function::kClassId);
        fill(function);
        function->Save();
    }
    return function->Get_FUNC_ID();
}

void InsertWorkStep(AW::CRoDatabase& database, int classId, std::int64_t functionId, const UnicodeString& description) {
    if (functionId != 0) {
        const GRef<XQRO::AwAWS> step = &Create(database, classId);
        step->Set_FUNC_ID(functionId);
        step->Set_WS_DSCR(AnsiString(description));
        step->Save();
    }
}

void WriteMeasuringFunctions(AW::CRoDatabase& database, Ci18nDB& texts) {
    for (const CElecFunction& row : kElecFunctions) {
        const UnicodeString name = texts.GetString(row.Name);
        const UnicodeString description = texts.GetString(row.Description);
        const std::int64_t id =
            EnsureFunction<XQRO::AwCFuncElecSafety>(database, kFunctionNameField, name, [&](auto function) {
                function->Set_FUNC_NAME(AnsiString(name));
                function->Set_DSCR(AnsiString(description));
                function->Set_UNIT(row.Unit);
            });
        if (!database.LoadRecord(HostClass::kElectricalWorkStep, AW::CRoKey(description) << id,
                                 AW::CRoFieldNos(kStepDescriptionField) << kStepFunctionField)) {
            InsertWorkStep(database, HostClass::kElectricalWorkStep, id, description);
        }
    }
}

void WriteVisualTest(AW::CRoDatabase& database, Ci18nDB& texts) {
    const UnicodeString description = texts.GetString(EIDS::DscrVisual);
    const std::int64_t id =
        EnsureFunction<XQRO::AwCFuncVisualTest>(database, kFunctionDescriptionField, description, [&](auto function) {
            function->Set_FUNC_NAME("i F6500 SICHT");
            function->Set_DSCR(AnsiString(description));
            function->Set_QUESTION(AnsiString(texts.GetString(EIDS::QuestionVisual)));
            function->Set_ANSWER(true);
        });
    if (!Load<XQRO::AwCWsVisualTest>(database, kStepDescriptionField, description)) {
        InsertWorkStep(database, HostClass::kVisualWorkStep, id, description);
    }
}

void Register(void (*write)(AW::CRoDatabase&, Ci18nDB&)) {
    AW::CRoDatabase database;
    try {
        Ci18nDB texts;
        Transact(database, [&] { write(database, texts); });
    } catch (const std::exception&) {
        // Imports work without the functions, so the add-in's initialisation goes on.
    }
}

}  // namespace

void RegisterMeasuringFunctions() {
    Register(WriteMeasuringFunctions);
}

void RegisterVisualTest() {
    Register(WriteVisualTest);
}

}  // namespace F6500
