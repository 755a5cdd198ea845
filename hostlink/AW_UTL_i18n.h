#pragma once

#include <cstdint>

#include "platform/rtl/Strings.h"

namespace AW {

/// The ISO 3166-1 number of the host database's country; Germany's when it names none. Runs a query on every call.
std::int32_t GetDBCountryCode();

/// "en_GB" for the United Kingdom, else "de".
UnicodeString CountryCodeToLanguage(std::int32_t code);

/// The language of the texts that are written into the host database.
UnicodeString GetDBLanguage();

/// The language in a bare file name of the form <baseName>_<language>.ids; "de" for any other name.
UnicodeString GetIdsFileLanguage(const UnicodeString& baseName, const UnicodeString& fileName);

/// The bare file name with its language replaced. A name of any other form is returned as it is.
UnicodeString SetIdsFileLanguage(const UnicodeString& baseName, const UnicodeString& language,
                                 const UnicodeString& fileName);

}  // namespace AW
