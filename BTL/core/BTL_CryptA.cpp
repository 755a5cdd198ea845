#include "BTL/core/BTL_CryptA.h"

#include <array>
#include <utility>

namespace BTL {
namespace {

// Any other numbers would do as well, but could not read what these have written.
constexpr std::uint32_t kAddend = 41;
constexpr std::uint32_t kModulus = 127;
constexpr auto kTable = [] {
    std::array<std::int8_t, 256> table{};
    std::uint8_t entry = 0;
    for (std::int8_t& slot : table) {
        entry = static_cast<std::uint8_t>(entry * 109 + 57);
        slot = static_cast<std::int8_t>(entry);
    }
    return table;
}();

AnsiString SwapPairs(AnsiString text) {
    for (int i = 1; i < text.Length(); i += 2) {
        std::swap(text[i], text[i + 1]);
    }
    return text;
}

AnsiString ToggleMask(AnsiString text) {
    const auto length = static_cast<std::uint32_t>(text.Length());
    for (int i = 1; i <= text.Length(); ++i) {
        const auto mask = static_cast<char>((length * kTable[i % kTable.size()] + kAddend) % kModulus);
        if (text[i] != mask) {  // So that no zero byte arises.
            text[i] ^= mask;
        }
    }
    return text;
}

}  // namespace

AnsiString EncryptCLA(const AnsiString& text) {
    return ToggleMask(SwapPairs(text));
}

AnsiString DecryptCLA(const AnsiString& text) {
    return SwapPairs(ToggleMask(text));
}

}  // namespace BTL
