#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/Strings.h"

namespace UTL {

class CIntVector;

/// A set of flags that count from 0. A bad index is reported; after a No it reads false and changes nothing.
class CFlags {
public:
    /// A negative count is 0.
    explicit CFlags(int count = 0, bool value = false);
    /// The other's flags, cut off or filled up with false.
    CFlags(const CFlags& other, int count);
    // Never moved from: every set owns at least one byte.
    CFlags(const CFlags&) = default;
    CFlags& operator=(const CFlags&) = default;

    int getCount() const { return count_; }
    /// Added flags are false.
    void setCount(int count);
    void Clear() { setCount(0); }

    bool getItem(int index) const;
    void setItem(int index, bool value);
    /// Tells whether the flag changed.
    bool SetFlag(int index, bool value);
    bool ChangeFlag(int index, bool value) { return SetFlag(index, value); }

    void SetFlags();
    void ClearFlags();
    /// Gives the value to the flags that are true in the mask.
    void SetFlags(const CFlags& mask, bool value);
    void ClearFlags(const CFlags& mask) { SetFlags(mask, false); }
    bool AreAllFlagsFalse() const;
    /// False for a set without flags.
    bool AreAllFlagsTrue() const;

    /// Tells whether anything changed.
    bool Assign(const CFlags& other);
    /// Null clears the flags and keeps the count.
    bool Assign(const CFlags* other);
    /// One flag for each value, true where it is not 0.
    void Assign(const CIntVector& values);

    bool operator==(const CFlags& other) const = default;
    /// By count, then byte by byte.
    bool operator<(const CFlags& other) const;
    /// Inverts this set itself, not a copy.
    CFlags& operator~();

    // These combine the bytes that both sets have, and keep the left one's count and further bytes.
    CFlags& operator&=(const CFlags& other);
    CFlags& operator|=(const CFlags& other);
    CFlags& operator^=(const CFlags& other);
    CFlags operator&(const CFlags& other) const { return CFlags(*this) &= other; }
    CFlags operator|(const CFlags& other) const { return CFlags(*this) |= other; }
    CFlags operator^(const CFlags& other) const { return CFlags(*this) ^= other; }

    /// "1,0,1".
    UnicodeString getCommaText() const;
    /// An item that is no integer is false.
    void setCommaText(const UnicodeString& text);
    UnicodeString _GetDebugInfo() const;

private:
    bool CheckIndex(int index, int line) const;
    bool Get(int index) const;
    void Put(int index, bool value);
    template <class Operation>
    CFlags& Combine(const CFlags& other, Operation operation);
    void ClearSpareBits();

    int count_ = 0;
    std::vector<std::uint8_t> bits_;  // Least significant bit first; the bits beyond the count are always 0.
};

}  // namespace UTL
