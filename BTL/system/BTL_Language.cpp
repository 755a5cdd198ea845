#include "BTL/system/BTL_Language.h"

#include <iterator>

#include "BTL/config/BTL_IniFile.h"
#include "BTL/core/UTL_Assert.h"
#include "BTL/system/BTL_Paths.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"
#include "platform/win/Module.h"

namespace BTL {
namespace {

constexpr char kUnit[] = "BTL_Language";
constexpr char16_t kSection[] = u"MAIN";
constexpr char16_t kKey[] = u"Language";
constexpr char16_t kDefaultCode[] = u"de";
constexpr char16_t kBritishCode[] = u"EN_GB";
constexpr char16_t kDesignerExecutable[] = u"designer";

struct LanguageTexts {
    const char16_t* name;
    const char16_t* acronym;  ///< Also the language's code.
    const char16_t* a3Acronym;
};

/// In the order of ELanguage.
constexpr LanguageTexts kLanguages[] = {
    {u"", u"", u""},
    {u"German", u"DE", u"ger"},
    {u"English", u"EN", u"eng"},
    {u"Dutch", u"NL", u"nld"},
    {u"French", u"FR", u"fre"},
    {u"Italian", u"IT", u"ita"},
    {u"Spanish", u"ES", u"spa"},
    {u"Hungarian", u"HU", u"hun"},
    {u"Romanian", u"RO", u"rum"},
    {u"Klingon", u"XX", u"tlh"},
};

ELanguage currentLanguage = kLanguageGerman;

const LanguageTexts& TextsOf(ELanguage language) {
    return kLanguages[language >= 0 && language < std::ssize(kLanguages) ? language : kLanguageUnknown];
}

UnicodeString LanguageFile(const UnicodeString& file) {
    return file.IsEmpty() ? GetUserIniPath() + u"Language.ini" : file;
}

UnicodeString CreateIfNew(const UnicodeString& folder, UnicodeString& last) {
    if (folder != last) {
        ForceDirectories(folder);
        last = folder;
    }
    return folder;
}

}  // namespace

bool IsDevelopmentEnvironment() {
    return ::ExtractFileName(GetModuleFileName(nullptr)) == kDesignerExecutable;
}

UnicodeString ReadLanguage(const UnicodeString& file) {
    if (IsDevelopmentEnvironment()) {
        return kDefaultCode;
    }
    const UnicodeString path = LanguageFile(file);
    if (!::FileExists(path)) {
        UTL::THROW_XAssert((u"File " + path + u" missing!").c_str(), kUnit, __LINE__);
    }
    const UnicodeString code = CIniFile(kSection, path).GetVclString(kKey, kDefaultCode);
    const bool leavesFolder = code.LastDelimiter(u"\\/") > 0 || code.Contains(u"..");
    return leavesFolder ? UnicodeString(kDefaultCode) : code;
}

void WriteLanguage(const UnicodeString& code, const UnicodeString& file) {
    const UnicodeString path = LanguageFile(file);
    UTL::Verify(::FileExists(path), kUnit, __LINE__, "File Language.ini missing!");
    CIniFile(kSection, path).WriteString(kKey, code);
    currentLanguage = GetLanguage(code);
}

ELanguage GetLanguage(const UnicodeString& code) {
    for (int language = kLanguageGerman; language < std::ssize(kLanguages); ++language) {
        if (SameText(code, kLanguages[language].acronym)) {
            return static_cast<ELanguage>(language);
        }
    }
    return SameText(code, kBritishCode) ? kLanguageEnglish : kLanguageUnknown;
}

void SetDefLanguage() {
    currentLanguage = GetLanguage(ReadLanguage());
}

void SetCurLanguage(ELanguage language) {
    currentLanguage = language == kLanguageUnknown ? kLanguageGerman : language;
}

void SetCurrLanguage(ELanguage language) {
    SetCurLanguage(language);
}

ELanguage GetCurLanguage() {
    return currentLanguage;
}

ELanguage GetCurrLanguage() {
    return GetCurLanguage();
}

UnicodeString GetI18NLanguageName(ELanguage language) {
    return TextsOf(language).name;
}

UnicodeString GetLanguageAcronym(ELanguage language) {
    return TextsOf(language).acronym;
}

UnicodeString GetLanguageA3Acronym(ELanguage language) {
    return TextsOf(language).a3Acronym;
}

UnicodeString GetCurLanguageA3Acronym() {
    return GetLanguageA3Acronym(currentLanguage);
}

UnicodeString GetCurrLanguageA3Acronym() {
    return GetCurLanguageA3Acronym();
}

UnicodeString GetI18NLanguageDataPath(ELanguage language) {
    static UnicodeString last;
    return CreateIfNew(GetUserDataPath() + u"I18N\\" + GetI18NLanguageName(language) + PathDelim, last);
}

UnicodeString GetI18NLanguageDataPath() {
    return GetI18NLanguageDataPath(currentLanguage);
}

UnicodeString GetI18NLanguageBinPath(ELanguage language) {
    static UnicodeString last;
    return CreateIfNew(GetRootPath() + u"BIN_" + GetLanguageAcronym(language) + PathDelim, last);
}

}  // namespace BTL
