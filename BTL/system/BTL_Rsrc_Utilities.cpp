#include "BTL/system/BTL_Rsrc_Utilities.h"

#include "BTL/system/BTL_MessageBox.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"
#include "platform/win/Module.h"

namespace BTL {
namespace {

using Field = UnicodeString CVersionInfo::*;

struct VersionKey {
    const char16_t* name;
    Field field;
    const char16_t* placeholder;
    bool forLabel;
};

// The placeholders keep their spelling, since callers may compare with them.
constexpr VersionKey kKeys[] = {
    {u"ProductName", &CVersionInfo::ProductName, u"PRODUCTNAME_UNKNOWN", true},
    {u"OriginalFilename", &CVersionInfo::OriginalFilename, u"ORIGINAL_FILENAME_UNKNOWN", false},
    {u"InternalName", &CVersionInfo::InternalName, u"INERNAL_NAME_UNKNOWN", false},
    {u"Autor", &CVersionInfo::Author, u"AUTHOR_UNKNOWN", false},
    {u"FileVersion", &CVersionInfo::FileVersion, u"FILEVERSION_UNKOWN", false},
    {u"Builder", &CVersionInfo::Builder, u"BUILDER_UNKNOWN", false},
    {u"FileDescription", &CVersionInfo::FileDescription, u"DESCRIPTION_UNKNOWN", false},
    {u"LegalCopyright", &CVersionInfo::LegalCopyright, u"COPYRIGHT_UNKNOWN", true},
    {u"CompanyName", &CVersionInfo::CompanyName, u"COMPANYNAME_UNKONWN", true},
    {u"ProductVersion", &CVersionInfo::ProductVersion, u"PRODUCTVERSION_UNKNOWN", false},
    {u"LegalTrademarks", &CVersionInfo::LegalTrademarks, u"Not available!", true},
    {u"Comments", &CVersionInfo::Comments, u"COMMENTS_UNKNOWN", true},
};

UnicodeString CreationDate(const UnicodeString& fileName) {
    constexpr TFileDate kZeroFileTime{1601, 1, 1};
    const TFileDate date = GetFileCreationDate(fileName).value_or(kZeroFileTime);
    return FormatString(u"%4.4d_%2.2d_%2.2d", date.Year, date.Month, date.Day);
}

bool ReadKeys(CVersionInfo& info) {
    const auto strings = GetFileVersionInfo(info.FileName);
    if (!strings) {
        MessageBoxW(u"Failed to retrieve file version info", MB_OK);
        return false;
    }
    for (const VersionKey& key : kKeys) {
        const auto found = strings->find(key.name);
        const UnicodeString text = found == strings->end() ? key.placeholder : found->second;
        info.*key.field = key.forLabel ? StringReplace(text, u"&", u"&&", rfReplaceAll) : text;
    }
    const auto date = strings->find(u"Dateidatum");
    info.FileDate = date == strings->end() ? CreationDate(info.FileName) : date->second;
    return true;
}

CVersionInfo Defaults(const UnicodeString& fileName) {
    CVersionInfo info;
    info.FileName = fileName;
    info.FileDate = DateToStr(EncodeDate(1900, 1, 1));
    info.CompanyName = info.LegalCopyright = info.LegalTrademarks = u"TAVRIK";
    info.Comments = u"No Versioninfo available!";
    return info;
}

UnicodeString ReadField(const UnicodeString& fileName, Field field) {
    CVersionInfo info;
    ReadVersionInfo(fileName, info);
    return info.*field;
}

}  // namespace

bool ReadVersionInfo(const UnicodeString& fileName, CVersionInfo& info) {
    if (GetFileVersionInfoSize(fileName) == 0) {
        return false;
    }
    info.FileName = fileName;
    info.Tag = 0;
    try {
        return ReadKeys(info);
    } catch (const std::exception&) {
        info = Defaults(fileName);
        return false;
    }
}

bool GetFileVersionNos(const UnicodeString& fileName, unsigned& major, unsigned& minor, unsigned& release,
                       unsigned& build) {
    return VersionStrToVersionNos(ReadField(fileName, &CVersionInfo::FileVersion), major, minor, release, build);
}

bool GetFileVersionNos(unsigned& major, unsigned& minor, unsigned& release, unsigned& build) {
    return GetFileVersionNos(GetModuleFileName(nullptr), major, minor, release, build);
}

bool GetProductVersionNos(const UnicodeString& fileName, unsigned& major, unsigned& minor, unsigned& release,
                          unsigned& build) {
    return VersionStrToVersionNos(ReadField(fileName, &CVersionInfo::ProductVersion), major, minor, release, build);
}

bool GetProductVersionNos(unsigned& major, unsigned& minor, unsigned& release, unsigned& build) {
    return GetProductVersionNos(GetModuleFileName(nullptr), major, minor, release, build);
}

}  // namespace BTL
