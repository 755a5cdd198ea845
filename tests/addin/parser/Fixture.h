#pragma once

#include <algorithm>
#include <string>

#include "addin/parser/F6500_conversion.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/IniFiles.h"
#include "platform/win/Paths.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace F6500 {

inline TIniFile IdFile(const std::string& language) {
    return TIniFile(platform::FromNativePath(test::SourceDir() + "/data/ids/AddIn_TESMARO_" + language + ".ids"));
}

/// With the labels that we ship.
inline CConversionRules Rules(const UnicodeString& model = {}) {
    const TIniFile ids = IdFile("en_GB");
    return {CLabels([&](EIDS id) { return ids.ReadString(u"IDS", IntToStr(static_cast<int>(id)), {}); }), model};
}

/// ';' stands for a line end.
inline UnicodeString Lines(const UnicodeString& text) {
    return StringReplace(text, u";", u"\r\n", rfReplaceAll);
}

inline CProtokoll Convert(const UnicodeString& lines, const CConversionRules& rules = Rules()) {
    return ConvertRecord({.Text = Lines(lines)}, rules);
}

/// "name value/limit mark" for each value, joined with '|'.
inline std::string Summary(const CProtokoll& record) {
    UnicodeString text;
    for (const CMesswerte& value : record.Values) {
        text += (text.IsEmpty() ? u"" : u"|") + value.Name + u" " + value.Value + u"/" + value.Limit + u" " +
                u" -PF"[static_cast<int>(value.Result)];
    }
    return ToUtf8(text);
}

}  // namespace F6500
