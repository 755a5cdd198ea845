#include "platform/win/Processes.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/rtl/SysUtils.h"
#include "platform/win/Clock.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/private/Launch.h"
#include "platform/win/private/Posix.h"
#include "platform/win/private/ProcFiles.h"

namespace fs = std::filesystem;
using platform::Fail;
using platform::FailWithErrno;

struct TProcess {
    std::uint32_t id;
    std::uint32_t access;
    std::string startTime;  ///< Tells the process from a later one with its id. Empty when it had ended already.
};

namespace {

constexpr std::uint32_t kAllAccess = ~0U;
constexpr std::uint32_t kWaitStepMs = 20;

fs::path ProcFolder(std::uint32_t id) {
    return fs::path("/proc") / std::to_string(id);
}

struct ProcessState {
    std::string command;
    std::uint32_t parentId;
    std::string startTime;
};

/// Nothing for a process that has ended, even when its parent has not collected it yet.
std::optional<ProcessState> ReadState(std::uint32_t id) {
    // "id (command) state parent ...", where the command may hold any character.
    constexpr int kStateField = 0;
    constexpr int kParentField = 1;
    constexpr int kStartTimeField = 19;
    std::string line;
    std::getline(std::ifstream(ProcFolder(id) / "stat"), line, '\0');
    const std::size_t open = line.find('(');
    const std::size_t close = line.rfind(") ");
    if (open == line.npos || close == line.npos) {
        return std::nullopt;
    }
    const QList<QByteArray> fields = QByteArray::fromStdString(line.substr(close + 2)).split(' ');
    if (fields.size() <= kStartTimeField || fields[kStateField] == "Z" || fields[kStateField] == "X") {
        return std::nullopt;
    }
    return ProcessState{line.substr(open + 1, close - open - 1), fields[kParentField].toUInt(),
                        fields[kStartTimeField].toStdString()};
}

UnicodeString BaseName(std::uint32_t id, const ProcessState& state) {
    // The link of another user's process cannot be read; the command is its name cut to 15 bytes.
    constexpr std::string_view kReplacedMark = " (deleted)";
    std::error_code error;
    std::string name = fs::read_symlink(ProcFolder(id) / "exe", error).filename();
    if (name.ends_with(kReplacedMark)) {
        name.resize(name.size() - kReplacedMark.size());
    }
    return FromUtf8(error ? state.command : name);
}

bool IsRunning(const TProcess& process) {
    const auto state = ReadState(process.id);
    return state && state->startTime == process.startTime;
}

bool CheckAccess(const HPROCESS& process, std::uint32_t access) {
    if (!process) {
        return Fail(ERROR_INVALID_HANDLE);
    }
    return ((process->access & access) && IsRunning(*process)) || Fail(ERROR_ACCESS_DENIED);
}

std::string NativeProgram(const UnicodeString& program) {
    const bool onPath = ExtractFilePath(program).IsEmpty();
    return onPath ? ToUtf8(program) : platform::ToNativePath(ExpandFileName(program));
}

struct PriorityClass {
    std::uint32_t id;
    int nice;
};

constexpr PriorityClass kPriorityClasses[] = {
    {REALTIME_PRIORITY_CLASS, -20}, {HIGH_PRIORITY_CLASS, -12},       {ABOVE_NORMAL_PRIORITY_CLASS, -6},
    {NORMAL_PRIORITY_CLASS, 0},     {BELOW_NORMAL_PRIORITY_CLASS, 6}, {IDLE_PRIORITY_CLASS, 16},
};

int Nice(id_t thread) {
    return getpriority(PRIO_PROCESS, thread);
}

// The system knows only one nice value for each thread: the class less the priority. So both are remembered.
thread_local int gThreadPriority = THREAD_PRIORITY_NORMAL;

const PriorityClass*& CurrentClass() {
    static const PriorityClass* current = std::ranges::min_element(
        kPriorityClasses, {}, [](const PriorityClass& candidate) { return std::abs(candidate.nice - Nice(getpid())); });
    return current;
}

bool SetNice(id_t thread, int nice) {
    return setpriority(PRIO_PROCESS, thread, nice) == 0 || errno == ESRCH || FailWithErrno();
}

}  // namespace

