#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/Strings.h"

namespace BTL {

/// The version data of a module. Product, company, comments and legal texts have their ampersands doubled for labels.
struct CVersionInfo {
    UnicodeString OriginalFilename;
    UnicodeString InternalName;
    UnicodeString Author;
    UnicodeString FileDescription;
    UnicodeString FileVersion;
    UnicodeString FileDate;
    UnicodeString Builder;
    UnicodeString Spare;
    UnicodeString CompanyName;
    UnicodeString ProductName;
    UnicodeString ProductVersion;
    UnicodeString Comments;
    UnicodeString LegalCopyright;
    UnicodeString LegalTrademarks;
    UnicodeString FileName;
    std::int32_t Tag = 0;
};

using CFileList = std::vector<CVersionInfo>;

/// A key that the module lacks gets a placeholder. False, with `info` untouched, when it has no version data.
bool ReadVersionInfo(const UnicodeString& fileName, CVersionInfo& info);

/// Appends a record with `tag` for each file of the tree that matches `mask` and has version data.
void GetFileDescriptions(const UnicodeString& dir, const UnicodeString& mask, CFileList& list, int tag);
void GetFileDescriptionsProgressed(const UnicodeString& dir, const UnicodeString& mask, CFileList& list, int tag,
                                   const UnicodeString& caption);

// The forms without a file name read the running executable. A file without version data gives four zeros.
bool GetFileVersionNos(const UnicodeString& fileName, unsigned& major, unsigned& minor, unsigned& release,
                       unsigned& build);
bool GetFileVersionNos(unsigned& major, unsigned& minor, unsigned& release, unsigned& build);
bool GetProductVersionNos(const UnicodeString& fileName, unsigned& major, unsigned& minor, unsigned& release,
                          unsigned& build);
bool GetProductVersionNos(unsigned& major, unsigned& minor, unsigned& release, unsigned& build);

}  // namespace BTL
