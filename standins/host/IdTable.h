#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace host {

/// Finds an object by its class and id. It is filled by every record that an import saves and emptied every few
/// hundred reports, so it keeps its entries in one array with room for twice their number, rather than one node
/// for each; emptying it keeps the room for the next ones.
template <class T>
class IdTable {
public:
    /// Null when there is none.
    T* Find(std::int32_t type, std::int64_t id) const {
        if (entries_.empty()) {
            return nullptr;
        }
        for (std::size_t i = Home(type, id);; i = Next(i)) {
            const Entry& entry = entries_[i];
            if (!entry.object || (entry.id == id && entry.type == type)) {
                return entry.object;
            }
        }
    }

    /// Takes the place of the one that was there.
    void Put(std::int32_t type, std::int64_t id, T* object) {
        if ((count_ + 1) * 2 > entries_.size()) {
            Grow();
        }
        std::size_t i = Home(type, id);
        for (; entries_[i].object && (entries_[i].id != id || entries_[i].type != type); i = Next(i)) {
        }
        count_ += entries_[i].object ? 0 : 1;
        entries_[i] = {id, type, object};
    }

    /// Does nothing when there is none.
    void Erase(std::int32_t type, std::int64_t id) {
        if (entries_.empty()) {
            return;
        }
        std::size_t gap = Home(type, id);
        for (; entries_[gap].object && (entries_[gap].id != id || entries_[gap].type != type); gap = Next(gap)) {
        }
        if (!entries_[gap].object) {
            return;
        }
        // Each entry after the gap moves into it unless that would put it before its home, so that every entry
        // stays reachable from its home without a hole in between.
        for (std::size_t i = Next(gap); entries_[i].object; i = Next(i)) {
            const std::size_t home = Home(entries_[i].type, entries_[i].id);
            const bool homeBetween = gap < i ? gap < home && home <= i : gap < home || home <= i;
            if (!homeBetween) {
                entries_[gap] = entries_[i];
                gap = i;
            }
        }
        entries_[gap] = {};
        --count_;
    }

    void Clear() {
        entries_.assign(entries_.size(), {});
        count_ = 0;
    }

    std::size_t Count() const { return count_; }

private:
    static constexpr std::size_t kFirstRoom = 64;
    /// The golden ratio's fraction of 2^64 spreads ids that follow each other over the whole array.
    static constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;

    struct Entry {
        std::int64_t id = 0;
        std::int32_t type = 0;
        /// Null in an empty entry.
        T* object = nullptr;
    };

    std::size_t Home(std::int32_t type, std::int64_t id) const {
        const std::uint64_t key = static_cast<std::uint64_t>(id) ^ (static_cast<std::uint64_t>(type) << 48);
        return static_cast<std::size_t>((key * kSpread) >> shift_);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (entries_.size() - 1); }

    void Grow() {
        std::vector<Entry> old(std::max(kFirstRoom, entries_.size() * 2));
        old.swap(entries_);
        shift_ = 64 - std::countr_zero(entries_.size());
        count_ = 0;
        for (const Entry& entry : old) {
            if (entry.object) {
                Put(entry.type, entry.id, entry.object);
            }
        }
    }

    /// Its size is a power of two.
    std::vector<Entry> entries_;
    std::size_t count_ = 0;
    /// 64 less the number of bits of a position.
    int shift_ = 64;
};

}  // namespace host
