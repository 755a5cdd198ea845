#include "BTL/config/BTL_INI_IniFileEx.h"

#include "BTL/system/BTL_SYS_FileUtilities.h"

namespace BTL {

bool ACustomIniFileImp::FileReadOnly() {
    return BTL::FileReadOnly(GetFile());
}

bool ACustomIniFileImp::FileExists() {
    return ::FileExists(GetFile());
}

CIniFileEx::CIniFileEx(const UnicodeString& file, const UnicodeString& section)
    : AIni(std::make_unique<CIniFileImp>(file)) {
    setSection(section);
}

}  // namespace BTL
