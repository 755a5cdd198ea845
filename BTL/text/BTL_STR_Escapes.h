#pragma once

#include "BTL/text/BTL_STR_Text.h"

namespace BTL {

/// Writes backslash, line feed, carriage return and tab as \\, \n, \r and \t.
template <class C>
TBasicString<C> InsertEscapeSequences(const TBasicString<C>& text);
/// Reads them back. Any other sequence stays as it is.
template <class C>
TBasicString<C> ApplyEscapeSequences(const TBasicString<C>& text);

/// The same, with \' and \" as well.
template <class C>
TBasicString<C> InsertEscapeSequences2(const TBasicString<C>& text);
template <class C>
TBasicString<C> ApplyEscapeSequences2(const TBasicString<C>& text);

}  // namespace BTL
