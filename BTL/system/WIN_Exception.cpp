#include "BTL/system/WIN_Exception.h"

#include "BTL/system/WIN_Error.h"
#include "platform/win/LastError.h"

namespace WIN {

XWinError::XWinError(std::uint32_t code, const UnicodeString& functionName, const UnicodeString& detail)
    : Exception(GetErrorMessage(code, functionName) + (detail.IsEmpty() ? detail : u"\n" + detail)),
      FunctionName(functionName),
      ErrorCode(code) {}

XLastError::XLastError(const UnicodeString& detail) : XWinError(::GetLastError(), {}, detail) {}

}  // namespace WIN
