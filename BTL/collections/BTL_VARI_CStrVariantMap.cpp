#include "BTL/collections/BTL_VARI_CStrVariantMap.h"

#include "BTL/core/BTL_VARI_Utilities.h"
#include "platform/rtl/Lists.h"

namespace BTL {

int CStrVariantMap::FindInt(const UnicodeString& name, int def) const {
    return ToIntDef(FindDef(name, def), def);
}

std::int64_t CStrVariantMap::FindInt64(const UnicodeString& name, std::int64_t def) const {
    return ToInt64Def(FindDef(name, def), def);
}

int CStrVariantMap::FindPropertyInt(const UnicodeString& name, int def) const {
    return ToPropertyIntDef(FindDef(name, def), def);
}

void CStrVariantMap::AddInfoTextTo(TStrings* lines) const {
    for (const auto& [name, value] : *this) {
        lines->Add(name + u" = " + VarToStrDef(value, u""));
    }
}

UnicodeString CStrVariantMap::getDebugText() const {
    UnicodeString text;
    for (const auto& [name, value] : *this) {
        text += u"[" + name + u"]='" + VarToVStr(value) + u";";
    }
    return text;
}

}  // namespace BTL
