#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "BTL/core/UTL_Assert.h"
#include "BTL/core/UTL_SV_ASimpleVector.h"

namespace UTL {

/// A growable array of plain values. It grows by a fixed step, so reserve() before a long series of additions. It never
/// owns what pointer items point to. Growth and assignment invalidate iterators.
///
/// A checked operation whose report is answered No changes nothing and reads T().
template <class T>
class GSimpleVector : public ASimpleVector {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    GSimpleVector() = default;
    explicit GSimpleVector(int n, T value = T()) : ASimpleVector(n, n, kDefaultGrowStep), items_(Allocate(capacity_)) {
        std::fill(begin(), end(), value);
    }
    GSimpleVector(ECapacity tag, int capacity, int step = kDefaultGrowStep)
        : ASimpleVector(tag, capacity, step), items_(Allocate(capacity_)) {}
    GSimpleVector(const GSimpleVector& other) : ASimpleVector(other), items_(Allocate(capacity_)) {
        std::copy(other.begin(), other.end(), begin());
    }
    GSimpleVector(GSimpleVector&& other) noexcept { swap(other); }
    /// Takes over the other's grow step and capacity too.
    GSimpleVector& operator=(GSimpleVector other) noexcept {
        swap(other);
        return *this;
    }

    /// Takes the other's items, or none for null, and keeps the own grow step.
    GSimpleVector& Assign(const GSimpleVector* other) {
        if (other != this) {
            clear();
            if (other) {
                append(*other);
            }
        }
        return *this;
    }
    void assign(unsigned n, T value) {
        clear();
        insert(begin(), n, value);
    }
    void assign(const T* first, const T* last) {
        clear();
        insert(begin(), first, last);
    }

    // Size and capacity

    /// Grows to exactly n slots; never shrinks.
    void reserve(unsigned n) { Reserve(n); }
    void resize(unsigned n, T value = T()) {
        if (n > count_) {
            insert(end(), n - count_, value);
        }
        count_ = n;
    }

    // Unchecked access

    T& operator[](unsigned i) { return items_[i]; }
    const T& operator[](unsigned i) const { return items_[i]; }
    T& front() { return items_[0]; }
    const T& front() const { return items_[0]; }
    T& back() { return items_[count_ - 1]; }
    const T& back() const { return items_[count_ - 1]; }
    T* begin() { return items_.get(); }
    const T* begin() const { return items_.get(); }
    T* end() { return begin() + count_; }
    const T* end() const { return begin() + count_; }
    auto rbegin() { return std::reverse_iterator(end()); }
    auto rbegin() const { return std::reverse_iterator(end()); }
    auto rend() { return std::reverse_iterator(begin()); }
    auto rend() const { return std::reverse_iterator(begin()); }

    // Checked access

    T& at(unsigned i) { return Checked(i, kAtLine); }
    const T& at(unsigned i) const { return Checked(i, kConstAtLine); }
    T getItem(int i) const { return Checked(i, kGetItemLine); }
    void setItem(int i, T value) { Checked(i, kSetItemLine) = value; }

    // Adding and removing

    void push_back(T value) { insert(end(), value); }
    void push_front(T value) { insert(begin(), value); }
    GSimpleVector& Add(T value) {
        push_back(value);
        return *this;
    }
    T* insert(T* pos, T value) {
        const std::ptrdiff_t index = pos - begin();
        if (getCount() == capacity_) {
            reserve(NewCapacity());
        }
        T* slot = OpenGap(index, 1);
        *slot = value;
        return slot;
    }
    void insert(T* pos, unsigned n, T value) { std::fill_n(OpenGap(pos - begin(), n), n, value); }
    /// The range must not lie in this vector.
    void insert(T* pos, const T* first, const T* last) {
        if (Verify(last >= first, kUnit, kInsertRangeLine)) {
            std::copy(first, last, OpenGap(pos - begin(), last - first));
        }
    }
    void append(const GSimpleVector& other) {
        const unsigned n = other.count_;
        T* gap = OpenGap(count_, n);
        std::copy_n(other.begin(), n, gap);
    }
    T* erase(T* pos) { return erase(pos, pos + 1); }
    T* erase(T* first, T* last) {
        if (Verify(last >= first, kUnit, kEraseRangeLine)) {
            CutAt(std::copy(last, end(), first));
        }
        return first;
    }
    void Delete(int i) {
        if (Verify(IsIndex(i), kUnit, kDeleteLine)) {
            erase(begin() + i);
        }
    }
    /// Removes the first equal item and returns its index, or -1.
    int Remove(T value) {
        const int index = IndexOf(value);
        if (index >= 0) {
            erase(begin() + index);
        }
        return index;
    }

    // Search, order and comparison. An index is that of the first match, or -1.

