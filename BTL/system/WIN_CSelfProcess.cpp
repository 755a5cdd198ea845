#include "BTL/system/WIN_CSelfProcess.h"

#include "BTL/system/WIN_Exception.h"
#include "platform/win/Module.h"

namespace WIN {

void CSelfProcess::SetPriorityClass(std::uint32_t priorityClass) {
    if (!::SetPriorityClass(priorityClass)) {
        throw XLastError();
    }
}

void CSelfProcess::SetPriority(int priority) {
    if (!SetThreadPriority(priority)) {
        throw XLastError();
    }
}

UnicodeString CSelfProcess::GetProcessFileName() {
    return GetModuleFileName(nullptr);
}

}  // namespace WIN
