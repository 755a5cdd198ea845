/*
 * Derives a language from the country number in the host database or from the name of an .ids
 * file. Reading and replacing the language in a file name share FindLanguagePart, so both accept
 * the same names.
 */
#include "hostlink/AW_UTL_i18n.h"

#include <optional>

#include "BTL/core/UTL_Assert.h"
#include "hostlink/AW_Database.h"
#include "platform/db/DataSet.h"

namespace AW {
namespace {

constexpr std::int32_t kGermany = 276;
constexpr std::int32_t kUnitedKingdom = 826;
constexpr char16_t kDefaultLanguage[] = u"de";

struct CNamePart {
    int Position;
    int Length;
};

// Positions count from 1, and 0 means not found. For "Texts" and "Texts_en_GB.ids", base is 1,
// start is 7 and extension is 12, so the part has 5 characters. "Texts.ids" is turned down because
// its extension, at 6, lies before start; a name without the extension fails the same test with 0.
std::optional<CNamePart> FindLanguagePart(const UnicodeString& baseName, const UnicodeString& fileName) {
    const int base = fileName.Pos(baseName);
    const int start = base + baseName.Length() + 1;
    const int extension = fileName.Pos(u".ids");
    if (base == 0 || extension < start) {
        return std::nullopt;
    }
    return CNamePart{start, extension - start};
}

}  // namespace

std::int32_t GetDBCountryCode() {
    // The order of these declarations matters: the query is destroyed first, then the transaction,
    // and last the database that both use.
    CDatabase database;
    const CTransaction transaction(&database);
    const std::unique_ptr<TDataSet> query = database.CreateQuery(u"select CODE from SP_GET_COUNTRY");
    if (!UTL::Verify(query != nullptr, "AW_UTL_i18n", 36)) {
        return kGermany;
    }
    query->Open();
    const TField* code = query->FindField(u"CODE");
    return code ? code->getAsInteger() : kGermany;
}

UnicodeString CountryCodeToLanguage(std::int32_t code) {
    return code == kUnitedKingdom ? u"en_GB" : kDefaultLanguage;
}

UnicodeString GetDBLanguage() {
    return CountryCodeToLanguage(GetDBCountryCode());
}

UnicodeString GetIdsFileLanguage(const UnicodeString& baseName, const UnicodeString& fileName) {
    const auto part = FindLanguagePart(baseName, fileName);
    return part ? fileName.SubString(part->Position, part->Length) : kDefaultLanguage;
}

UnicodeString SetIdsFileLanguage(const UnicodeString& baseName, const UnicodeString& language,
                                 const UnicodeString& fileName) {
    UnicodeString result = fileName;
    if (const auto part = FindLanguagePart(baseName, fileName)) {
        // Deleting before inserting lets the languages differ in length: "Texts_de.ids" becomes
        // "Texts_en_GB.ids".
        result.Delete(part->Position, part->Length).Insert(language, part->Position);
    }
    return result;
}

}  // namespace AW
