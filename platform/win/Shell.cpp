#include "platform/win/Shell.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/private/QtText.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/private/Launch.h"

using platform::kOpener;

namespace {

constexpr int kShellSuccess = kShellErrorLimit + 1;
constexpr char kPrinter[] = "lp";
/// The opener tells within this many milliseconds whether it found a program for a document.
constexpr std::int64_t kOpenerPatience = 3000;

platform::Launcher& CurrentLauncher() {
    static platform::Launcher launcher;
    return launcher;
}

bool IsAddress(const UnicodeString& file) {
    // A scheme has two letters or more, which tells it from a drive.
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
    return scheme.match(platform::ToQt(file)).hasMatch();
}

/// Some file systems mark every document as executable, so the contents have the last word.
bool IsProgram(const std::string& native) {
    QFile file(QString::fromStdString(native));
    const QFileInfo info(file);
    if (!info.isFile() || !info.isExecutable() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray start = file.read(4);
    return start == "\177ELF" || start.startsWith("#!");
}

bool IsInstalled(const std::string& program) {
    return (program == kOpener && CurrentLauncher()) ||
           !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
}

int OpenWith(const char* program, const std::string& document) {
    return platform::LaunchOnDesktop({{program, document}, ""}) ? kShellSuccess : SE_ERR_NOASSOC;
}

int Run(const std::string& program, const UnicodeString& parameters, const UnicodeString& folder) {
    platform::Launch launch{platform::NativeArguments(parameters), platform::ToNativePath(folder)};
    launch.arguments.insert(launch.arguments.begin(), program);
    if (platform::LaunchOnDesktop(launch)) {
        return kShellSuccess;
    }
    // The opener fails where it finds no program for what it is given.
    return program == kOpener ? SE_ERR_NOASSOC : SE_ERR_ACCESSDENIED;
}

/// What a program of the Windows desktop is asked to show: the file manager a file's folder, the help viewer a file.
/// Empty for any other program.
UnicodeString DocumentOfDesktopProgram(const UnicodeString& program, const UnicodeString& parameters) {
    const auto behind = [&](const UnicodeString& prefix) {
        const int position = parameters.Pos(prefix);
        return position == 0 ? parameters : parameters.SubString(position + prefix.Length());
    };
    if (SameText(program, u"explorer.exe")) {
        return ExtractFilePath(behind(u"/select,"));
    }
    return SameText(program, u"hh.exe") ? behind(u"ms-its:") : UnicodeString();
}

}  // namespace

int ShellExecute(const UnicodeString& verb, const UnicodeString& file, const UnicodeString& parameters,
                 const UnicodeString& folder) {
    const bool open = verb.IsEmpty() || SameText(verb, u"open");
    if (IsAddress(file)) {
        return open ? OpenWith(kOpener, ToUtf8(file)) : SE_ERR_NOASSOC;
    }
    if (const UnicodeString document = DocumentOfDesktopProgram(file, parameters); !document.IsEmpty()) {
        const std::string native = platform::ToNativePath(ExpandFileName(document));
        return FileExists(document) || DirectoryExists(document) ? OpenWith(kOpener, native) : SE_ERR_FNF;
    }
    const bool isBare = !file.IsEmpty() && ExtractFilePath(file).IsEmpty();
    // Only full paths are passed on, so that no name can be taken for an option.
    const UnicodeString path =
        ExpandFileName(isBare && !folder.IsEmpty() ? IncludeTrailingPathDelimiter(folder) + file : file);
    const std::string native = platform::ToNativePath(path);
    if (open && isBare && !FileExists(path) && IsInstalled(ToUtf8(file))) {
        return Run(ToUtf8(file), parameters, folder);
    }
    if (DirectoryExists(path)) {
        return open || SameText(verb, u"explore") ? OpenWith(kOpener, native) : SE_ERR_NOASSOC;
    }
    if (!FileExists(path)) {
        return SE_ERR_FNF;
    }
    if (IsProgram(native)) {
        return open ? Run(native, parameters, folder) : SE_ERR_NOASSOC;
    }
    if (SameText(verb, u"print")) {
        return OpenWith(kPrinter, native);
    }
    return open ? OpenWith(kOpener, native) : SE_ERR_NOASSOC;
}

int FindExecutable(const UnicodeString& file, UnicodeString& program) {
    if (!FileExists(file)) {
        return SE_ERR_FNF;
    }
    if (IsProgram(platform::ToNativePath(file))) {
        program = ExpandFileName(file);
    } else if (IsInstalled(kOpener)) {
        program = FromUtf8(kOpener);
    } else {
        return SE_ERR_NOASSOC;
    }
    return kShellSuccess;
}

UnicodeString UrlCreateFromPath(const UnicodeString& path) {
    return u"file://" + UrlEscape(FromUtf8(platform::ToNativePath(ExpandFileName(path))), "/");
}

UnicodeString UrlEscape(const UnicodeString& text, const char* keep) {
    return FromUtf8(QUrl::toPercentEncoding(platform::ToQt(text), keep).toStdString());
}

void DragFinish(HDROP drop) {
    delete drop;
}

namespace platform {

Launcher SetLauncher(Launcher launcher) {
    return std::exchange(CurrentLauncher(), std::move(launcher));
}

bool LaunchOnDesktop(const Launch& launch) {
    if (CurrentLauncher()) {
        return CurrentLauncher()(launch);
    }
    return launch.arguments.front() == kOpener ? StartAwaitingFailure(launch, kOpenerPatience)
                                               : StartDetached(launch).has_value();
}

}  // namespace platform
