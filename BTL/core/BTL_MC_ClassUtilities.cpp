#include "BTL/core/BTL_MC_ClassUtilities.h"

#include "platform/rtl/Lists.h"
#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"

namespace BTL {

std::vector<TClass> GetLineage(TClass metaClass) {
    std::vector<TClass> lineage;
    while (metaClass && metaClass != TForm::Class() && metaClass != TDataModule::Class()) {
        lineage.push_back(metaClass);
        metaClass = metaClass->ClassParent();
    }
    return lineage;
}

void AddClassLine(TStrings* lines, TClass metaClass) {
    lines->AddObject(metaClass->ClassName(), const_cast<TMetaClass*>(metaClass));
}

void GetClasses(TClass metaClass, TStrings* lines) {
    lines->Clear();
    for (const TClass member : GetLineage(metaClass)) {
        AddClassLine(lines, member);
    }
}

bool InheritsFrom(TClass metaClass, const UnicodeString& name) {
    return metaClass && (metaClass->ClassName() == name || InheritsFrom(metaClass->ClassParent(), name));
}

}  // namespace BTL

TClass FindFieldClassByName(TClass metaClass, const UnicodeString& name) {
    for (; metaClass && metaClass != TPersistent::Class(); metaClass = metaClass->ClassParent()) {
        for (const TFieldInfo& field : metaClass->getFields()) {
            if (SameText(field.FieldClass()->ClassName(), name)) {
                return field.FieldClass();
            }
        }
    }
    return GetClass(name);
}
