#pragma once

// The by-key index of a keyed table: open addressing over row numbers. The keys stay in the rows, so the
// index is one array of 32-bit numbers, built with a single allocation and freed with one.

#include "game/config/ConfigArena.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace config {

template <class Key> class RowIndex {
public:
    using LookupKey = std::conditional_t<std::is_same_v<Key, ConfigString>, std::string_view, Key>;

    /// Room for `count` rows without growing.
    void Reserve(std::size_t count) {
        if (count * 2 > slots_.size()) Rehash(count * 2);
    }

    /// Files row `row` under `key`; false when a row of that key is already there. `keyOf(i)` gives
    /// the key of row i.
    template <class KeyOf> [[nodiscard]] bool Insert(std::uint32_t row, LookupKey key, const KeyOf& keyOf) {
        if ((size_ + 1) * 2 > slots_.size()) Rehash(keyOf, (size_ + 1) * 2);
        for (std::size_t slot = Home(key);; slot = (slot + 1) & mask_) {
            if (slots_[slot] == Empty) {
                slots_[slot] = row;
                ++size_;
                return true;
            }
            if (LookupKey(keyOf(slots_[slot])) == key) return false;
        }
    }

    /// The row filed under `key`, or none.
    template <class KeyOf> [[nodiscard]] const std::uint32_t* Find(LookupKey key, const KeyOf& keyOf) const {
        if (size_ == 0) return nullptr;
        for (std::size_t slot = Home(key);; slot = (slot + 1) & mask_) {
            if (slots_[slot] == Empty) return nullptr;
            if (LookupKey(keyOf(slots_[slot])) == key) return &slots_[slot];
        }
    }

private:
    static constexpr std::uint32_t Empty = UINT32_MAX;

    [[nodiscard]] std::size_t Home(LookupKey key) const {
        // Fibonacci hashing spreads ids that share their low bits (10, 20, 30 ...) over the table.
        const std::uint64_t h = std::hash<LookupKey>{}(key)*0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32) & mask_;
    }

    void Rehash(std::size_t wanted) {
        std::size_t capacity = 16;
        while (capacity < wanted)
            capacity *= 2;
        slots_.assign(capacity, Empty);
        mask_ = capacity - 1;
        size_ = 0;
    }

    template <class KeyOf> void Rehash(const KeyOf& keyOf, std::size_t wanted) {
        std::vector<std::uint32_t> old;
        old.swap(slots_);
        Rehash(wanted);
        for (std::uint32_t row : old) {
            if (row != Empty) (void)Insert(row, LookupKey(keyOf(row)), keyOf);
        }
    }

    std::vector<std::uint32_t> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

} // namespace config
