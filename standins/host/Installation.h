#pragma once

#include "platform/rtl/Strings.h"

namespace host {

/// The folders around the running executable. Each ends in a backslash.
struct Installation {
    /// Makes the user's folders and the settings files that are missing, and loads the string tables.
    Installation();

    UnicodeString AddInFile() const { return root + u"AddIns\\TESMARO\\AddIn_TESMARO.so"; }
    UnicodeString DatabaseFile() const { return userData + u"DB\\host.db"; }
    UnicodeString LogFolder() const { return userData + u"Log\\"; }

    UnicodeString root;
    UnicodeString userData;
    UnicodeString title;
    UnicodeString language;
    /// For tests: the pages by which the database may grow, as on a full disk; -1 for no bound.
    int databaseRoom = -1;
};

}  // namespace host
