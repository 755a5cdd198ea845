/*
 * Compares, replaces, formats and quotes strings, and takes file names apart. Two kinds of
 * comparison stand side by side: one folds just the ASCII letters and ignores the locale, the
 * other orders by the system's collation rules. The file name functions share two helpers that
 * find the last separator and the extension's dot. String positions count from 1, and 0 means not
 * found, which lets the results go straight into SubString.
 */
#include <algorithm>

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/private/QtText.h"

using platform::ToQtView;

namespace {

char16_t AsciiUpper(char16_t character) {
    return character >= u'a' && character <= u'z' ? character - u'a' + u'A' : character;
}

char16_t AsciiLower(char16_t character) {
    return character >= u'A' && character <= u'Z' ? character - u'A' + u'a' : character;
}

QCollator MakeCollator(Qt::CaseSensitivity sensitivity) {
    // The "C" locale would order by code point, and put every umlaut after 'z'.
    const QLocale system = QLocale::system();
    QCollator collator(system.language() == QLocale::C ? QLocale(QLocale::English) : system);
    collator.setCaseSensitivity(sensitivity);
    return collator;
}

/// A collator passes over some characters. Only texts that really are the same may compare equal, or a sorted list
/// would drop one of them as a duplicate.
template <Qt::CaseSensitivity Sensitivity>
int Collate(const UnicodeString& left, const UnicodeString& right) {
    // Each thread builds its own collator for each sensitivity at first use and keeps it from then
    // on.
    static thread_local const QCollator collator = MakeCollator(Sensitivity);
    const int exactOrder = ToQtView(left).compare(ToQtView(right), Sensitivity);
    if (exactOrder == 0) {
        return 0;
    }
    const int order = collator.compare(ToQtView(left), ToQtView(right));
    return order != 0 ? order : exactOrder;
}

bool IsSeparator(char16_t character) {
    return character == u'\\' || character == u'/';
}

int LastSeparator(const UnicodeString& fileName) {
    return fileName.LastDelimiter(u"\\/:");
}

/// Where the extension's dot stands, or just past the end.
int ExtensionPosition(const UnicodeString& fileName) {
    const int dot = fileName.LastDelimiter(u".");
    // A dot in a folder name does not count: in C:\a.b\file it stands before the last separator,
    // so there is no extension.
    return dot > LastSeparator(fileName) ? dot : fileName.Length() + 1;
}

}  // namespace

UnicodeString Trim(const UnicodeString& text) {
    return text.Trim();
}

UnicodeString TrimLeft(const UnicodeString& text) {
    return text.TrimLeft();
}

UnicodeString TrimRight(const UnicodeString& text) {
    return text.TrimRight();
}

UnicodeString UpperCase(const UnicodeString& text) {
    UnicodeString result = text;
    std::ranges::transform(result, result.begin(), AsciiUpper);
    return result;
}

UnicodeString LowerCase(const UnicodeString& text) {
    UnicodeString result = text;
    std::ranges::transform(result, result.begin(), AsciiLower);
    return result;
}

int CompareText(const UnicodeString& left, const UnicodeString& right) {
    const auto [inLeft, inRight] = std::ranges::mismatch(left, right, {}, AsciiUpper, AsciiUpper);
    // When one text is the start of the other, the shorter comes first; when both end together,
    // the difference is 0. Otherwise the first differing characters decide.
    if (inLeft == left.end() || inRight == right.end()) {
        return left.Length() - right.Length();
    }
    return AsciiUpper(*inLeft) - AsciiUpper(*inRight);
}

bool SameText(const UnicodeString& left, const UnicodeString& right) {
    return left.Length() == right.Length() && CompareText(left, right) == 0;
}

UnicodeString AnsiUpperCase(const UnicodeString& text) {
    return text.UpperCase();
}

UnicodeString AnsiLowerCase(const UnicodeString& text) {
    return text.LowerCase();
}

int AnsiCompareStr(const UnicodeString& left, const UnicodeString& right) {
    return Collate<Qt::CaseSensitive>(left, right);
}

int AnsiCompareText(const UnicodeString& left, const UnicodeString& right) {
    return Collate<Qt::CaseInsensitive>(left, right);
}

bool AnsiSameText(const UnicodeString& left, const UnicodeString& right) {
    // Collate gives 0 only when this plain comparison does, so equality needs no collator.
    return left.Length() == right.Length() && ToQtView(left).compare(ToQtView(right), Qt::CaseInsensitive) == 0;
}

UnicodeString StringReplace(const UnicodeString& text, const UnicodeString& pattern, const UnicodeString& replacement,
                            unsigned flags) {
    const UnicodeString searched = flags & rfIgnoreCase ? text.UpperCase() : text;
    const UnicodeString wanted = flags & rfIgnoreCase ? pattern.UpperCase() : pattern;
    UnicodeString result;
    int rest = 1;
    // The search goes on behind each match in the source and never looks at inserted text.
    // Doubling a quote, as AnsiQuotedStr does, therefore comes to an end. Without a match rest
    // stays 1 and the whole text is returned.
    while (const int found = searched.Pos(wanted, rest)) {
        result += text.SubString(rest, found - rest) + replacement;
        rest = found + wanted.Length();
        if (!(flags & rfReplaceAll)) {
            break;
        }
    }
    return result += text.SubString(rest);
}

