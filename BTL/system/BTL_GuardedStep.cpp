#include "BTL/system/BTL_GuardedStep.h"

#include "platform/win/MessageBox.h"

namespace BTL {

void ShowCaughtException(const UnicodeString& location) {
    MessageBoxW(u"Exception:\n----------------------\nLocation:\n" + location + u"\nMessage:\n\t" +
                    platform::CurrentExceptionMessage(),
                {}, MB_OK | MB_ICONERROR);
}

}  // namespace BTL
