#pragma once

#include "platform/rtl/Exceptions.h"

namespace UTL {

/// A failed precondition. Its message, and so what(), is the text that Msg composes.
class XAssert : public Exception {
public:
    XAssert(const char* message, const char* file, int line);
    XAssert(const char16_t* message, const char* file, int line);

    /// The string table's opening text and the message, then the file and the line on lines of their own.
    static UnicodeString Msg(const char* message, const char* file, int line);
    /// This form keeps only the characters of the ANSI code page.
    static UnicodeString Msg(const char16_t* message, const char* file, int line);

    UnicodeString Text;
    AnsiString File;
    int Line;
};

}  // namespace UTL
