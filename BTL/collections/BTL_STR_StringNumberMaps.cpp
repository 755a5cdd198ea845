#include "BTL/collections/BTL_STR_StringNumberMaps.h"

#include "BTL/core/UTL_SV_Int64Vector.h"
#include "platform/rtl/Lists.h"

namespace BTL {

void CStringKeyMap::AddKeysTo(TStrings* lines) const {
    for (const auto& [text, value] : values_) {
        lines->Add(text);
    }
}

void CStringKeyMap::GetKeys(TStrings* lines) const {
    lines->Clear();
    AddKeysTo(lines);
}

void CStringKeyMap::AddValuesTo(UTL::CInt64Vector& values) const {
    for (const auto& [text, value] : values_) {
        values.Add(value);
    }
}

}  // namespace BTL
