/*
 * Name and ancestry queries go through the virtual ClassType, so they answer for the object's
 * actual class; the base Assign raises for whatever source it is given.
 */
#include "platform/rtl/Object.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MetaClass.h"

DEFINE_CLASS(TPersistent, TObject)

TClass TObject::Class() {
    static const TMetaClass metaClass(u"TObject", nullptr, nullptr, {});
    return &metaClass;
}

TObject::~TObject() = default;

UnicodeString TObject::ClassName() const {
    return ClassType()->ClassName();
}

bool TObject::InheritsFrom(TClass ancestor) const {
    return ClassType()->InheritsFrom(ancestor);
}

void TPersistent::Assign(const TPersistent*) {
    throw EConvertError(u"Cannot assign an object of another kind");
}
