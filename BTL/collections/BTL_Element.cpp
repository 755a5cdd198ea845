#include "BTL/collections/BTL_Element.h"

#include "BTL/core/UTL_Assert.h"

namespace BTL {
namespace {

constexpr char kUnit[] = "BTL_Element";
enum CheckLine { kIndexLine = 104, kEmptyNameLine = 143, kNameTakenLine = 144, kNullElementLine = 145 };

}  // namespace

AElement* CElementVector::operator[](int index) const {
    return UTL::Verify(index >= 0 && index < GetCount(), kUnit, kIndexLine) ? elements_[index].get() : nullptr;
}

void CElementMap::AddElement(const UnicodeString& name, std::unique_ptr<AElement> element) {
    UTL::Verify(!name.IsEmpty(), kUnit, kEmptyNameLine);
    UTL::Verify(!byName_.contains(name), kUnit, kNameTakenLine);
    UTL::Verify(element != nullptr, kUnit, kNullElementLine);
    AElement* added = element.get();
    owned_.AddElement(std::move(element));
    byName_[name] = added;
}

AElement* CElementMap::operator[](const UnicodeString& name) const {
    if (const auto entry = byName_.find(name); entry != byName_.end()) {
        return entry->second;
    }
    return outer_ ? (*outer_)[name] : nullptr;
}

}  // namespace BTL
