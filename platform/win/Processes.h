#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/rtl/Strings.h"

// A function that gives nothing, null or false has set the thread's last error.

constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWDEFAULT = 10;

constexpr std::uint32_t PROCESS_TERMINATE = 0x0001;
constexpr std::uint32_t PROCESS_VM_READ = 0x0010;
constexpr std::uint32_t PROCESS_QUERY_INFORMATION = 0x0400;

/// An open process. It keeps naming that process even after its id has been given to another.
struct TProcess;
/// The last copy closes it, which leaves the process running.
using HPROCESS = std::shared_ptr<const TProcess>;

struct PROCESS_INFORMATION {
    HPROCESS hProcess;
    std::uint32_t dwProcessId = 0;
};

struct PROCESSENTRY32W {
    std::uint32_t th32ProcessID = 0;
    std::uint32_t th32ParentProcessID = 0;
    UnicodeString szExeFile;  ///< Without its folder.
};

/// In bytes.
struct PROCESS_MEMORY_COUNTERS {
    std::uint64_t PeakWorkingSetSize = 0;
    std::uint64_t WorkingSetSize = 0;
};

/// Splits at blanks outside double quotes. Backslashes are literal except before a quote.
std::vector<UnicodeString> CommandLineToArgv(const UnicodeString& commandLine);

/// Starts `application`, or when that is empty the first word of the command line, which is looked for on the PATH
/// unless it has a folder. No shell is involved. Arguments that are full paths in Windows form arrive native.
/// An empty `folder` is the current one.
std::optional<PROCESS_INFORMATION> CreateProcess(const UnicodeString& application, const UnicodeString& commandLine,
                                                 const UnicodeString& folder);

HPROCESS OpenProcess(std::uint32_t access, std::uint32_t processId);
/// Blocks until the process has ended.
bool WaitForProcess(const HPROCESS& process);
bool TerminateProcess(const HPROCESS& process);
bool GetProcessMemoryInfo(const HPROCESS& process, PROCESS_MEMORY_COUNTERS& counters);

/// The processes that run at this moment, in the order of their ids.
std::optional<std::vector<PROCESSENTRY32W>> CreateProcessSnapshot();
/// The file name, without folder, of the process's executable; empty when there is no such process.
UnicodeString GetProcessBaseName(std::uint32_t processId);

std::uint32_t GetCurrentProcessId();
/// The program and its arguments, for showing. One that is empty or holds a blank stands in quotes.
UnicodeString GetCommandLineW();

// Priorities are nice values. Raising one again needs a privilege that an ordinary user lacks.
constexpr std::uint32_t NORMAL_PRIORITY_CLASS = 0x20;
constexpr std::uint32_t IDLE_PRIORITY_CLASS = 0x40;
constexpr std::uint32_t HIGH_PRIORITY_CLASS = 0x80;
constexpr std::uint32_t REALTIME_PRIORITY_CLASS = 0x100;
constexpr std::uint32_t BELOW_NORMAL_PRIORITY_CLASS = 0x4000;
constexpr std::uint32_t ABOVE_NORMAL_PRIORITY_CLASS = 0x8000;

constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;

/// Of the calling process.
bool SetPriorityClass(std::uint32_t priorityClass);
std::uint32_t GetPriorityClass();
/// Of the calling thread, relative to the priority class.
bool SetThreadPriority(int priority);
int GetThreadPriority();
