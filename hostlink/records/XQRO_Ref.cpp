#include "hostlink/records/XQRO_Ref.h"

#include "platform/rtl/Exceptions.h"

namespace XQRO {

void ThrowNoRecord() {
    throw Exception(u"The host gave no record.");
}

}  // namespace XQRO
