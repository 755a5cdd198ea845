#include "BTL/core/UTL_Assert.h"

#include "platform/win/MessageBox.h"

namespace UTL {
namespace {

UnicodeString Describe(const XAssert& failure) {
    return XAssert::Msg(failure.Text.c_str(), failure.File.c_str(), failure.Line);
}

void OfferToThrow(const XAssert& failure) {
    if (MessageBoxW(Describe(failure) + u"\n\n Throw Assertion ?", u"Internal error", MB_YESNO) == IDYES) {
        throw failure;
    }
}

void ShowWarning(const XAssert& failure) {
    MessageBoxW(Describe(failure), u"Warning", MB_OK);
}

}  // namespace

void THROW_XAssert(const char* message, const char* file, int line) {
    OfferToThrow({message, file, line});
}

void THROW_XAssert(const char16_t* message, const char* file, int line) {
    OfferToThrow({message, file, line});
}

void Warn(const char* message, const char* file, int line) {
    ShowWarning({message, file, line});
}

void Warn(const char16_t* message, const char* file, int line) {
    ShowWarning({message, file, line});
}

}  // namespace UTL
