#include "BTL/text/BTL_STR_LoadSPrintf.h"

#include "platform/win/Module.h"

namespace BTL {

AnsiString LoadSPrintfA(int id, ...) {
    std::va_list arguments;
    va_start(arguments, id);
    AnsiString text = FormatStringV(AnsiString(LoadStr(id)).c_str(), arguments);
    va_end(arguments);
    return text;
}

UnicodeString LoadSPrintf(int id, ...) {
    std::va_list arguments;
    va_start(arguments, id);
    UnicodeString text = FormatStringV(LoadStr(id).c_str(), arguments);
    va_end(arguments);
    return text;
}

}  // namespace BTL
