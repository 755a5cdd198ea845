#include "BTL/core/UTL_Flags.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "BTL/core/UTL_Assert.h"
#include "BTL/core/UTL_SV_IntVector.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/SysUtils.h"

namespace UTL {
namespace {

constexpr int kBitsPerByte = 8;
constexpr std::uint8_t kAllBits = 0xFF;
constexpr int kDebugGroupSize = 4;

enum CheckLine { kSetFlagLine = 334, kGetItemLine = 407, kSetItemLine = 415 };

char16_t Digit(bool flag) {
    return flag ? u'1' : u'0';
}

}  // namespace

CFlags::CFlags(int count, bool value) {
    setCount(count);
    if (value) {
        SetFlags();
    }
}

CFlags::CFlags(const CFlags& other, int count) : CFlags(other) {
    setCount(count);
}

void CFlags::setCount(int count) {
    count = std::max(count, 0);
    bits_.resize((count - 1) / kBitsPerByte + 1);
    count_ = count;
    ClearSpareBits();
}

bool CFlags::getItem(int index) const {
    return CheckIndex(index, kGetItemLine) && Get(index);
}

void CFlags::setItem(int index, bool value) {
    if (CheckIndex(index, kSetItemLine)) {
        Put(index, value);
    }
}

bool CFlags::SetFlag(int index, bool value) {
    if (!CheckIndex(index, kSetFlagLine) || Get(index) == value) {
        return false;
    }
    Put(index, value);
    return true;
}

void CFlags::SetFlags() {
    std::ranges::fill(bits_, kAllBits);
    ClearSpareBits();
}

void CFlags::ClearFlags() {
    std::ranges::fill(bits_, 0);
}

void CFlags::SetFlags(const CFlags& mask, bool value) {
    Combine(mask, [value](int own, int masked) { return value ? own | masked : own & ~masked; });
}

bool CFlags::AreAllFlagsFalse() const {
    return std::ranges::all_of(bits_, std::logical_not());
}

bool CFlags::AreAllFlagsTrue() const {
    return count_ > 0 && *this == CFlags(count_, true);
}

bool CFlags::Assign(const CFlags& other) {
    const bool changed = *this != other;
    *this = other;
    return changed;
}

bool CFlags::Assign(const CFlags* other) {
    return Assign(other ? *other : CFlags(count_));
}

void CFlags::Assign(const CIntVector& values) {
    setCount(values.getCount());
    for (int i = 0; i < count_; ++i) {
        Put(i, values[i] != 0);
    }
}

bool CFlags::operator<(const CFlags& other) const {
    return std::tie(count_, bits_) < std::tie(other.count_, other.bits_);
}

CFlags& CFlags::operator~() {
    return *this ^= CFlags(count_, true);
}

CFlags& CFlags::operator&=(const CFlags& other) {
    return Combine(other, std::bit_and());
}

CFlags& CFlags::operator|=(const CFlags& other) {
    return Combine(other, std::bit_or());
}

CFlags& CFlags::operator^=(const CFlags& other) {
    return Combine(other, std::bit_xor());
}

UnicodeString CFlags::getCommaText() const {
    UnicodeString text;
    for (int i = 0; i < count_; ++i) {
        if (i > 0) {
            text += u',';
        }
        text += Digit(Get(i));
    }
    return text;
}

void CFlags::setCommaText(const UnicodeString& text) {
    TStringList items;
    items.setCommaText(text);
    setCount(items.getCount());
    for (int i = 0; i < count_; ++i) {
        Put(i, StrToIntDef(items.getString(i), 0) != 0);
    }
}

UnicodeString CFlags::_GetDebugInfo() const {
    UnicodeString text = u"Byte-Count: " + IntToStr(std::ssize(bits_)) + u" Bits:";
    for (int i = 0; i < count_; ++i) {
        if (i % kDebugGroupSize == 0) {
            text += u' ';
        }
        text += Digit(Get(i));
    }
    return text;
}

bool CFlags::CheckIndex(int index, int line) const {
    return Verify(index >= 0 && index < count_, "UTL_Flags", line);
}

bool CFlags::Get(int index) const {
    return (bits_[index / kBitsPerByte] >> index % kBitsPerByte & 1) != 0;
}

void CFlags::Put(int index, bool value) {
    if (Get(index) != value) {
        bits_[index / kBitsPerByte] ^= 1 << index % kBitsPerByte;
    }
}

template <class Operation>
CFlags& CFlags::Combine(const CFlags& other, Operation operation) {
    for (std::size_t i = 0; i < std::min(bits_.size(), other.bits_.size()); ++i) {
        bits_[i] = static_cast<std::uint8_t>(operation(bits_[i], other.bits_[i]));
    }
    ClearSpareBits();
    return *this;
}

void CFlags::ClearSpareBits() {
    bits_.back() &= kAllBits >> (std::ssize(bits_) * kBitsPerByte - count_);
}

}  // namespace UTL
