#include "BTL/text/BTL_STR_StringValue.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "BTL/text/BTL_STR_Twins.h"

namespace BTL {
namespace {

constexpr int kPieceSize = 256;

/// The type that holds the text's bytes on a stream.
template <class C>
using GBytes = std::conditional_t<sizeof(C) == 1, AnsiString, UTF8String>;

}  // namespace

template <class C>
void GStringValue<C>::Write(std::ostream& out) const {
    const GBytes<C> bytes(text_);
    out << bytes.Length() << ' ';
    out.write(bytes.c_str(), bytes.Length());
}

template <class C>
void GStringValue<C>::Read(std::istream& in) {
    int count = 0;
    in >> count;
    in.get();

    // Piece by piece, since a damaged count must not decide how much memory is taken.
    AnsiString bytes;
    while (in && bytes.Length() < count) {
        char piece[kPieceSize];
        in.read(piece, std::min(count - bytes.Length(), kPieceSize));
        bytes += AnsiString(piece, static_cast<int>(in.gcount()));
    }
    text_ = GBytes<C>(bytes);
}

template <class C>
std::ostream& operator<<(std::ostream& out, const GStringValue<C>& text) {
    return out << GBytes<C>(text.vcl_str()).c_str();
}

template <class C>
std::istream& operator>>(std::istream& in, GStringValue<C>& text) {
    std::string word;
    in >> word;
    text = GStringValue<C>(GBytes<C>(AnsiString(word.c_str())));
    return in;
}

#define TWINS(C, Text)                                                        \
    template class GStringValue<C>;                                           \
    template std::ostream& operator<<(std::ostream&, const GStringValue<C>&); \
    template std::istream& operator>>(std::istream&, GStringValue<C>&);
BTL_INSTANTIATE_TWINS(TWINS)

}  // namespace BTL
