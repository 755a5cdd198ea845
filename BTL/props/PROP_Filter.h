#pragma once

#include "BTL/collections/BTL_STR_StringSet.h"
#include "platform/rtl/TypeInfo.h"

namespace PROP {

/// Which classes and properties a document takes. Names are compared exactly.
class CFilter {
public:
    void Clear() { *this = {}; }

    bool IsPropertyValid(const UnicodeString& name) const { return PropertyNames.Contains(name); }
    bool IsPropertyValid(TObject* obj, const UnicodeString& name) const;
    bool IsPropertyValid(TClass cls, const UnicodeString& name) const;
    bool IsPropertyValid(TClass cls, const TPropInfo* info) const { return IsPropertyValid(cls, info->Name); }

    /// Only the class itself counts, not its ancestors.
    bool IsObjectValid(const UnicodeString& className) const;
    bool IsObjectValid(TObject* obj) const;
    bool IsObjectValid(TClass cls) const;

    /// While it is empty, no property is taken.
    BTL::CStringSet PropertyNames;
    /// Properties that are not taken from forms.
    BTL::CStringSet FormExcludedNames;
    /// While it is empty, every class is taken that is not excluded.
    BTL::CStringSet ClassNames;
    BTL::CStringSet ExcludedClassNames;
    /// Properties that are taken from the items of a collection.
    BTL::CStringSet ItemPropertyNames;
};

}  // namespace PROP
