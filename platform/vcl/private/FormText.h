#pragma once

// The syntax of stored forms; Reader.h shows it.

#include <vector>

#include "platform/rtl/Strings.h"

namespace platform {

struct FormValue {
    enum class Kind { Word, Text, Set, Texts };

    Kind kind = Kind::Word;
    /// Of a word or a text.
    UnicodeString text;
    /// Of a set or a list of texts.
    std::vector<UnicodeString> items;
};

struct FormStatement {
    enum class Kind { Object, Property, End };

    Kind kind = Kind::End;
    int line = 0;
    /// The component's name, or the property's path.
    UnicodeString name;
    UnicodeString className;
    FormValue value;
};

/// The statements of exactly one object, with an End for each Object. Raises EReadError.
std::vector<FormStatement> ParseFormText(const UnicodeString& text);

/// The message of a fault in this line of a stored form.
UnicodeString FormTextMessage(int line, const UnicodeString& reason);

}  // namespace platform
