#pragma once

#include <cstdint>

namespace UTL {

/// The part of GSimpleVector that does not depend on the item type. The host reads these fields in place.
class ASimpleVector {
public:
    /// Selects the constructors that take a capacity and a grow step.
    enum ECapacity { kCapacity };

    static constexpr int kDefaultGrowStep = 16;

    unsigned size() const { return count_; }
    int getCount() const { return static_cast<int>(count_); }
    int getCapacity() const { return capacity_; }
    bool empty() const { return count_ == 0; }

    /// Keeps the capacity.
    void clear() { count_ = 0; }
    void pop_back() {
        if (count_ != 0) {
            --count_;
        }
    }

    /// The capacity that the next step of growth reaches.
    int NewCapacity() const { return capacity_ + growStep_; }
    /// Reports an index that is not below the count, and then returns false.
    bool RangeCheck(unsigned index, const char* file, int line) const;

protected:
    ASimpleVector() = default;
    ASimpleVector(ECapacity, int capacity, int step) : ASimpleVector(capacity, 0, step) {}
    /// Negative sizes count as 0, and a step below 1 as 1.
    ASimpleVector(int capacity, int count, int step);

    /// A needed number of slots as a capacity. Throws std::length_error when no vector can be that large.
    static std::int32_t ToCapacity(std::uint64_t slots);

    std::int32_t growStep_ = kDefaultGrowStep;
    std::int32_t capacity_ = 0;
    std::uint32_t count_ = 0;
};

}  // namespace UTL
