#include "platform/rtl/Object.h"

#include "platform/rtl/Exceptions.h"

TObject::~TObject() = default;

void TPersistent::Assign(const TPersistent*) {
    throw EConvertError(u"Cannot assign an object of another kind");
}
