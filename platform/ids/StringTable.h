#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/rtl/Strings.h"

/// Texts named by a symbolic id inside a named section. Both names are compared exactly.
/// docs/string-tables.md describes the files.
class QZR_IDS {
public:
    using Inserts = std::vector<UnicodeString>;

    /// Adds the entries of one file, in place of earlier ones with the same name. False when it cannot be read.
    bool LoadFile(const UnicodeString& fileName);

    /// The section stays current until the next call; no lookup changes it.
    void SetSect(const UnicodeString& section) { section_ = section; }
    const UnicodeString& getSect() const { return section_; }

    /// The entry's text. A missing entry gives "section::id", so that the gap shows.
    UnicodeString ValueS(const UnicodeString& id) const;
    UnicodeString ValueS(const UnicodeString& section, const UnicodeString& id) const;

    /// The entry's text with each "%s" replaced by the next insert, and "%%" by a percent sign.
    /// Inserts that are left over are appended.
    UnicodeString ValueEval_VA(const UnicodeString& id, const Inserts& inserts) const;
    template <class... Texts>
    UnicodeString ValueEvalSect(const UnicodeString& section, const UnicodeString& id, const Texts&... inserts) const {
        return Fill(ValueS(section, id), {UnicodeString(inserts)...});
    }

private:
    static UnicodeString Fill(const UnicodeString& text, const Inserts& inserts);

    std::map<UnicodeString, std::map<UnicodeString, UnicodeString>> sections_;
    UnicodeString section_;
};

/// The table of the process, or null while none is loaded. Main thread only.
extern std::unique_ptr<QZR_IDS> g_IDS;

/// The top of the progress dialog, as the splash dialog placed it.
extern int gBottomBuf;

namespace platform {

/// Makes g_IDS the tables of that language in `folder`, with English for every entry that the language lacks.
/// The current section is kept. False, with g_IDS unchanged, when the folder holds no table to use.
bool LoadStringTables(const UnicodeString& folder, const UnicodeString& language);

/// g_IDS, or an empty table while none is loaded.
QZR_IDS& CurrentStringTable();

/// Of the two languages that are shipped, the one that a language code reads: "en_GB" for every English ("en",
/// "en_US", "EN-au"), "de" for every other code, the empty one included.
UnicodeString ShippedLanguage(const UnicodeString& code);

}  // namespace platform

// The same services without the test for a loaded table: with none, every entry is missing.
void I18N_SetSect(const UnicodeString& section);
UnicodeString I18N_Value(const UnicodeString& id);
UnicodeString I18N_Value(const UnicodeString& section, const UnicodeString& id);
template <class... Texts>
UnicodeString I18N_ValueEvalSect(const UnicodeString& section, const UnicodeString& id, const Texts&... inserts) {
    return platform::CurrentStringTable().ValueEvalSect(section, id, inserts...);
}
