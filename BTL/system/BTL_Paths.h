#pragma once

#include "platform/rtl/Strings.h"

// The folders of the running executable's installation and of the user. Each ends in a backslash unless its name
// ends in Dir, and is worked out once for the process. None reports an error. Main thread only.
namespace BTL {

// The installation.
UnicodeString GetApplicationPath();
UnicodeString GetBinPath();
UnicodeString GetRootPath();
UnicodeString GetProgramFilesPath();
UnicodeString GetHelpPath();
UnicodeString GetAddInsPath();
UnicodeString GetUserRightsManagerAddInPath();
UnicodeString GetPrintingAddInsPath();
UnicodeString GetPluginsPath();
UnicodeString GetTestDataPath();

// The program data: "ProgramData\" under the root, or that of the build tree when there is none.
UnicodeString GetProgramDataPath();
UnicodeString GetProductPath();
UnicodeString GetProgramIDSPath();
UnicodeString GetProgramIniPath();
UnicodeString GetProgramStylesPath();
UnicodeString GetIconsPath();
/// The database definitions in the user's language.
UnicodeString GetProgramDBDefPath();
UnicodeString GetProgramDBDefPath(const UnicodeString& name);

/// The first that exists of the folder named in "Application.ini" and the product's folder under a shell folder;
/// else "UserData\" under the root.
UnicodeString GetUserDataPath();
// Folders of the user data that are not created.
UnicodeString GetUserFRPath();
UnicodeString GetUserDBPath();

// Folders of the user data that are created when they are first asked for. A name must not be empty.
UnicodeString GetUserIniPath();
UnicodeString GetUserI18NPath();
UnicodeString GetUserSisulizerPath();
UnicodeString GetUserFilterPath();
UnicodeString GetUserDBColumnsPath();
UnicodeString GetUserDBColumnsPath(const UnicodeString& name);
UnicodeString GetUserFormIniPath();
UnicodeString GetUserDBGridPath();
UnicodeString GetUserAddInDataPath();
UnicodeString GetLogPath();
UnicodeString GetProfilerPath();
UnicodeString GetCustomDBDefPath(const UnicodeString& name);
UnicodeString GetCustomFormDefPath(const UnicodeString& name);
/// The program's own temporary folder, not the system's.
UnicodeString GetTempPathW();
AnsiString GetTempPathA();
UnicodeString GetExportPath();
UnicodeString GetTempUnitTestPath();
UnicodeString GetReplicationTempPath();

/// An empty path restores the default under the user data. A folder set here is not created.
void SetReplicationPath(const UnicodeString& path);
UnicodeString GetReplicationPath();

// Created at every call.
/// No delimiter is added to `sub`.
UnicodeString GetUserDataPath(const UnicodeString& sub);
UnicodeString GetDBSchemaCacheDir(const UnicodeString& name);
UnicodeString GetReplicationDir(const UnicodeString& name);
UnicodeString GetReplicationPath(const UnicodeString& name);
UnicodeString GetReplicationTemp2Path();

}  // namespace BTL
