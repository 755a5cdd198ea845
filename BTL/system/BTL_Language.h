#pragma once

#include "platform/rtl/Strings.h"

namespace BTL {

enum ELanguage : int {
    kLanguageUnknown,
    kLanguageGerman,
    kLanguageEnglish,
    kLanguageDutch,
    kLanguageFrench,
    kLanguageItalian,
    kLanguageSpanish,
    kLanguageHungarian,
    kLanguageRomanian,
    kLanguageKlingon,
};

/// True when the running program is the form designer, which has no settings of a user and always works in German.
bool IsDevelopmentEnvironment();

/// The user's language code, "de" by default. An empty `file` is "Language.ini" in the user's settings folder.
/// A missing file is a failed precondition. Callers make file names of the code, so one that holds a separator or
/// ".." counts as the default.
UnicodeString ReadLanguage(const UnicodeString& file = {});
/// Also makes it the current language, even when the code is unknown.
void WriteLanguage(const UnicodeString& code, const UnicodeString& file = {});

/// The language of a code such as "de" or "en_GB", in any case.
ELanguage GetLanguage(const UnicodeString& code);

// The current language is German until it is set. SetCurLanguage takes an unknown language for German.
void SetDefLanguage();
void SetCurLanguage(ELanguage language);
void SetCurrLanguage(ELanguage language);
ELanguage GetCurLanguage();
ELanguage GetCurrLanguage();

// Each is empty for an unknown language.
UnicodeString GetI18NLanguageName(ELanguage language);
UnicodeString GetLanguageAcronym(ELanguage language);
UnicodeString GetLanguageA3Acronym(ELanguage language);
UnicodeString GetCurLanguageA3Acronym();
UnicodeString GetCurrLanguageA3Acronym();

// Each creates its folder, unless it gave the same one last time.
UnicodeString GetI18NLanguageDataPath(ELanguage language);
UnicodeString GetI18NLanguageDataPath();
UnicodeString GetI18NLanguageBinPath(ELanguage language);

}  // namespace BTL
