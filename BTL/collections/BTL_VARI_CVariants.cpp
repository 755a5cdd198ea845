#include "BTL/collections/BTL_VARI_CVariants.h"

#include <algorithm>

#include "BTL/core/BTL_VARI_Utilities.h"
#include "BTL/core/UTL_CVariants.h"
#include "platform/rtl/Lists.h"

namespace BTL {

CVariants& CVariants::operator=(const UTL::CVariants& values) {
    Assign(values);
    return *this;
}

void CVariants::Assign(const UTL::CVariants& values) {
    clear();
    reserve(values.size());
    for (const UTL::CVariant& value : values) {
        push_back(value.ToVariant());
    }
}

void CVariants::AssignArray(const Variant& value) {
    vector::operator=(VarIsArray(value) ? VarArrayElements(value) : vector{value});
}

void CVariants::AddVariantsTo(UTL::CVariants& values) const {
    for (const Variant& value : *this) {
        values << value;
    }
}

void CVariants::GetVariants(UTL::CVariants& values) const {
    values.clear();
    AddVariantsTo(values);
}

bool CVariants::operator==(const CVariants& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

bool CVariants::operator<(const CVariants& other) const {
    return std::lexicographical_compare(begin(), end(), other.begin(), other.end());
}

UnicodeString CVariants::getCommaText() const {
    TStringList items;
    for (const Variant& value : *this) {
        items.Add(VarToStrDef(value, u""));
    }
    return items.getCommaText();
}

void CVariants::setCommaText(const UnicodeString& text) {
    TStringList items;
    items.setCommaText(text);
    clear();
    for (const UnicodeString& item : items.ToStringArray()) {
        push_back(StringToBestVariant(item));
    }
}

UnicodeString CVariants::_getDebugInfo() const {
    UnicodeString text;
    for (const Variant& value : *this) {
        if (!text.IsEmpty()) {
            text += u';';
        }
        text += ::VarToStr(value);
    }
    return text;
}

}  // namespace BTL