UnicodeString Format(const UnicodeString& format, std::span<const UnicodeString> texts) {
    enum Group { kPercent = 1, kIndex, kLeft, kWidth, kLength, kType };
    // The parts after the percent sign are all optional, so a lone % or an unsupported %d matches
    // too and is refused below instead of being copied. The order of the groups must agree with
    // the enum.
    static const QRegularExpression specifier(R"(%(?:(%)|(?:(\d{1,4}):)?(-)?(\d{1,4})?(?:\.(\d{1,4}))?([sS])?))");

    const QString source = platform::ToQt(format);
    QString result;
    qsizetype done = 0;
    std::size_t next = 0;
    for (const QRegularExpressionMatch& match : specifier.globalMatch(source)) {
        result += source.sliced(done, match.capturedStart() - done);
        done = match.capturedEnd();
        if (match.hasCaptured(kPercent)) {
            result += u'%';
            continue;
        }
        if (match.hasCaptured(kIndex)) {
            // An index counts from 0 and also moves the place from which later specifiers go on:
            // after %1:s a plain %s takes the third text.
            next = match.captured(kIndex).toUInt();
        }
        if (!match.hasCaptured(kType) || next >= texts.size()) {
            throw EConvertError(u"Format '" + platform::FromQt(match.captured()) + u"' is invalid or has no argument");
        }
        QString text = platform::ToQt(texts[next++]);
        // Cutting comes before padding: %5.2s turns abc into three blanks and ab. The width itself
        // never shortens a text.
        if (match.hasCaptured(kLength)) {
            text.truncate(match.captured(kLength).toInt());
        }
        const int width = match.captured(kWidth).toInt();
        result += match.hasCaptured(kLeft) ? text.leftJustified(width) : text.rightJustified(width);
    }
    return platform::FromQt(result + source.sliced(done));
}

UnicodeString AnsiQuotedStr(const UnicodeString& text, char16_t quote) {
    const UnicodeString single(quote);
    return quote + StringReplace(text, single, single + quote, rfReplaceAll) + quote;
}

// Reads a quoted text from position and leaves position just behind the closing quote. With
// position 1 and the single quote, 'it''s',x gives it's and the position 8. Without an opening
// quote the result is empty and position does not move; without a closing one everything up to the
// end is taken.
UnicodeString AnsiExtractQuotedStr(const UnicodeString& text, int& position, char16_t quote) {
    const auto takeQuote = [&] {
        const bool found = position >= 1 && position <= text.Length() && text[position] == quote;
        position += found;
        return found;
    };
    UnicodeString result;
    if (!takeQuote()) {
        return result;
    }
    while (position <= text.Length()) {
        // A first quote either ends the text or, with a second one right behind it, stands for one
        // quote character.
        if (!takeQuote()) {
            result += text[position++];
        } else if (takeQuote()) {
            result += quote;
        } else {
            break;
        }
    }
    return result;
}

UnicodeString ExtractFilePath(const UnicodeString& fileName) {
    return fileName.SubString(1, LastSeparator(fileName));
}

UnicodeString ExtractFileDir(const UnicodeString& fileName) {
    const int last = LastSeparator(fileName);
    const bool endsAFolderName =
        last > 1 && IsSeparator(fileName[last]) && !IsSeparator(fileName[last - 1]) && fileName[last - 1] != u':';
    return fileName.SubString(1, endsAFolderName ? last - 1 : last);
}

UnicodeString ExtractFileDrive(const UnicodeString& fileName) {
    if (fileName.Length() < 2) {
        return {};
    }
    if (fileName[2] == u':') {
        return fileName.SubString(1, 2);
    }
    if (!IsSeparator(fileName[1]) || !IsSeparator(fileName[2])) {
        return {};
    }
    const auto serverEnd = std::find_if(fileName.begin() + 2, fileName.end(), IsSeparator);
    // Steps over the separator behind the server name, unless the text ends there.
    // \\server\share\dir gives \\server\share, and \\server comes back whole.
    const auto shareEnd = std::find_if(serverEnd + (serverEnd != fileName.end()), fileName.end(), IsSeparator);
    return fileName.SubString(1, static_cast<int>(shareEnd - fileName.begin()));
}

UnicodeString ExtractFileName(const UnicodeString& fileName) {
    return fileName.SubString(LastSeparator(fileName) + 1);
}

UnicodeString ExtractFileExt(const UnicodeString& fileName) {
    return fileName.SubString(ExtensionPosition(fileName));
}

UnicodeString ChangeFileExt(const UnicodeString& fileName, const UnicodeString& extension) {
    // The new extension must bring its own dot. A name without an extension just gets it appended.
    return fileName.SubString(1, ExtensionPosition(fileName) - 1) + extension;
}

UnicodeString IncludeTrailingPathDelimiter(const UnicodeString& path) {
    // An empty path also gets the delimiter.
    return !path.IsEmpty() && IsSeparator(path[path.Length()]) ? path : path + PathDelim;
}
