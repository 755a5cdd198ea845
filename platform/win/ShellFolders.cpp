#include "platform/win/ShellFolders.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/win/Paths.h"

namespace {

QString Desktop() {
    // By the XDG convention, the home folder stands in for a desktop that the user does not have.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QDir(folder).exists() ? folder : QDir::homePath();
}

QString NativeFolder(int csidl) {
    switch (csidl) {
        case CSIDL_DESKTOP:
        case CSIDL_DESKTOPDIRECTORY: return Desktop();
        case CSIDL_PERSONAL: return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        case CSIDL_APPDATA: return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        case CSIDL_LOCAL_APPDATA: return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        case CSIDL_COMMON_DOCUMENTS: return QStandardPaths::writableLocation(QStandardPaths::PublicShareLocation);
        case CSIDL_PROFILE: return QDir::homePath();
        case CSIDL_COMMON_APPDATA: return "/var/lib";
        case CSIDL_WINDOWS: return "/usr";
        case CSIDL_PROGRAM_FILES: return "/opt";
        default: return {};
    }
}

}  // namespace

UnicodeString SHGetFolderPath(int csidl) {
    return platform::FromNativePath(NativeFolder(csidl).toStdString());
}

UnicodeString GetSystemTempFolder() {
    return platform::FromNativePath(QDir::tempPath().toStdString());
}
