#include "hostlink/records/XQRO_Ref.h"

#include "platform/rtl/Exceptions.h"

namespace XQRO {

void ThrowNoRecord() {
    throw Exception(u"The host gave no record.");
}

void ThrowFreedRecord() {
    throw Exception(u"The record was used after the host had freed its objects.");
}

}  // namespace XQRO
