#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/win/Processes.h"

// Running processes. A failure of the system goes to ThrowLastError. An executable is named by its file name in any
// case; a folder before it is ignored.
namespace WIN {

/// Returns false to end the walk.
using CProcessCallback = std::function<bool(const PROCESSENTRY32W&)>;

std::vector<PROCESSENTRY32W> CreateToolhelp32Snapshot();
void ForEachProcess(const CProcessCallback& callback);
void ForEachProcess(const UnicodeString& exeName, const CProcessCallback& callback);

bool IsExeRunning(const UnicodeString& exeName);
int CountProcesses(const UnicodeString& exeName);
/// Ends the first such process that can be ended, and says whether there was one. With `all` it tries each, and is
/// true when there were some and none is left.
bool KillProcess(const UnicodeString& exeName, bool all);

/// Handles are never inherited here, so `inheritHandle` has no effect.
HPROCESS OpenProcess(std::uint32_t access, bool inheritHandle, std::uint32_t processId);

void K32GetProcessMemoryInfo(const HPROCESS& process, PROCESS_MEMORY_COUNTERS& counters);
// The working set in bytes; without an argument, that of the calling process.
std::uint64_t K32GetProcessMemoryInfo(const HPROCESS& process);
std::uint64_t K32GetProcessMemoryInfo(std::uint32_t processId);
std::uint64_t K32GetProcessMemoryInfo();
/// 0 when it cannot be read.
std::uint64_t GetProcessMemoryInfoWithoutException(std::uint32_t processId);

}  // namespace WIN
