#pragma once

#include <iosfwd>

#include "BTL/text/UTL_STR_Utilities.h"

namespace BTL {

/// A text whose positions count from 0, with a form for standard streams. There, UTF-16 text is written as UTF-8.
template <class C>
class GStringValue {
public:
    using Text = TBasicString<C>;

    GStringValue() = default;
    GStringValue(Text text) : text_(std::move(text)) {}
    GStringValue(const C* text) : text_(text) {}
    /// Exactly that many characters, NULs included.
    GStringValue(const C* text, int count) : text_(text, count) {}
    GStringValue(const UTF8String& text) requires std::same_as<C, char16_t> : text_(text.Decode()) {}

    const C* c_str() const { return text_.c_str(); }
    const Text& vcl_str() const { return text_; }
    int size() const { return text_.Length(); }
    int length() const { return size(); }
    int Length() const { return size(); }

    /// Raises ERangeError outside the text.
    C operator[](int index) const { return text_[PositionOf(index)]; }
    C& operator[](int index) { return text_[PositionOf(index)]; }

    int ToIntDef(int def) const { return text_.ToIntDef(def); }
    GStringValue LowerCase() const { return text_.LowerCase(); }
    GStringValue UpperCase() const { return text_.UpperCase(); }
    GStringValue Trim() const { return text_.Trim(); }
    GStringValue TrimLeft() const { return text_.TrimLeft(); }
    GStringValue TrimRight() const { return text_.TrimRight(); }
    GStringValue SubString(int start, int count) const { return text_.SubString(PositionOf(start), count); }

    /// The index at or after pos, or -1. A negative pos is an assertion.
    int find_first_of(C c, int pos) const { return UTL::find_first_of(c, c_str(), pos); }
    int find_first_not_of(C c, int pos) const { return UTL::find_first_not_of(c, c_str(), pos); }
    int find_first_of2(C c1, C c2, int pos) const { return UTL::find_first_of2(c1, c2, c_str(), pos); }

    /// The number of bytes, a blank and the bytes, so that every text comes back.
    void Write(std::ostream& out) const;
    /// Without a count the text becomes empty; of a stream that ends early it keeps what was there.
    void Read(std::istream& in);

private:
    static int PositionOf(int index) { return index < INT32_MAX ? index + 1 : index; }

    Text text_;
};

/// The bare characters up to the first NUL.
template <class C>
std::ostream& operator<<(std::ostream& out, const GStringValue<C>& text);
/// One word.
template <class C>
std::istream& operator>>(std::istream& in, GStringValue<C>& text);

using CAnsiString = GStringValue<char>;
using CUnicodeString = GStringValue<char16_t>;

}  // namespace BTL
