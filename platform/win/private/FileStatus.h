#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/win/Files.h"

// What the path functions and the open folders share. Descriptors are borrowed; names are native.

namespace platform {

using Status = struct stat;

bool IsReadOnly(const Status& status);
int Attributes(const std::string& name, const Status& status);

/// Fails as FindAll does for a folder that cannot be listed.
bool FailToList();

/// The entries of the open folder that match, as FindAll gives them.
std::vector<TSearchRec> ListFolder(int folder, const UnicodeString& mask, int attributes);

/// Copies the open file, whose status is given, into the folder under `name`: beside it first and then by rename, so
/// that nobody ever sees half a file. Contents, rights and time of last change go along.
bool CopyOver(int source, const Status& status, int folder, const std::string& name);

}  // namespace platform