std::vector<UnicodeString> CommandLineToArgv(const UnicodeString& commandLine) {
    std::vector<UnicodeString> words;
    bool inWord = false;
    bool quoted = false;
    int backslashes = 0;
    for (const char16_t c : commandLine) {
        if ((c == u' ' || c == u'\t') && !quoted) {
            inWord = false;
        } else {
            if (!std::exchange(inWord, true)) {
                words.emplace_back();
            }
            UnicodeString& word = words.back();
            if (c == u'"') {
                // Each pair of backslashes stands for one, and an odd one makes the quote literal.
                word.SetLength(word.Length() - (backslashes + 1) / 2);
            }
            if (c == u'"' && backslashes % 2 == 0) {
                quoted = !quoted;
            } else {
                word += c;
            }
        }
        backslashes = c == u'\\' ? backslashes + 1 : 0;
    }
    return words;
}

std::optional<PROCESS_INFORMATION> CreateProcess(const UnicodeString& application, const UnicodeString& commandLine,
                                                 const UnicodeString& folder) {
    platform::Launch launch{platform::NativeArguments(commandLine), platform::ToNativePath(folder)};
    if (launch.arguments.empty()) {
        launch.arguments.emplace_back();
    }
    if (!application.IsEmpty()) {
        launch.arguments.front() = platform::ToNativePath(ExpandFileName(application));
    } else if (const auto words = CommandLineToArgv(commandLine); !words.empty()) {
        launch.arguments.front() = NativeProgram(words.front());
    }
    if (!folder.IsEmpty() && !DirectoryExists(folder)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return std::nullopt;
    }
    const auto id = platform::StartDetached(launch);
    if (!id) {
        return std::nullopt;
    }
    const auto state = ReadState(*id);
    return PROCESS_INFORMATION{std::make_shared<TProcess>(TProcess{*id, kAllAccess, state ? state->startTime : ""}),
                               *id};
}

HPROCESS OpenProcess(std::uint32_t access, std::uint32_t processId) {
    const auto state = ReadState(processId);
    if (!state) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if ((access & PROCESS_TERMINATE) && kill(static_cast<pid_t>(processId), 0) != 0) {
        FailWithErrno();
        return nullptr;
    }
    return std::make_shared<TProcess>(TProcess{processId, access, state->startTime});
}

bool WaitForProcess(const HPROCESS& process) {
    while (process && IsRunning(*process)) {
        Sleep(kWaitStepMs);
    }
    return process || Fail(ERROR_INVALID_HANDLE);
}

bool TerminateProcess(const HPROCESS& process) {
    return CheckAccess(process, PROCESS_TERMINATE) &&
           (kill(static_cast<pid_t>(process->id), SIGKILL) == 0 || FailWithErrno());
}

bool GetProcessMemoryInfo(const HPROCESS& process, PROCESS_MEMORY_COUNTERS& counters) {
    if (!CheckAccess(process, PROCESS_QUERY_INFORMATION)) {
        return false;
    }
    auto sizes = platform::ReadProcSizes(ProcFolder(process->id) / "status");
    counters = {std::max(sizes["VmHWM"], sizes["VmRSS"]), sizes["VmRSS"]};
    return true;
}

std::optional<std::vector<PROCESSENTRY32W>> CreateProcessSnapshot() {
    std::vector<PROCESSENTRY32W> processes;
    for (const TSearchRec& entry : FindAll(platform::FromNativePath("/proc/*"), faDirectory)) {
        const std::uint32_t id = StrToIntDef(entry.Name, 0);
        if (const auto state = ReadState(id)) {
            processes.push_back({id, state->parentId, BaseName(id, *state)});
        }
    }
    if (processes.empty()) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return std::nullopt;
    }
    std::ranges::sort(processes, {}, &PROCESSENTRY32W::th32ProcessID);
    return processes;
}

UnicodeString GetProcessBaseName(std::uint32_t processId) {
    const auto state = ReadState(processId);
    return state ? BaseName(processId, *state) : UnicodeString();
}

std::uint32_t GetCurrentProcessId() {
    return getpid();
}

UnicodeString GetCommandLineW() {
    std::ifstream file("/proc/self/cmdline");
    std::string line;
    for (std::string argument; std::getline(file, argument, '\0');) {
        const bool quoted = argument.empty() || argument.find(' ') != std::string::npos;
        line += (line.empty() ? "" : " ") + (quoted ? '"' + argument + '"' : argument);
    }
    return FromUtf8(line);
}

