#pragma once

#include <cstdint>

#include "platform/win/Processes.h"

namespace WIN {

/// The calling process and thread. A priority that cannot be set raises XLastError.
class CSelfProcess {
public:
    CSelfProcess() = delete;

    static void SetPriorityClass(std::uint32_t priorityClass);
    static std::uint32_t GetPriorityClass() { return ::GetPriorityClass(); }
    static void SetPriority(int priority);
    static int GetPriority() { return GetThreadPriority(); }

    static std::uint32_t GetProcessId() { return GetCurrentProcessId(); }
    static UnicodeString GetProcessFileName();
};

}  // namespace WIN
