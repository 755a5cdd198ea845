/*
 * Opens the add-in's id files and looks up texts in them. Ci18n uses the name from getFileName as
 * it is, while Ci18nDB first has it fitted to the database's language.
 */
#include "addin/shell/F6500_i18n.h"

#include "BTL/text/BTL_STR_Replace.h"
#include "addin_base/AWU_AddIn.h"
#include "hostlink/AW_UTL_i18n.h"

namespace F6500 {
namespace {

constexpr char16_t kBaseName[] = u"AddIn_TESMARO";

/// Asking the host costs a query.
const UnicodeString& DatabaseLanguage() {
    static UnicodeString language;
    // Only a non-empty answer is kept; after an empty one the next call asks again.
    if (language.IsEmpty()) {
        language = AW::GetDBLanguage();
    }
    return language;
}

}  // namespace

AIdFile::AIdFile() : Gi18nIniFile(kBaseName) {}

void AIdFile::Open(const UnicodeString& fileName) {
    Init(u"IDS", fileName, nullptr, AWU::gAddIn->GetAddInPath() + u"Data\\IDS\\");
}

UnicodeString AIdFile::GetString(EIDS id) {
    return BTL::ExchangeAll(Gi18nIniFile::GetString(id), u"%TESTDEVICE%", AWU::gAddIn->GetAddInTitle());
}

Ci18n::Ci18n() {
    Open(getFileName());
}

Ci18nDB::Ci18nDB() {
    Open(AW::SetIdsFileLanguage(kBaseName, DatabaseLanguage(), getFileName()));
}

}  // namespace F6500
