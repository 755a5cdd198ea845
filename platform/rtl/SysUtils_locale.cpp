/*
 * Builds number and date settings from Qt's locale data, once for the system before main runs and
 * later for a locale that the caller names.
 */
#include <algorithm>
#include <array>

#include <QLocale>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/private/QtText.h"

namespace {

char16_t FirstCharacter(const QString& text, char16_t fallback) {
    return text.isEmpty() ? fallback : text.front().unicode();
}

/// Keeps the order and the separator of the locale's short date, and nothing else of it.
void TakeDateFormat(const QString& pattern, TFormatSettings& formats) {
    std::array<QString, 3> fields = {"dd", "MM", "yyyy"};
    // Sorts the fields by where d, M and y first appear, so M/d/yy becomes MM/dd/yyyy. If no
    // separator is found, the default format stays.
    std::ranges::sort(fields, {}, [&](const QString& field) { return pattern.indexOf(field.front()); });
    const auto separator =
        std::ranges::find_if(pattern, [](QChar character) { return QString("./-").contains(character); });
    if (separator != pattern.end()) {
        formats.DateSeparator = separator->unicode();
        formats.ShortDateFormat = platform::FromQt(fields[0] + *separator + fields[1] + *separator + fields[2]);
    }
}

TFormatSettings FormatsOf(const QLocale& locale) {
    TFormatSettings formats;
    if (locale.language() != QLocale::C) {
        // The libraries above know these two decimal separators only.
        formats.DecimalSeparator = locale.decimalPoint() == u',' ? u',' : u'.';
        formats.ThousandSeparator = FirstCharacter(locale.groupSeparator(), u' ');
        TakeDateFormat(locale.dateFormat(QLocale::ShortFormat), formats);
    }
    return formats;
}

}  // namespace

// Set during dynamic initialisation, so the initialisers of globals in other source files cannot
// count on it being ready.
TFormatSettings FormatSettings = FormatsOf(QLocale::system());

TFormatSettings platform::LocaleFormats(const UnicodeString& localeName) {
    return FormatsOf(QLocale(ToQt(localeName)));
}
