#include "addin/base/F6500_i18n.h"

#include "BTL/text/BTL_STR_Replace.h"
#include "addin_base/AWU_AddIn.h"
#include "hostlink/AW_UTL_i18n.h"
#include "platform/ids/StringTable.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"

namespace F6500 {
namespace {

constexpr char16_t kBaseName[] = u"AddIn_TESMARO";
constexpr char16_t kExtension[] = u".ids";

/// Asking the host costs a query.
const UnicodeString& DatabaseLanguage() {
    static UnicodeString language;
    if (language.IsEmpty()) {
        language = AW::GetDBLanguage();
    }
    return language;
}

UnicodeString IdFolder() {
    return AWU::gAddIn->GetAddInPath() + u"Data\\IDS\\";
}

}  // namespace

UnicodeString ShippedIdFileName(const UnicodeString& fileName) {
    if (FileExists(IdFolder() + fileName)) {
        return fileName;
    }
    const UnicodeString head = UnicodeString(kBaseName) + u"_";
    UnicodeString language = fileName;
    if (language.Pos(head) == 1) {
        language.Delete(1, head.Length());
    }
    // Every other English reads the British file, every other language the German.
    return head + platform::ShippedLanguage(language) + kExtension;
}

AIdFile::AIdFile() : Gi18nIniFile(kBaseName) {}

void AIdFile::Open(const UnicodeString& fileName) {
    fOpenedName = ShippedIdFileName(fileName);
    Init(u"IDS", fOpenedName, nullptr, IdFolder());
}

UnicodeString AIdFile::GetOpenedPath() const {
    return IdFolder() + fOpenedName;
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
