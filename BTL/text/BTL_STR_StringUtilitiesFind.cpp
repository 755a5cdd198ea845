#include "BTL/text/BTL_STR_StringUtilitiesFind.h"

#include <algorithm>

#include "BTL/text/BTL_STR_Twins.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {
namespace {

using Private::CharAt;
using Private::IsDigit;
using Private::IsSign;

// Each Skip function returns the position after what it skipped.

int SkipDigits(const UnicodeString& text, int position) {
    while (IsDigit(CharAt(text, position))) {
        ++position;
    }
    return position;
}

int SkipFraction(const UnicodeString& text, int position) {
    const char16_t c = CharAt(text, position);
    const bool separator = c == u'.' || c == u',' || c == FormatSettings.DecimalSeparator;
    return separator && IsDigit(CharAt(text, position + 1)) ? SkipDigits(text, position + 1) : position;
}

int SkipExponent(const UnicodeString& text, int position) {
    if (CharAt(text, position) != u'E' && CharAt(text, position) != u'e') {
        return position;
    }
    const int start = position + 1;
    const int end = SkipFraction(text, SkipDigits(text, IsSign(CharAt(text, start)) ? start + 1 : start));
    return end > start ? end : position;
}

}  // namespace

bool Find1stInt(const UnicodeString& text, int& position, int& length) {
    const char16_t* digit = std::ranges::find_if(text, IsDigit<char16_t>);
    if (digit == text.end()) {
        position = length = 0;
        return false;
    }
    const int first = static_cast<int>(digit - text.begin()) + 1;
    position = IsSign(CharAt(text, first - 1)) ? first - 1 : first;
    length = SkipDigits(text, first) - position;
    return true;
}

bool Find1stFloat(const UnicodeString& text, int& position, int& length) {
    if (!Find1stInt(text, position, length)) {
        return false;
    }
    length = SkipExponent(text, SkipFraction(text, position + length)) - position;
    return true;
}

UnicodeString Cut1stFloat(const UnicodeString& text, int& position) {
    int length = 0;
    return Find1stFloat(text, position, length) ? text.SubString(position, length) : UnicodeString();
}

UnicodeString Cut1stFloat(const UnicodeString& text) {
    int position = 0;
    return Cut1stFloat(text, position);
}

}  // namespace BTL
