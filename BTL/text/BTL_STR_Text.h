#pragma once

#include <type_traits>

#include "platform/rtl/Strings.h"

// A text function of this folder that is a template exists for AnsiString (C = char) and UnicodeString
// (C = char16_t). Its first argument chooses the form, so that one has to be a string object; the others convert.
// Positions count from 1, and 0 means "not found".
//
// Call them qualified: where the platform has a routine of the same name, an unqualified call finds that one.

namespace BTL {

/// A further text argument: takes its type from the first one.
template <class C>
using GText = std::type_identity_t<TBasicString<C>>;

/// A character argument: takes its type from the text.
template <class C>
using GChar = std::type_identity_t<C>;

}  // namespace BTL
