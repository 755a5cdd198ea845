#include "BTL/core/BTL_MC_Classes.h"

#include "BTL/core/BTL_MC_ClassUtilities.h"
#include "BTL/text/BTL_STR_StringsUpdate.h"
#include "platform/rtl/MetaClass.h"

namespace BTL {
namespace {

CClasses& ComponentClasses() {
    static CClasses classes;
    return classes;
}

}  // namespace

void CClasses::Add(TClass metaClass, bool withParents) {
    if (!metaClass) {
        return;
    }
    (*this)[metaClass->ClassName()] = metaClass;
    if (withParents) {
        for (const TClass parent : GetLineage(metaClass->ClassParent())) {
            Add(parent, false);
        }
    }
}

TClass CClasses::FindClass(const UnicodeString& name) const {
    const auto entry = find(name);
    return entry == end() ? nullptr : entry->second;
}

bool CClasses::CheckClass(TClass metaClass) const {
    const TClass stored = metaClass ? FindClass(metaClass->ClassName()) : nullptr;
    return !stored || stored == metaClass;
}

void CClasses::AddClassesTo(TStrings* lines) const {
    const CStringsUpdate update(lines);
    for (const auto& [name, metaClass] : *this) {
        AddClassLine(lines, metaClass);
    }
}

void CClasses::GetClasses(TStrings* lines) const {
    const CStringsUpdate update(lines);
    lines->Clear();
    AddClassesTo(lines);
}

void RegisterComponentClass(TClass metaClass) {
    ComponentClasses().Add(metaClass, false);
}

TClass GetComponentClass(const UnicodeString& name) {
    return ComponentClasses().FindClass(name);
}

}  // namespace BTL
