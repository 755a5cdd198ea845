#pragma once

#include <variant>

#include "platform/rtl/Variant.h"

/// The elements lie one after the other, with the first index changing fastest.
struct Variant::Array {
    std::vector<TVarArrayBound> bounds;
    std::vector<Variant> elements;    // Unused in a byte array,
    std::vector<std::uint8_t> bytes;  // which may hold a whole picture.

    const TVarArrayBound& Bound(int dimension) const;
    std::size_t Offset(std::initializer_list<int> indices) const;
};

/// What does not fit into the variant itself. 8-bit text is kept widened, which loses nothing.
struct Variant::Payload {
    std::variant<UnicodeString, TDecimal, Array> value;
};
