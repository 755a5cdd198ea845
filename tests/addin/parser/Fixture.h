/*
 * Turns short texts into records and records back into one line, so that parser tests can state
 * input and outcome as plain strings.
 */
#pragma once

#include <algorithm>
#include <string>

#include "tests/addin/parser/Reading.h"
#include "tests/support/Testing.h"

namespace F6500 {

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
        // The mark is picked by the number of Result, which must lie in 0 to 3: 2 gives P and 3
        // gives F.
        text += (text.IsEmpty() ? u"" : u"|") + value.Name + u" " + value.Value + u"/" + value.Limit + u" " +
                u" -PF"[static_cast<int>(value.Result)];
    }
    return ToUtf8(text);
}

}  // namespace F6500
