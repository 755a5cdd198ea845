/*
 * Converts text to and from bytes in one of four encodings, each a shared constant instance behind
 * a getter. The ANSI kind relies on the conversions between AnsiString and UnicodeString, and the
 * other kinds decode through Qt. Detect compares the start of the bytes with each preamble, which
 * GetPreamble makes by encoding U+FEFF.
 */
#include "platform/rtl/Encoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/rtl/private/QtText.h"

const TEncoding* TEncoding::getANSI() {
    static constexpr TEncoding kEncoding(Kind::Ansi);
    return &kEncoding;
}

const TEncoding* TEncoding::getUTF8() {
    static constexpr TEncoding kEncoding(Kind::Utf8);
    return &kEncoding;
}

const TEncoding* TEncoding::getUnicode() {
    static constexpr TEncoding kEncoding(Kind::Utf16LE);
    return &kEncoding;
}

const TEncoding* TEncoding::getBigEndianUnicode() {
    static constexpr TEncoding kEncoding(Kind::Utf16BE);
    return &kEncoding;
}

const TEncoding* TEncoding::Detect(const AnsiString& bytes) {
    // None of the three marks is the start of another, so the order of the tests does not affect
    // the result.
    for (const TEncoding* encoding : {getUTF8(), getUnicode(), getBigEndianUnicode()}) {
        if (bytes.StartsWith(encoding->GetPreamble())) {
            return encoding;
        }
    }
    return getANSI();
}

AnsiString TEncoding::GetPreamble() const {
    return kind_ == Kind::Ansi ? AnsiString() : GetBytes(u"\uFEFF");
}

AnsiString TEncoding::GetBytes(const UnicodeString& text) const {
    if (kind_ == Kind::Ansi) {
        return AnsiString(text);
    }
    if (kind_ == Kind::Utf8) {
        return AnsiString(ToUtf8(text));
    }
    // Without the WriteBom flag the encoder adds no mark, which GetPreamble relies on to get
    // exactly one.
    QStringEncoder encode(kind_ == Kind::Utf16LE ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    return AnsiString(QByteArray(encode(platform::ToQtView(text))).toStdString());
}

UnicodeString TEncoding::GetString(const AnsiString& bytes) const {
    if (kind_ == Kind::Ansi) {
        return bytes;
    }
    // Stateless treats a sequence cut off at the end as an error instead of holding it back for a
    // further call.
    QStringDecoder decode(kind_ == Kind::Utf8      ? QStringDecoder::Utf8
                          : kind_ == Kind::Utf16LE ? QStringDecoder::Utf16LE
                                                   : QStringDecoder::Utf16BE,
                          QStringDecoder::Flag::Stateless);
    return platform::FromQt(QString(decode(QByteArrayView(bytes.data(), bytes.Length()))));
}
