#include "BTL/text/BTL_STR_CStringBuilder.h"

#include <algorithm>

namespace BTL {

CStringBuilder::CStringBuilder(int capacity) {
    text_.reserve(std::max(capacity, 0));
}

CStringBuilder& CStringBuilder::operator<<(char16_t character) {
    text_ += character;
    return *this;
}

CStringBuilder& CStringBuilder::operator<<(const UnicodeString& text) {
    text_ += text.view();
    return *this;
}

CStringBuilder& CStringBuilder::operator<<(const AnsiString& text) {
    return *this << UnicodeString(text);
}

UnicodeString CStringBuilder::ToString() const {
    return UnicodeString(text_);
}

}  // namespace BTL
