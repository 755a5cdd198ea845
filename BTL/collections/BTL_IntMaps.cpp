#include "BTL/collections/BTL_IntMaps.h"

#include "BTL/collections/BTL_STR_StringList.h"
#include "BTL/core/UTL_SV_IntVector.h"

namespace BTL {

UnicodeString CIntToStrMap::GetDelimitedValues(const UnicodeString& delimiter) const {
    CStringList texts;
    for (const auto& [key, text] : *this) {
        texts.Add(text);
    }
    return texts.GetDelimitedText(delimiter);
}

void CIntToVarMap::Add(const UTL::CIntVector& keys, const Variant& value) {
    for (const int key : keys) {
        insert_or_assign(key, value);
    }
}

}  // namespace BTL
