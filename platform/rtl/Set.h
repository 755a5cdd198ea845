/*
 * Keeps a set of enumeration values as bits of one 32-bit word, so union, difference and
 * comparison are plain integer operations and a set is cheap to pass by value. Bit turns an
 * element into its mask, and its shift is defined for values 0 to 31 only.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

/// A set of the values 0 to 31 of an enumeration: `TFontStyles{fsBold, fsItalic}`.
template <class Enum>
class TSet {
public:
    using Element = Enum;

    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<Enum> elements) {
        for (const Enum element : elements) {
            Include(element);
        }
    }

    constexpr bool Contains(Enum element) const { return (bits_ & Bit(element)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr void Include(Enum element) { bits_ |= Bit(element); }
    constexpr void Exclude(Enum element) { bits_ &= ~Bit(element); }

    /// Bit n stands for the value n.
    constexpr std::uint32_t ToBits() const { return bits_; }
    static constexpr TSet FromBits(std::uint32_t bits) {
        TSet set;
        set.bits_ = bits;
        return set;
    }

    friend constexpr TSet operator+(TSet left, TSet right) { return FromBits(left.bits_ | right.bits_); }
    // Elements that the left set lacks have no effect: bits 0110 minus 1100 leave 0010.
    friend constexpr TSet operator-(TSet left, TSet right) { return FromBits(left.bits_ & ~right.bits_); }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr std::uint32_t Bit(Enum element) { return std::uint32_t{1} << static_cast<int>(element); }

    std::uint32_t bits_ = 0;
};
