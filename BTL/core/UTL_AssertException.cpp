#include "BTL/core/UTL_AssertException.h"

#include "BTL/system/BTL_Ci18n.h"
#include "platform/rtl/SysUtils.h"

namespace UTL {
namespace {

UnicodeString Compose(const UnicodeString& message, const AnsiString& file, int line) {
    return Ci18nRep::GetString(BTL::kSectionXQ, u"kXS_Assert") + message + u"\n" + file + u"\nLine " + IntToStr(line);
}

}  // namespace

XAssert::XAssert(const char* message, const char* file, int line)
    : Exception(Msg(message, file, line)), Text(AnsiString(message)), File(file), Line(line) {}

XAssert::XAssert(const char16_t* message, const char* file, int line)
    : Exception(Msg(message, file, line)), Text(message), File(file), Line(line) {}

UnicodeString XAssert::Msg(const char* message, const char* file, int line) {
    return Compose(AnsiString(message), file, line);
}

UnicodeString XAssert::Msg(const char16_t* message, const char* file, int line) {
    return AnsiString(Compose(message, file, line));
}

}  // namespace UTL
