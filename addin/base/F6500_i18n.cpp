/*
 * Finds, opens and reads the id files that hold the add-in's texts. Each concrete class works out
 * a file name in its constructor and hands it to Open, which swaps it for a shipped one where
 * needed, remembers the result and initialises the base reader with it. GetOpenedPath and
 * ReadProblem build on that remembered name, so they mean something only after Open has run.
 */
#include "addin/base/F6500_i18n.h"

#include "BTL/system/BTL_Ci18n.h"
#include "BTL/text/BTL_STR_Replace.h"
#include "addin_base/AWU_AddIn.h"
#include "addin_base/AWU_SystemErrors.h"
#include "hostlink/AW_UTL_i18n.h"
#include "platform/ids/StringTable.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"
#include "platform/win/LastError.h"
#include "platform/win/Paths.h"
#include "platform/win/Profile.h"

namespace F6500 {
namespace {

constexpr char16_t kBaseName[] = u"AddIn_TESMARO";
constexpr char16_t kExtension[] = u".ids";
/// Carries the file and the cause when the add-in base's string table lacks the text.
constexpr char16_t kUnreadableText[] =
    u"The text file \"%1\" of the add-in cannot be read (%2), so the import cannot start. Check that you may read it, "
    u"or install the add-in again.";

/// Asking the host costs a query.
const UnicodeString& DatabaseLanguage() {
    // Kept for later calls. An empty answer is not kept, so the next call asks again.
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
    // Pos counts from 1, so 1 means that the name starts with the head. "AddIn_TESMARO_fr.ids"
    // loses those 14 characters, and "fr.ids" goes on to ShippedLanguage; a name without the head
    // goes there whole.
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

UnicodeString AIdFile::ReadProblem() const {
    const UnicodeString path = GetOpenedPath();
    std::uint32_t error = ERROR_FILE_NOT_FOUND;
    // A folder of that name counts as present, so the cause then comes from the failed read and
    // not from the preset "not found".
    if (::FileExists(path) || DirectoryExists(path)) {
        if (platform::IsProfileReadable(path)) {
            return {};
        }
        // Read directly after the failed probe, since a further system call could replace the
        // code.
        error = GetLastError();
    }
    UnicodeString text = I18N_Value(BTL::kSectionAWU, u"IDS_Err_ReadIds");
    if (!text.Contains(u"%1") || !text.Contains(u"%2")) {
        text = kUnreadableText;
    }
    // The path goes in last, since it may itself hold "%2".
    return StringReplace(StringReplace(text, u"%2", AWU::CauseOf(error)), u"%1", platform::ShownPath(path));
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
