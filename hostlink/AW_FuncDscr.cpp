#include "hostlink/AW_FuncDscr.h"

namespace AW {

CFuncElecSafetyDscr::CFuncElecSafetyDscr(const UnicodeString& name, const UnicodeString& caption,
                                         const UnicodeString& unit, std::int32_t number1, std::int32_t number2) {
    Name = name;
    Caption = caption;
    Unit = unit;
    Number1 = number1;
    Number2 = number2;
}

void CFuncElecSafetyDscr::AddFuncItem(const CFuncItem& item) {
    FuncItems.AddCopy(item);
}

CFuncDscrTransferBuf::CFuncDscrTransferBuf(const CFuncDscrBlock& description) {
    Name = description.Name;
    Caption = description.Caption;
    FuncItemCount = description.FuncItems.getCount();
    FuncItems = description.FuncItems.begin();
    ParamItemCount = description.ParamItems.getCount();
    ParamItems = description.ParamItems.begin();
}

}  // namespace AW
