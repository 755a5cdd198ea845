#include "addin_base/AWU_Origin.h"

#include "addin_base/AWU_AddIn.h"
#include "platform/win/Module.h"

namespace AWU {

std::vector<AnsiString> GetOriginLines(const AnsiString& hostLabel) {
    if (!gAddIn) {
        return {AnsiString(u"\tApplication:\t" + GetModuleFileName(nullptr))};
    }
    return {hostLabel + AnsiString(gAddIn->GetAppTitle() + u" / v" + gAddIn->GetAppVersionNo()),
            AnsiString(u"\tCustomer:\tAP: " + gAddIn->GetEmployeeNo()),
            AnsiString(u"\tAddIn:\t\t" + gAddIn->GetAddInShortName() + u" / v" + gAddIn->GetFileVersion())};
}

}  // namespace AWU
