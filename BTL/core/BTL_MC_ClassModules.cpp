#include "BTL/core/BTL_MC_ClassModules.h"

#include "BTL/core/BTL_MC_ClassUtilities.h"
#include "BTL/system/BTL_SYS_Utilities.h"
#include "BTL/text/BTL_STR_StringsUpdate.h"
#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Module.h"

namespace BTL {
namespace {

CClassModules& RegisteredModules() {
    static CClassModules modules;
    return modules;
}

void RegisterDescendant(TClass metaClass, TClass base) {
    if (metaClass && metaClass != base && metaClass->InheritsFrom(base)) {
        RegisteredModules().AddClass(metaClass, true);
    }
}

}  // namespace

bool CClassModuleLess::operator()(const UnicodeString& a, const UnicodeString& b) const {
    return AnsiCompareText(a, b) < 0;
}

void CClassModules::AddClass(TClass metaClass, bool withParents) {
    if (!metaClass) {
        return;
    }
    const UnicodeString path = GetModuleFileNameW(platform::ModuleOf(metaClass));
    const UnicodeString name = ::ExtractFileName(path);
    if (!contains(name)) {
        emplace(name, new CClassModule(name, path));
    }
    at(name)->getClasses().Add(metaClass, false);

    if (withParents) {
        for (const TClass parent : GetLineage(metaClass->ClassParent())) {
            AddClass(parent, false);
        }
    }
}

CClassModule* CClassModules::FindClassModule(const UnicodeString& name) const {
    const auto entry = find(name);
    return entry == end() ? nullptr : entry->second.get();
}

void CClassModules::GetClassModules(TStrings* lines) const {
    const CStringsUpdate update(lines);
    lines->Clear();
    for (const auto& [name, classModule] : *this) {
        lines->AddObject(name, classModule.get());
    }
}

void CClassModules::GetClasses(TStrings* lines) const {
    const CStringsUpdate update(lines);
    lines->Clear();
    for (const auto& [name, classModule] : *this) {
        classModule->getClasses().AddClassesTo(lines);
    }
}

void RegisterFormClass(TClass metaClass) {
    RegisterDescendant(metaClass, TForm::Class());
}

void RegisterFrameClass(TClass metaClass) {
    RegisterDescendant(metaClass, TFrame::Class());
}

void RegisterDataModuleClass(TClass metaClass) {
    RegisterDescendant(metaClass, TDataModule::Class());
}

TClass FindClass(const UnicodeString& moduleName, const UnicodeString& name) {
    const CClassModule* classModule = RegisteredModules().FindClassModule(moduleName);
    return classModule ? classModule->FindClass(name) : nullptr;
}

void GetClassModules(TStrings* lines) {
    RegisteredModules().GetClassModules(lines);
}

void GetClasses(TStrings* lines) {
    RegisteredModules().GetClasses(lines);
}

void GetClasses(const UnicodeString& moduleName, TStrings* lines) {
    if (const CClassModule* classModule = RegisteredModules().FindClassModule(moduleName)) {
        classModule->getClasses().GetClasses(lines);
    } else {
        lines->Clear();
    }
}

}  // namespace BTL
