#include "BTL/core/UTL_CVariants.h"

#include "BTL/streams/BTL_STRM_AStream.h"
#include "platform/rtl/SysUtils.h"

namespace UTL {

void CVariants::AddItems(const Variant& values) {
    for (const Variant& value : VarIsArray(values) ? VarArrayElements(values) : std::vector{values}) {
        emplace_back(value);
    }
}

Variant CVariants::ToVariant() const {
    Variant array = VarArrayCreate({{0, GetCount() - 1}}, varVariant);
    for (int index = 0; const CVariant& value : *this) {
        array.PutElement(value.ToVariant(), index++);
    }
    return array;
}

UnicodeString CVariants::get_DebugInfo() const {
    UnicodeString text = u"[" + IntToStr(GetCount()) + u"]";
    for (const CVariant& value : *this) {
        text += u"; " + value.ToStringDef(u"?");
    }
    return text;
}

void CVariants::WriteTo(BTL::COutStream& stream) const {
    stream << "[";
    for (const CVariant& value : *this) {
        if (&value != &front()) {
            stream << ",";
        }
        value.WriteTo(stream);
    }
    stream << "]";
}

}  // namespace UTL
