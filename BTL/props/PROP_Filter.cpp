#include "BTL/props/PROP_Filter.h"

#include "BTL/core/UTL_Assert.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Forms.h"

namespace PROP {
namespace {

constexpr const char* kUnit = "PROP_Filter";

}  // namespace

bool CFilter::IsPropertyValid(TObject* obj, const UnicodeString& name) const {
    return IsPropertyValid(obj ? obj->ClassType() : nullptr, name);
}

bool CFilter::IsPropertyValid(TClass cls, const UnicodeString& name) const {
    const bool isForm = cls && cls->InheritsFrom(TCustomForm::Class());
    return IsPropertyValid(name) && !(isForm && FormExcludedNames.Contains(name));
}

bool CFilter::IsObjectValid(const UnicodeString& className) const {
    return (ClassNames.IsEmpty() || ClassNames.Contains(className)) && !ExcludedClassNames.Contains(className);
}

bool CFilter::IsObjectValid(TObject* obj) const {
    return UTL::Verify(obj, kUnit, 115) && IsObjectValid(obj->ClassName());
}

bool CFilter::IsObjectValid(TClass cls) const {
    return UTL::Verify(cls, kUnit, 123) && IsObjectValid(cls->ClassName());
}

}  // namespace PROP
