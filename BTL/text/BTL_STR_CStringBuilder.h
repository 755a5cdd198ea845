#pragma once

#include <string>

#include "platform/rtl/Strings.h"

namespace BTL {

/// Assembles a text piece by piece.
class CStringBuilder {
public:
    static constexpr int kDefaultCapacity = 512;

    explicit CStringBuilder(int capacity = kDefaultCapacity);

    CStringBuilder& operator<<(char16_t character);
    CStringBuilder& operator<<(const UnicodeString& text);
    CStringBuilder& operator<<(const AnsiString& text);

    int getLength() const { return static_cast<int>(text_.size()); }
    UnicodeString ToString() const;
    /// 0 while the text is empty.
    char16_t LastChar() const { return text_.empty() ? u'\0' : text_.back(); }

private:
    std::u16string text_;
};

}  // namespace BTL
