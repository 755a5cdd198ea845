#pragma once

#include "platform/rtl/Strings.h"
#include "platform/win/MessageBox.h"

// Message boxes for ready texts. Each returns the button that closed it; without a caption of its own a box takes
// the application's title. Main thread only.
namespace BTL {

int MessageBoxW(const UnicodeString& text, int flags);
int MessageBoxW(const UnicodeString& text, const UnicodeString& caption, int flags);
int MessageBox1(const UnicodeString& text, int flags);

/// The printf format has its escape sequences applied first. Pass `text.c_str()` for "%s".
int MessageBox1_VA(const UnicodeString& format, int flags, ...);
int MessageBox2_VA(const UnicodeString& format, const UnicodeString& caption, int flags, ...);

/// The same with resource strings.
int LoadMessageBox1(int textId, int flags);
int LoadMessageBox2(int textId, int captionId, int flags);
int LoadMessageBox1_VA(int textId, int flags, ...);
int LoadMessageBox2_VA(int textId, int captionId, int flags, ...);

}  // namespace BTL