bool SetPriorityClass(std::uint32_t priorityClass) {
    const auto* wanted = std::ranges::find(kPriorityClasses, priorityClass, &PriorityClass::id);
    if (wanted == std::end(kPriorityClasses)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    const int shift = wanted->nice - CurrentClass()->nice;
    for (const TSearchRec& entry : FindAll(platform::FromNativePath("/proc/self/task/*"), faDirectory)) {
        if (const id_t thread = StrToIntDef(entry.Name, 0); thread && !SetNice(thread, Nice(thread) + shift)) {
            return false;
        }
    }
    CurrentClass() = wanted;
    return true;
}

std::uint32_t GetPriorityClass() {
    return CurrentClass()->id;
}

bool SetThreadPriority(int priority) {
    constexpr int kLargestStep = 2;
    if (std::abs(priority) > kLargestStep && std::abs(priority) != THREAD_PRIORITY_TIME_CRITICAL) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    if (!SetNice(gettid(), CurrentClass()->nice - priority)) {
        return false;
    }
    gThreadPriority = priority;
    return true;
}

int GetThreadPriority() {
    return gThreadPriority;
}

namespace platform {

std::vector<std::string> NativeArguments(const UnicodeString& commandLine) {
    std::vector<std::string> arguments;
    for (const UnicodeString& word : CommandLineToArgv(commandLine)) {
        arguments.push_back(UpperCase(word).StartsWith(u"Z:\\") ? ToNativePath(word) : ToUtf8(word));
    }
    return arguments;
}

namespace {

/// The full path of the program that a launch names, or empty.
QString ProgramOf(const Launch& launch) {
    const QString name = QString::fromStdString(launch.arguments.front());
    return name.contains('/') ? name : QStandardPaths::findExecutable(name);
}

}  // namespace

bool StartAwaitingFailure(const Launch& launch, std::int64_t patience) {
    const std::string program = ProgramOf(launch).toStdString();
    if (!QFileInfo(QString::fromStdString(program)).isFile()) {
        return Fail(ERROR_FILE_NOT_FOUND);
    }
    // Everything that the forked processes use is made before, as they may only call what a signal handler may.
    std::vector<std::string> words = launch.arguments;
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const char* const folder = launch.folder.empty() ? nullptr : launch.folder.c_str();
    int verdict[2];
    if (pipe2(verdict, O_CLOEXEC) != 0) {
        return FailWithErrno();
    }
    // The program's parent waits for it and writes one byte, 0 for a success, when it ends. That parent belongs to
    // neither this process nor the program, so that neither leaves a zombie, whenever the program ends.
    const pid_t first = fork();
    if (first == 0) {
        if (fork() == 0) {
            const pid_t shown = fork();
            if (shown == 0) {
                if (folder == nullptr || chdir(folder) == 0) {
                    execv(program.c_str(), argv.data());
                }
                _exit(EXIT_FAILURE);
            }
            int status = 0;
            const bool succeeded = shown > 0 && waitpid(shown, &status, 0) == shown && WIFEXITED(status) &&
                                   WEXITSTATUS(status) == EXIT_SUCCESS;
            const char byte = succeeded ? 0 : 1;
            [[maybe_unused]] const ssize_t written = write(verdict[1], &byte, 1);
            _exit(EXIT_SUCCESS);
        }
        _exit(EXIT_SUCCESS);
    }
    close(verdict[1]);
    if (first < 0) {
        close(verdict[0]);
        return FailWithErrno();
    }
    waitpid(first, nullptr, 0);
    const std::int64_t end = ClockMilliseconds() + patience;
    bool failed = false;
    for (;;) {
        pollfd ready{verdict[0], POLLIN, 0};
        if (poll(&ready, 1, 0) > 0) {
            char byte = 1;
            // No byte: the program's parent could not start it, or died before it could tell.
            failed = read(verdict[0], &byte, 1) != 1 || byte != 0;
            break;
        }
        if (ClockMilliseconds() >= end) {
            break;
        }
        Sleep(kWaitStepMs);
    }
    close(verdict[0]);
    return !failed || Fail(ERROR_NOT_SUPPORTED);
}

std::optional<std::uint32_t> StartDetached(const Launch& launch) {
    QStringList arguments;
    for (const std::string& argument : launch.arguments) {
        arguments << QString::fromStdString(argument);
    }
    const QString name = arguments.takeFirst();
    const QString program = name.contains('/') ? name : QStandardPaths::findExecutable(name);
    qint64 id = 0;
    if (!QFileInfo(program).isFile()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
    } else if (!QProcess::startDetached(program, arguments, QString::fromStdString(launch.folder), &id)) {
        SetLastError(QFileInfo(program).isExecutable() ? ERROR_BAD_FORMAT : ERROR_ACCESS_DENIED);
    } else {
        return static_cast<std::uint32_t>(id);
    }
    return std::nullopt;
}

}  // namespace platform