    int IndexOf(T value) const { return IndexAt(std::find(begin(), end(), value)); }
    bool ContainsUnsorted(T value) const { return IndexOf(value) >= 0; }
    int IndexOfMaxValue() const { return IndexAt(std::max_element(begin(), end())); }
    int IndexOfMinValue() const { return IndexAt(std::min_element(begin(), end())); }
    void Sort() { std::sort(begin(), end()); }
    void Reverse() { std::reverse(begin(), end()); }
    void Swap(int i, int j) {
        if (Verify(IsIndex(i), kUnit, kSwapFirstLine) && Verify(IsIndex(j), kUnit, kSwapSecondLine)) {
            std::swap(items_[i], items_[j]);
        }
    }
    bool operator==(const GSimpleVector& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }
    bool operator<(const GSimpleVector& other) const {
        return std::lexicographical_compare(begin(), end(), other.begin(), other.end());
    }

    // Set operations, for vectors that are sorted in ascending order

    /// The first index whose item is not less than the value.
    unsigned InsIndexOf(T value) const {
        return static_cast<unsigned>(std::lower_bound(begin(), end(), value) - begin());
    }
    /// Sets the index to InsIndexOf(value) and tells whether the value is there.
    bool FindIndexOf(T value, unsigned& index) const {
        index = InsIndexOf(value);
        return index < count_ && items_[index] == value;
    }
    bool ContainsSorted(T value) const {
        unsigned index = 0;
        return FindIndexOf(value, index);
    }
    /// A binary search, like ContainsSorted.
    bool Contains(T value) const { return ContainsSorted(value); }
    /// The index of the new item, or -1 for a duplicate that is not allowed.
    int AddSorted(T value, bool allowDuplicates) {
        unsigned index = 0;
        if (FindIndexOf(value, index) && !allowDuplicates) {
            return -1;
        }
        insert(begin() + index, value);
        return static_cast<int>(index);
    }
    void DelSorted(T value) {
        if (unsigned index = 0; FindIndexOf(value, index)) {
            erase(begin() + index);
        }
    }
    void DelAllSorted(T value) {
        const auto [first, last] = std::equal_range(begin(), end(), value);
        erase(first, last);
    }
    void DelSortedAll(T value) { DelAllSorted(value); }
    void DelAllSorted(const GSimpleVector& other) {
        if (&other == this) {
            clear();
        }
        CutAt(std::remove_if(begin(), end(), [&](T item) { return other.ContainsSorted(item); }));
    }
    void Union(const GSimpleVector& other) {
        for (T item : other) {
            AddSorted(item, false);
        }
    }
    void Intersect(const GSimpleVector& other) {
        CutAt(std::remove_if(begin(), end(), [&](T item) { return !other.ContainsSorted(item); }));
    }
    /// Becomes the items that two other vectors have in common, each once.
    void Intersect(const GSimpleVector& a, const GSimpleVector& b) {
        if (Verify(&a != this && &b != this, kUnit, kIntersectLine)) {
            a.size() < b.size() ? DoIntersect(a, b) : DoIntersect(b, a);
        }
    }
    void DoIntersect(const GSimpleVector& smaller, const GSimpleVector& larger) {
        Verify(larger.size() >= smaller.size(), kUnit, kDoIntersectLine);  // The wrong order only costs time.
        clear();
        for (T item : smaller) {
            if (larger.ContainsSorted(item)) {
                AddSorted(item, false);
            }
        }
    }

private:
    static constexpr const char* kUnit = "UTL_SV_GSimpleVector";
    enum CheckLine {
        kAtLine = 132,
        kConstAtLine = 139,
        kGetItemLine = 142,
        kSetItemLine = 143,
        kInsertRangeLine = 325,
        kEraseRangeLine = 354,
        kSwapFirstLine = 376,
        kSwapSecondLine = 377,
        kDeleteLine = 387,
        kIntersectLine = 525,
        kDoIntersectLine = 537,
    };

    static std::unique_ptr<T[]> Allocate(int capacity) {
        return capacity > 0 ? std::make_unique_for_overwrite<T[]>(capacity) : nullptr;
    }

    void swap(GSimpleVector& other) noexcept {
        std::swap(growStep_, other.growStep_);
        std::swap(capacity_, other.capacity_);
        std::swap(count_, other.count_);
        std::swap(items_, other.items_);
    }
    void Reserve(std::uint64_t slots) {
        if (const int capacity = ToCapacity(slots); capacity > capacity_) {
            auto grown = Allocate(capacity);
            std::copy(begin(), end(), grown.get());
            items_ = std::move(grown);
            capacity_ = capacity;
        }
    }
    /// Makes room for n items at the index and returns the first of their slots.
    T* OpenGap(std::ptrdiff_t index, std::uint64_t n) {
        Reserve(count_ + n);
        std::copy_backward(begin() + index, end(), end() + n);
        count_ += static_cast<std::uint32_t>(n);
        return begin() + index;
    }
    void CutAt(const T* newEnd) { count_ = static_cast<std::uint32_t>(newEnd - begin()); }
    bool IsIndex(int i) const { return i >= 0 && i < getCount(); }
    int IndexAt(const T* found) const { return found == end() ? -1 : static_cast<int>(found - begin()); }
    T& Checked(unsigned i, CheckLine line) const { return RangeCheck(i, kUnit, line) ? items_[i] : DiscardedItem<T>(); }

    std::unique_ptr<T[]> items_;
};

}  // namespace UTL
