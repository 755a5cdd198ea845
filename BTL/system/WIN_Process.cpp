#include "BTL/system/WIN_Process.h"

#include "BTL/core/UTL_Assert.h"
#include "BTL/system/WIN_Error.h"
#include "platform/rtl/SysUtils.h"

namespace WIN {
namespace {

constexpr std::uint32_t kMemoryAccess = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;

bool CheckCallback(const CProcessCallback& callback) {
    return UTL::Verify(callback != nullptr, "WIN_ForEachProcess", __LINE__);
}

}  // namespace

std::vector<PROCESSENTRY32W> CreateToolhelp32Snapshot() {
    auto processes = CreateProcessSnapshot();
    if (!processes) {
        ThrowLastError();
        return {};
    }
    return std::move(*processes);
}

void ForEachProcess(const CProcessCallback& callback) {
    if (!CheckCallback(callback)) {
        return;
    }
    for (const PROCESSENTRY32W& entry : CreateToolhelp32Snapshot()) {
        if (!callback(entry)) {
            break;
        }
    }
}

void ForEachProcess(const UnicodeString& exeName, const CProcessCallback& callback) {
    if (CheckCallback(callback)) {
        const UnicodeString name = AnsiLowerCase(ExtractFileName(exeName));
        ForEachProcess(
            [&](const PROCESSENTRY32W& entry) { return AnsiLowerCase(entry.szExeFile) != name || callback(entry); });
    }
}

bool IsExeRunning(const UnicodeString& exeName) {
    return CountProcesses(exeName) > 0;
}

int CountProcesses(const UnicodeString& exeName) {
    int count = 0;
    ForEachProcess(exeName, [&](const PROCESSENTRY32W&) {
        ++count;
        return true;
    });
    return count;
}

bool KillProcess(const UnicodeString& exeName, bool all) {
    bool anyEnded = false;
    bool anyFailed = false;
    ForEachProcess(exeName, [&](const PROCESSENTRY32W& entry) {
        const bool ended = TerminateProcess(OpenProcess(PROCESS_TERMINATE, false, entry.th32ProcessID));
        anyEnded |= ended;
        anyFailed |= !ended;
        return all || !ended;
    });
    return anyEnded && !(all && anyFailed);
}

HPROCESS OpenProcess(std::uint32_t access, bool /*inheritHandle*/, std::uint32_t processId) {
    HPROCESS process = ::OpenProcess(access, processId);
    if (!process) {
        ThrowLastError();
    }
    return process;
}

void K32GetProcessMemoryInfo(const HPROCESS& process, PROCESS_MEMORY_COUNTERS& counters) {
    if (!GetProcessMemoryInfo(process, counters)) {
        ThrowLastError();
    }
}

std::uint64_t K32GetProcessMemoryInfo(const HPROCESS& process) {
    PROCESS_MEMORY_COUNTERS counters;
    K32GetProcessMemoryInfo(process, counters);
    return counters.WorkingSetSize;
}

std::uint64_t K32GetProcessMemoryInfo(std::uint32_t processId) {
    return K32GetProcessMemoryInfo(OpenProcess(kMemoryAccess, false, processId));
}

std::uint64_t K32GetProcessMemoryInfo() {
    return K32GetProcessMemoryInfo(GetCurrentProcessId());
}

std::uint64_t GetProcessMemoryInfoWithoutException(std::uint32_t processId) {
    PROCESS_MEMORY_COUNTERS counters;
    return GetProcessMemoryInfo(::OpenProcess(kMemoryAccess, processId), counters) ? counters.WorkingSetSize : 0;
}

}  // namespace WIN
