#include "BTL/props/PROP_CPropList.h"

#include "BTL/core/UTL_Assert.h"
#include "BTL/props/PROP_Filter.h"

namespace PROP {
namespace {

constexpr const char* kUnit = "PROP_CPropList";

}  // namespace

CPropList::CPropList(TClass cls) {
    if (UTL::Verify(cls, kUnit, 35)) {
        items_ = GetPropList(cls);
    }
}

CPropList::CPropList(TClass cls, TTypeKinds kinds) {
    Build(cls, kinds);
}

CPropList::CPropList(TClass cls, const CFilter* filter) {
    if (UTL::Verify(cls, kUnit, 59)) {
        Build(cls, filter);
    }
}

CPropList::CPropList(TObject* obj) {
    if (UTL::Verify(obj, kUnit, 73)) {
        items_ = GetPropList(obj->ClassType());
    }
}

CPropList::CPropList(TObject* obj, TTypeKinds kinds) {
    if (UTL::Verify(obj, kUnit, 89)) {
        Build(obj->ClassType(), kinds);
    }
}

CPropList::CPropList(TObject* obj, const CFilter* filter) {
    if (UTL::Verify(obj, kUnit, 102)) {
        Build(obj->ClassType(), filter);
    }
}

void CPropList::Build(TClass cls, TTypeKinds kinds) {
    if (UTL::Verify(cls, kUnit, 123)) {
        items_ = GetPropList(cls);
        std::erase_if(items_, [&](const TPropInfo* info) { return !kinds.Contains(info->PropType.Kind); });
    }
}

void CPropList::Build(TClass cls, const CFilter* filter) {
    if (UTL::Verify(cls, kUnit, 143) && (!filter || filter->IsObjectValid(cls))) {
        items_ = GetPropList(cls);
        std::erase_if(items_, [&](const TPropInfo* info) { return filter && !filter->IsPropertyValid(cls, info); });
    }
}

}  // namespace PROP
