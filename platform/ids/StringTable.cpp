/*
 * Reads texts from table files into a map of sections and ids, and answers lookups from it.
 * LoadStringTables fills a new table completely before it replaces g_IDS, so a failed load leaves
 * the former one in use. The free functions go through CurrentStringTable and therefore work
 * before anything is loaded.
 */
#include "platform/ids/StringTable.h"

#include "platform/rtl/Lists.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"

std::unique_ptr<QZR_IDS> g_IDS;
int gBottomBuf = 0;

namespace {

constexpr char16_t kFallbackLanguage[] = u"en_GB";
constexpr char16_t kGerman[] = u"de";

bool IsEnclosed(const UnicodeString& text, char16_t first, char16_t last) {
    // Indexes count from 1. The minimum length keeps a lone quote from serving as both its opening
    // and its closing mark.
    return text.Length() >= 2 && text[1] == first && text[text.Length()] == last;
}

UnicodeString Inside(const UnicodeString& text) {
    return text.SubString(2, text.Length() - 2);
}

UnicodeString Unescape(const UnicodeString& text) {
    const UnicodeString letters = u"nrt\\";
    const UnicodeString meanings = u"\n\r\t\\";
    UnicodeString result;
    for (int i = 1; i <= text.Length(); ++i) {
        // The letter's place in letters picks the character at the same place in meanings: "n" is
        // 1, a line feed. An unknown letter gives 0, so the backslash stays, as does one that ends
        // the text.
        const int escape = text[i] == u'\\' && i < text.Length() ? letters.Pos(text[i + 1]) : 0;
        result += escape ? meanings[escape] : text[i];
        i += escape ? 1 : 0;
    }
    return result;
}

/// Whether any table of the language was loaded.
bool LoadLanguage(QZR_IDS& table, const UnicodeString& folder, const UnicodeString& language) {
    bool loaded = false;
    for (const TSearchRec& file : FindAll(folder + u"ids_*.ids", 0)) {
        if (LowerCase(file.Name).EndsWith(LowerCase(u"_" + language + u".ids"))) {
            // The |= calls LoadFile for every match, even after one has succeeded.
            loaded |= table.LoadFile(folder + file.Name);
        }
    }
    return loaded;
}

}  // namespace

bool QZR_IDS::LoadFile(const UnicodeString& fileName) {
    TStringList lines;
    try {
        lines.LoadFromFile(fileName, TEncoding::getUTF8());
    } catch (const EStreamError&) {
        return false;
    }
    UnicodeString section;
    for (const UnicodeString& rawLine : lines.ToStringArray()) {
        const UnicodeString line = rawLine.Trim();
        if (IsEnclosed(line, u'[', u']')) {
            // Entries ahead of the first heading go into the section with the empty name.
            section = Inside(line);
        } else if (const int equals = line.Pos(u'='); equals > 1 && line[1] != u';') {
            // Only the first equals sign divides the line: "a=b=c" gives the id "a" and the text
            // "b=c".
            const UnicodeString text = line.SubString(equals + 1).Trim();
            // The quotes come off after the trimming, so a quoted text can keep blanks at its
            // ends.
            sections_[section][line.SubString(1, equals - 1).Trim()] =
                Unescape(IsEnclosed(text, u'"', u'"') ? Inside(text) : text);
        }
    }
    return true;
}

UnicodeString QZR_IDS::ValueS(const UnicodeString& id) const {
    return ValueS(section_, id);
}

UnicodeString QZR_IDS::ValueS(const UnicodeString& section, const UnicodeString& id) const {
    if (const auto entries = sections_.find(section); entries != sections_.end()) {
        if (const auto entry = entries->second.find(id); entry != entries->second.end()) {
            return entry->second;
        }
    }
    return section + u"::" + id;
}

UnicodeString QZR_IDS::ValueEval_VA(const UnicodeString& id, const Inserts& inserts) const {
    return Fill(ValueS(id), inserts);
}

UnicodeString QZR_IDS::Fill(const UnicodeString& text, const Inserts& inserts) {
    // Inserts go straight to the result and are not scanned again, so a "%s" inside one stays as
    // it is. With the single insert "3", "%s of %s" becomes "3 of %s".
    UnicodeString result;
    auto insert = inserts.begin();
    for (int i = 1; i <= text.Length(); ++i) {
        const char16_t mark = text[i] == u'%' && i < text.Length() ? text[i + 1] : u'\0';
        if (mark == u's' && insert != inserts.end()) {
            result += *insert++;
            ++i;
        } else {
            result += text[i];
            i += mark == u'%' ? 1 : 0;
        }
    }
    // What the caller wanted to name must reach the user even when the entry is missing or has no place for it.
    for (; insert != inserts.end(); ++insert) {
        result += u" " + *insert;
    }
    return result;
}

namespace platform {

bool LoadStringTables(const UnicodeString& folder, const UnicodeString& language) {
    const UnicodeString path = IncludeTrailingPathDelimiter(folder);
    auto table = std::make_unique<QZR_IDS>();
    // English goes first, because a later file replaces entries of the same name.
    const bool hasFallback = LoadLanguage(*table, path, kFallbackLanguage);
    // The load must stand on the left of the &&; on the right it would be skipped whenever the
    // fallback was missing.
    if (!LoadLanguage(*table, path, language) && !hasFallback) {
        return false;
    }
    // Has to precede the move, while the former table and its section can still be reached.
    table->SetSect(CurrentStringTable().getSect());
    g_IDS = std::move(table);
    return true;
}

UnicodeString ShippedLanguage(const UnicodeString& code) {
    // A third character must be a separator, so "en-au" is English but "enx" is not.
    const bool english = code.Length() >= 2 && LowerCase(code.SubString(1, 2)) == u"en" &&
                         (code.Length() == 2 || code[3] == u'_' || code[3] == u'-' || code[3] == u'.');
    return english ? kFallbackLanguage : kGerman;
}

QZR_IDS& CurrentStringTable() {
    // Can be changed, so a section set before the first load is remembered here and carried into
    // the loaded table.
    static QZR_IDS empty;
    return g_IDS ? *g_IDS : empty;
}

}  // namespace platform

void I18N_SetSect(const UnicodeString& section) {
    platform::CurrentStringTable().SetSect(section);
}

UnicodeString I18N_Value(const UnicodeString& id) {
    return platform::CurrentStringTable().ValueS(id);
}

UnicodeString I18N_Value(const UnicodeString& section, const UnicodeString& id) {
    return platform::CurrentStringTable().ValueS(section, id);
}
