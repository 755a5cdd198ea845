#include "BTL/system/BTL_Registry.h"

#include <iostream>

#include "BTL/system/BTL_Ci18n.h"
#include "BTL/system/BTL_Log.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/LastError.h"
#include "platform/win/SystemInformation.h"

namespace {

template <class... Names>
void Check(std::uint32_t error, const char16_t* textId, const Names&... names) {
    if (error != ERROR_SUCCESS) {
        throw RegistryError(I18N_ValueEvalSect(BTL::kSectionBTL, textId, names...), static_cast<std::int32_t>(error));
    }
}

void Prompt(const UnicodeString& value) {
    std::cout << "REG VALUE:: " << ToUtf8(value) << std::endl;
}

}  // namespace

RegistryError::RegistryError(const UnicodeString& errorText, std::int32_t code)
    : Exception({}), text(errorText), errorCode(code), errMsg(SysErrorMessage(code)) {}

CRegistry::CRegistry() : wow64(IsWow64Process()) {}

void CRegistry::openKey(HKEY root, const UnicodeString& key, bool readOnly) {
    accessMask = (readOnly ? KEY_READ : KEY_ALL_ACCESS) | (wow64 ? KEY_WOW64_64KEY : 0);
    Check(RegOpenKey(root, key, accessMask, keyHandle), u"IDS_REGERR_OPENKEY", key);
}

template <class Data>
Data CRegistry::Read(HKEY root, const UnicodeString& key, const UnicodeString& value) {
    openKey(root, key, true);
    Data data{};
    Check(RegGetValue(keyHandle, value, data), u"IDS_REGERR_OPENKEY_VALUE", key, value);
    return data;
}

void CRegistry::Write(HKEY root, const UnicodeString& key, const UnicodeString& value, const TRegistryData& data) {
    openKey(root, key, false);
    Check(RegSetValue(keyHandle, value, data), u"IDS_REGERR_WRITEKEY_VALUE", key, value);
}

std::uint32_t CRegistry::ReadDwordValue(HKEY root, const UnicodeString& key, const UnicodeString& value) {
    dwordValue = Read<std::uint32_t>(root, key, value);
    return dwordValue;
}

UnicodeString CRegistry::ReadStrValue(HKEY root, const UnicodeString& key, const UnicodeString& value) {
    strValue = handleString(Read<UnicodeString>(root, key, value));
    return handleString(strValue);
}

void CRegistry::SetDwordValue(HKEY root, const UnicodeString& key, const UnicodeString& value, std::uint32_t data) {
    Write(root, key, value, data);
}

void CRegistry::SetStrValue(HKEY root, const UnicodeString& key, const UnicodeString& value,
                            const UnicodeString& data) {
    Write(root, key, value, data);
}

void CRegistry::promptRegStr() const {
    Prompt(handleString(strValue));
}

void CRegistry::promptRegVal() const {
    Prompt(UIntToStr(dwordValue));
}

namespace BTL {

UnicodeString AppRegInstalledPath(const UnicodeString& appId) {
    const UnicodeString key = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + appId + u"_is1\\";
    try {
        return CRegistry().ReadStrValue(HKEY_LOCAL_MACHINE, key, u"Inno Setup: App Path") + PathDelim;
    } catch (const RegistryError& error) {
        Log(error.text + error.getErrMsg());
        return {};
    }
}

bool AppIsInstalled(const UnicodeString& appId) {
    return !AppRegInstalledPath(appId).IsEmpty();
}

}  // namespace BTL
