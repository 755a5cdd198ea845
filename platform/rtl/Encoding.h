#pragma once

#include "platform/rtl/Strings.h"

/// A text encoding. The instances are static; nobody owns one.
class TEncoding {
public:
    /// Windows-1252, which is also the default.
    static const TEncoding* getANSI();
    static const TEncoding* getUTF8();
    /// UTF-16, little-endian.
    static const TEncoding* getUnicode();
    static const TEncoding* getBigEndianUnicode();

    /// The encoding whose byte-order mark starts the bytes, else ANSI.
    static const TEncoding* Detect(const AnsiString& bytes);

    /// The byte-order mark; ANSI has none.
    AnsiString GetPreamble() const;
    /// Without a mark.
    AnsiString GetBytes(const UnicodeString& text) const;
    /// Skips the encoding's own mark.
    UnicodeString GetString(const AnsiString& bytes) const;

private:
    enum class Kind { Ansi, Utf8, Utf16LE, Utf16BE };

    explicit constexpr TEncoding(Kind kind) : kind_(kind) {}

    Kind kind_;
};
