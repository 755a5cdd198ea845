/*
 * Offers the rows of the function table to the host, and on detection gives it a tester object
 * that shares the current driver.
 */
#include "addin/tester/F6500_m_safetytester.h"

#include "addin/base/F6500_i18n.h"
#include "addin/tester/F6500_driver.h"
#include "addin/tester/F6500_functions.h"
#include "addin/tester/F6500_safetytester.h"
#include "addin_base/AWU_AddIn.h"
#include "hostlink/AW_FuncDscr.h"
#include "hostlink/AW_RegisteredClasses.h"

namespace F6500 {
namespace {

AW::GMetaModule<CModule> gMetaModule;

}  // namespace

void CModule::AddFunctions() {
    Ci18nDB texts;
    for (const CMeasuringFunction& function : GetMeasuringFunctions()) {
        AW::CFuncElecSafetyDscr2 description(
            function.name, texts.GetString(function.description) + function.descriptionSuffix, function.unit, 0);
        // A row for a single value has no items, so nothing is added for it. The order of the
        // items is the order in which Measure returns the results.
        for (const CFunctionItem& item : function.items) {
            description.AddFuncItem({item.kind, texts.GetString(item.caption), item.unit});
        }
        AddFunction2(description);
    }
}

void CModule::ExecuteOptionsDialog() {
    AWU::gAddIn->ExecuteOptionsDialog();
}

bool CModule::DetectTester(AW::ADetectionHandler& handler) {
    try {
        std::shared_ptr<CDriver> driver = GetDriver();
        if (!driver) {
            driver = CDriver::Acquire();
            // After a failure the local pointer lets go of the new driver, which ends with its
            // port and log unless someone else acquired it meanwhile.
            if (!driver->Identify(handler)) {
                return false;
            }
        }
        handler.ReportDevice(new CSafetyTester(this, std::move(driver)));
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace F6500
