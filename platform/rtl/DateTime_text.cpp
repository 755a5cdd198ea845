/*
 * Writes and reads day counts as text, by the patterns and separators in FormatSettings.
 * FormatDateTime cuts a pattern into runs of one letter and lets FieldText write each. Reading
 * goes through ScanWhole, which runs one scan function over a Scanner; the scanner holds the
 * unread rest, so each step goes on where the former stopped. The StrTo functions wrap the
 * TryStrTo ones and throw on failure.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include <QDate>
#include <QLocale>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/private/QtText.h"

namespace {

/// A field is a run of one letter; from this length on, days and months are written by name.
constexpr int kShortNameRun = 3;

// The precision pads with zeros but does not cut: 7 with two digits is "07", 123 with one is
// "123".
UnicodeString Number(int value, int digits) {
    return FormatString(u"%.*d", digits, value);
}

QLocale::FormatType NameFormat(int run) {
    return run == kShortNameRun ? QLocale::ShortFormat : QLocale::LongFormat;
}

/// Nothing for a letter that is no field.
std::optional<UnicodeString> FieldText(char16_t letter, int run, TDateTime value) {
    const TDateTimeParts parts = DecodeDateTime(value);
    // Longer runs of a numeric field still pad to two digits only.
    const int digits = std::min(run, 2);
    switch (letter) {
        // A run of one or two gives the year within its century, 2005 as "05"; a longer run gives
        // four digits.
        case u'y': return run <= 2 ? Number(parts.year % 100, 2) : Number(parts.year, 4);
        case u'm':
            return run < kShortNameRun ? Number(parts.month, digits)
                                       : platform::FromQt(QLocale::system().monthName(parts.month, NameFormat(run)));
        case u'd': {
            const int weekday = QDate(parts.year, parts.month, parts.day).dayOfWeek();
            return run < kShortNameRun ? Number(parts.day, digits)
                                       : platform::FromQt(QLocale::system().dayName(weekday, NameFormat(run)));
        }
        case u'h': return Number(parts.hour, digits);
        case u'n': return Number(parts.minute, digits);
        case u's': return Number(parts.second, digits);
        // 7 ms is "7" for a single z and "007" for any longer run.
        case u'z': return Number(parts.millisecond, run == 1 ? 1 : 3);
        default: return std::nullopt;
    }
}

// Consumes a view from the front and skips blanks before each token. It does not own the
// characters, so the scanned text must outlive it.
class Scanner {
public:
    struct Field {
        int value = 0;
        int digits = 0;
    };

    explicit Scanner(const UnicodeString& text) : rest_(text.view()) {}

    bool AtEnd() {
        SkipBlanks();
        return rest_.empty();
    }

    bool Take(char16_t character) {
        SkipBlanks();
        const bool found = rest_.starts_with(character);
        // The bool counts as 0 or 1, so the character is consumed only when it matched.
        rest_.remove_prefix(found);
        return found;
    }

    /// Up to `count` numbers with the separator between them; none when one is malformed.
    std::vector<Field> TakeFields(char16_t separator, std::size_t count) {
        std::vector<Field> fields;
        // A separator that is taken must be followed by a number, so "1/2/" yields nothing. Once
        // `count` is reached, a further separator stays unread and is left to the caller.
        do {
            const std::optional<Field> field = TakeField();
            if (!field) {
                return {};
            }
            fields.push_back(*field);
        } while (fields.size() < count && Take(separator));
        return fields;
    }

    std::optional<Field> TakeField() {
        constexpr int kMaxDigits = 4;
        SkipBlanks();
        Field field;
        for (; !rest_.empty() && rest_.front() >= u'0' && rest_.front() <= u'9'; rest_.remove_prefix(1)) {
            // An overlong run fails as a whole instead of being split, and the value stays at or
            // below 9999.
            if (++field.digits > kMaxDigits) {
                return std::nullopt;
            }
            field.value = field.value * 10 + (rest_.front() - u'0');
        }
        return field.digits > 0 ? std::optional(field) : std::nullopt;
    }

private:
    // For a rest of blanks alone the search returns npos; the minimum turns that into the full
    // length, as removing more than the size is undefined.
    void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(u' '), rest_.size())); }

    std::u16string_view rest_;
};

int ThisYear() {
    return DecodeDateTime(Date()).year;
}

// Places a two-digit year in the hundred years that start 50 years ago. If this year is 2024,
// earliest is 1974: 30 gives 1974 + (30 - 74 + 100) % 100 = 2030, and 80 gives 1980. Years written
// with three or four digits are taken as they are.
int FullYear(Scanner::Field year) {
    if (year.digits > 2) {
        return year.value;
    }
    // Only here: asking for today's date reads the time zone anew.
    const int earliest = ThisYear() - 50;
    return earliest + (year.value - earliest % 100 + 100) % 100;
}

bool ScanDate(Scanner& scanner, TDateTime& value) {
    const auto fields = scanner.TakeFields(FormatSettings.DateSeparator, 3);
    if (fields.size() < 2) {
        return false;
    }
    const UnicodeString format = LowerCase(FormatSettings.ShortDateFormat);
    std::u16string order = fields.size() == 3 ? u"ymd" : u"md";
    // Sorts the letters by where the short date format first has them, so a letter's index is also
    // the index of its number. "dd.mm.yyyy" gives "dmy", and the year is then fields[2].
    std::ranges::stable_sort(order, {}, [&](char16_t letter) { return format.Pos(letter); });
    const auto field = [&](char16_t letter) { return fields[order.find(letter)]; };

    const int year = fields.size() == 3 ? FullYear(field(u'y')) : ThisYear();
    return TryEncodeDate(year, field(u'm').value, field(u'd').value, value);
}

bool ScanTime(Scanner& scanner, TDateTime& value) {
    auto fields = scanner.TakeFields(FormatSettings.TimeSeparator, 3);
    if (fields.empty()) {
        return false;
    }
    int millisecond = 0;
    // A fraction may only follow the seconds. The dot is accepted whatever the locale's decimal
    // separator is.
    if (fields.size() == 3 && (scanner.Take(FormatSettings.DecimalSeparator) || scanner.Take(u'.'))) {
        // Indexed by the number of digits: ".5" is 5 * 100 = 500 ms and ".05" is 5 * 10 = 50 ms.
        // Four digits are refused.
        constexpr int kScaleByDigits[] = {0, 100, 10, 1};
        const auto fraction = scanner.TakeField();
        if (!fraction || fraction->digits >= std::ssize(kScaleByDigits)) {
            return false;
        }
        millisecond = fraction->value * kScaleByDigits[fraction->digits];
    }
    // Missing minutes and seconds become 0, so a lone "14" reads as 14:00:00.
    fields.resize(3);
    return TryEncodeTime(fields[0].value, fields[1].value, fields[2].value, millisecond, value);
}

bool ScanDateAndTime(Scanner& scanner, TDateTime& value) {
    TDateTime time;
    // When the text ends after the date, ScanTime is not called and the time stays 0. A failing
    // time leaves the date already written to value, which ScanWhole shields its caller from.
    if (!ScanDate(scanner, value) || (!scanner.AtEnd() && !ScanTime(scanner, time))) {
        return false;
    }
    value = ComposeDateTime(value, time);
    return true;
}

// Scans into a local, so the caller's value changes only when the scan succeeds and nothing but
// blanks is left over.
bool ScanWhole(const UnicodeString& text, bool (*scan)(Scanner&, TDateTime&), TDateTime& value) {
    Scanner scanner(text);
    TDateTime scanned;
    if (!scan(scanner, scanned) || !scanner.AtEnd()) {
        return false;
    }
    value = scanned;
    return true;
}

TDateTime ReadOrThrow(const UnicodeString& text, bool (*read)(const UnicodeString&, TDateTime&), const char16_t* kind) {
    TDateTime value;
    if (!read(text, value)) {
        throw EConvertError(u"'" + text + u"' is not a valid " + kind);
    }
    return value;
}

}  // namespace

UnicodeString FormatDateTime(const UnicodeString& pattern, TDateTime value) {
    // Fields are matched in lower case, while literals are taken from the pattern itself and keep
    // their case. One position indexes both strings.
    const UnicodeString letters = LowerCase(pattern);
    UnicodeString text;
    char16_t formerField = 0;
    for (int position = 1; position <= pattern.Length();) {
        const char16_t letter = letters[position];
        if (letter == u'"' || letter == u'\'') {
            // The loop relies on this call to move position past the literal.
            text += AnsiExtractQuotedStr(pattern, position, letter);
            continue;
        }
        int run = 1;
        while (position + run <= letters.Length() && letters[position + run] == letter) {
            ++run;
        }
        // Separators and literals leave formerField alone, so the m in "hh:mm" still follows an h.
        // The minute is then recorded as n, which makes a later m the month again.
        const char16_t field = letter == u'm' && formerField == u'h' ? u'n' : letter;
        if (const auto fieldText = FieldText(field, run, value)) {
            text += *fieldText;
            formerField = field;
            position += run;
        } else {
            text += letter == u'/'   ? FormatSettings.DateSeparator
                    : letter == u':' ? FormatSettings.TimeSeparator
                                     : pattern[position];
            // Advances by one, not by the run, so each repeated literal character is written.
            ++position;
        }
    }
    return text;
}

UnicodeString DateToStr(TDateTime value) {
    return FormatDateTime(FormatSettings.ShortDateFormat, value);
}

UnicodeString TimeToStr(TDateTime value) {
    return FormatDateTime(FormatSettings.LongTimeFormat, value);
}

UnicodeString DateTimeToStr(TDateTime value) {
    const TDateTimeParts parts = DecodeDateTime(value);
    // Tested on the decoded parts, so a time that rounds to midnight counts as midnight.
    const bool midnight = parts.hour == 0 && parts.minute == 0 && parts.second == 0 && parts.millisecond == 0;
    return midnight ? DateToStr(value) : DateToStr(value) + u' ' + TimeToStr(value);
}

bool TryStrToDate(const UnicodeString& text, TDateTime& value) {
    return ScanWhole(text, ScanDate, value);
}

bool TryStrToTime(const UnicodeString& text, TDateTime& value) {
    return ScanWhole(text, ScanTime, value);
}

bool TryStrToDateTime(const UnicodeString& text, TDateTime& value) {
    // The separator is required before trying a time alone, because ScanTime would take a bare
    // number as an hour. The failed first scan has left value untouched.
    return ScanWhole(text, ScanDateAndTime, value) ||
           (text.Pos(FormatSettings.TimeSeparator) > 0 && TryStrToTime(text, value));
}

TDateTime StrToDate(const UnicodeString& text) {
    return ReadOrThrow(text, TryStrToDate, u"date");
}

TDateTime StrToTime(const UnicodeString& text) {
    return ReadOrThrow(text, TryStrToTime, u"time");
}

TDateTime StrToDateTime(const UnicodeString& text) {
    return ReadOrThrow(text, TryStrToDateTime, u"date and time");
}
