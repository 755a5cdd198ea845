#include "BTL/core/UTL_AutoPtr.h"

#include "BTL/core/UTL_Assert.h"

namespace UTL {
namespace {

constexpr char kUnit[] = "UTL_AutoPtr";
enum CheckLine { kDeleteLine = 30, kReleaseLine = 35, kAccessLine = 92 };

}  // namespace

AAutoObj::~AAutoObj() {
    try {
        Verify(refCount_ == 0, kUnit, kDeleteLine, "Unexpected AutoObj delete");
    } catch (const XAssert&) {
        // The user has seen the report, and an exception that left a destructor would end the host.
    }
}

void AAutoObj::Release() {
    Verify(refCount_ >= 0, kUnit, kReleaseLine, "Unexpected AutoObj release");
    if (--refCount_ == 0) {
        delete this;
    }
}

void ThrowNullPointerAccess() {
    constexpr char kMessage[] = "null pointer access";
    THROW_XAssert(kMessage, kUnit, kAccessLine);
    throw XAssert(kMessage, kUnit, kAccessLine);
}

}  // namespace UTL
