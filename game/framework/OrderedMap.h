#pragma once

// A hash map that enumerates in insertion order. Children, components and saved sets live in these: their
// order is observable (disposal order, deserialize order, save bytes), their lookups must take constant time.
// Erasing leaves a hole that enumeration skips; holes are squeezed out on a later insert, never while a
// ForEach walk is running, so a walk may insert and erase freely.
// Most maps are small (an entity's few components, a producer's saved set): up to kLinearSlots entries
// a scan of the entries beats hashing and spares the index its allocation, which is built only when a
// map grows past that.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/framework/BlockAllocator.h"

namespace framework {

/// The failure of inserting a key that is already present where the tree requires it to be new.
[[noreturn]] void ThrowDuplicateKey(std::string_view key);

template <class K, class V, class Hash = std::hash<K>> class OrderedMap {
public:
    using Key = K;

    struct Entry {
        K key;
        V value;
    };
    using Slots = std::vector<std::optional<Entry>, BlockAllocator<std::optional<Entry>>>;

    // An entity holds its maps through owners, made as it gains children, components or saved sets: loading
    // a save makes one for nearly every entity, so they come from the blocks that hold their entries.
    [[nodiscard]] static void* operator new(size_t bytes) { return detail::TakeBlock(bytes); }
    static void operator delete(void* map, size_t bytes) noexcept { detail::GiveBlock(map, bytes); }

    class Iterator {
    public:
        Iterator(const Slots* slots, size_t at) : slots_(slots), at_(at) { Skip(); }
        const Entry& operator*() const { return *(*slots_)[at_]; }
        const Entry* operator->() const { return &*(*slots_)[at_]; }
        Iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        void Skip() {
            while (at_ < slots_->size() && !(*slots_)[at_])
                ++at_;
        }
        const Slots* slots_;
        size_t at_;
    };

    [[nodiscard]] size_t Size() const { return size_; }
    [[nodiscard]] bool Empty() const { return size_ == 0; }
    /// True while a ForEach walk is running over the map.
    [[nodiscard]] bool IsWalking() const { return walking_ != 0; }
    [[nodiscard]] Iterator begin() const { return Iterator(&slots_, 0); }
    [[nodiscard]] Iterator end() const { return Iterator(&slots_, slots_.size()); }

    [[nodiscard]] const V* Find(const K& key) const {
        const size_t slot = LocateSlot(key);
        return slot == kNone ? nullptr : &slots_[slot]->value;
    }
    [[nodiscard]] V* Find(const K& key) {
        const size_t slot = LocateSlot(key);
        return slot == kNone ? nullptr : &slots_[slot]->value;
    }
    [[nodiscard]] bool Contains(const K& key) const { return LocateSlot(key) != kNone; }

    /// Makes room for `count` entries in all, so that filling the map to that size allocates no more.
    void Reserve(size_t count) {
        slots_.reserve(count);
        if (count > kLinearSlots && count * 2 > index_.size()) Rehash(BucketsFor(count));
    }

    /// Appends `key` with `value`; false (and nothing changes, `value` included) when the key is present.
    bool Insert(const K& key, const V& value) { return Append<true>(key, value); }
    bool Insert(const K& key, V&& value) { return Append<true>(key, std::move(value)); }
    /// Appends `key`, which the caller knows to be absent (a key made for the entry), without looking for it.
    void InsertNew(const K& key, V&& value) { Append<false>(key, std::move(value)); }

    /// Appends the `count` entries that `next()` returns, in order, to an empty map, and indexes them all at
    /// once, which is cheaper than one lookup per insert. False when two keys are equal.
    template <class Next> [[nodiscard]] bool Fill(size_t count, Next&& next) {
        for (size_t i = 0; i < count; ++i) {
            slots_.emplace_back(next());
            ++size_;
        }
        if (size_ <= kLinearSlots) {
            for (size_t i = 1; i < size_; ++i) {
                for (size_t j = 0; j < i; ++j) {
                    if (slots_[j]->key == slots_[i]->key) return false;
                }
            }
            return true;
        }
        EmptyIndex(BucketsFor(size_));
        for (size_t i = 0; i < size_; ++i) {
            const size_t at = Bucket(slots_[i]->key);
            if (index_[at] != 0) return false;
            index_[at] = static_cast<uint32_t>(i + 1);
        }
        return true;
    }

    /// Removes `key`; false when absent.
    bool Erase(const K& key) {
        if (index_.empty()) {
            const size_t slot = LocateSlot(key);
            if (slot == kNone) return false;
            slots_[slot].reset();
            --size_;
        } else {
            size_t at = Probe(key);
            if (at == kNone) return false;
            slots_[index_[at] - 1].reset();
            --size_;
            // Backward-shift deletion keeps every probe chain unbroken without tombstones in the index.
            const size_t mask = index_.size() - 1;
            for (size_t next = (at + 1) & mask; index_[next] != 0; next = (next + 1) & mask) {
                const size_t home = Home(slots_[index_[next] - 1]->key);
                if (((next - home) & mask) >= ((next - at) & mask)) {
                    index_[at] = index_[next];
                    at = next;
                }
            }
            index_[at] = 0;
        }
        if (size_ == 0 && walking_ == 0) {
            Clear();
        } else {
            // Trailing holes go at once: the newest entries are the ones most often removed, and dropping
            // them moves no other entry, not even during a walk.
            while (!slots_.empty() && !slots_.back())
                slots_.pop_back();
        }
        return true;
    }

    /// Empties the map, keeping its storage for reuse.
    void Clear() {
        slots_.clear();
        std::fill(index_.begin(), index_.end(), 0u);
        size_ = 0;
    }

    /// Calls `visit(key, value)` for every entry in order, including entries appended during the walk and
    /// skipping entries erased during it. `value` refers into the map: it is valid until the visit changes
    /// the map, so a visit that may change it copies what it keeps using.
    template <class F> void ForEach(F&& visit) {
        ++walking_;
        struct Leave {
            uint32_t& walking;
            ~Leave() { --walking; }
        } leave{walking_};
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i]) continue;
            const K key = slots_[i]->key;
            visit(key, slots_[i]->value);
        }
    }

private:
    static constexpr size_t kNone = SIZE_MAX;
    static constexpr size_t kMinHolesToCompact = 16;
    static constexpr size_t kLinearSlots = 8;

    // At most half full, so that probe chains stay short; growth asks for twice the entries it needs, so
    // that it rehashes rarely.
    static size_t BucketsFor(size_t count) { return std::max<size_t>(16, std::bit_ceil(count * 2)); }

    [[nodiscard]] size_t Home(const K& key) const {
        // Fibonacci mixing: pointer and id keys have regular low bits.
        const uint64_t mixed = static_cast<uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> (64 - std::countr_zero(index_.size())));
    }

    // The small-map path stays light enough to inline; the indexed one is out of line.
    template <bool kLookUp, class U> bool Append(const K& key, U&& value) {
        if (!index_.empty() || slots_.size() >= kLinearSlots)
            return AppendIndexed<kLookUp>(key, std::forward<U>(value));
        if (kLookUp && Scan(key) != kNone) return false;
        slots_.emplace_back(Entry{key, std::forward<U>(value)});
        ++size_;
        return true;
    }

    template <bool kLookUp, class U> [[gnu::noinline]] bool AppendIndexed(const K& key, U&& value) {
        if (index_.empty()) Rehash(BucketsFor(2 * (slots_.size() + 1)));
        // Room first, so that one probe finds either the key or the bucket the new entry takes.
        const size_t holes = slots_.size() - size_;
        if (walking_ == 0 && holes > kMinHolesToCompact && holes > size_) Compact();
        if ((slots_.size() + 1) * 2 > index_.size()) Rehash(BucketsFor(2 * (slots_.size() + 1)));
        const size_t at = kLookUp ? Bucket(key) : FreeBucket(key);
        if (index_[at] != 0) return false;
        slots_.emplace_back(Entry{key, std::forward<U>(value)});
        ++size_;
        index_[at] = static_cast<uint32_t>(slots_.size());
        return true;
    }

    /// The entry's position in a map without an index, or kNone.
    [[nodiscard]] size_t Scan(const K& key) const {
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i] && slots_[i]->key == key) return i;
        }
        return kNone;
    }

    /// The entry's position in slots_, or kNone.
    [[nodiscard]] size_t LocateSlot(const K& key) const {
        if (index_.empty()) return Scan(key);
        const size_t at = Probe(key);
        return at == kNone ? kNone : index_[at] - 1;
    }

    /// The key's position in index_, or kNone; only for a map with an index.
    [[nodiscard]] size_t Probe(const K& key) const {
        if (size_ == 0) return kNone;
        const size_t at = Bucket(key);
        return index_[at] == 0 ? kNone : at;
    }

    /// The bucket that holds `key`, or else the empty bucket that ends its probe chain.
    [[nodiscard]] size_t Bucket(const K& key) const {
        const size_t mask = index_.size() - 1;
        size_t at = Home(key);
        while (index_[at] != 0 && slots_[index_[at] - 1]->key != key)
            at = (at + 1) & mask;
        return at;
    }

    /// The first empty bucket of `key`'s probe chain.
    [[nodiscard]] size_t FreeBucket(const K& key) const {
        const size_t mask = index_.size() - 1;
        size_t at = Home(key);
        while (index_[at] != 0)
            at = (at + 1) & mask;
        return at;
    }

    void Compact() {
        std::erase_if(slots_, [](const std::optional<Entry>& slot) { return !slot; });
        if (!index_.empty()) Rehash(index_.size());
    }

    /// Makes the index `buckets` empty buckets.
    void EmptyIndex(size_t buckets) {
        // Cleared and grown rather than assigned: filling with a constant zero compiles to a memset.
        index_.clear();
        index_.resize(buckets);
    }

    void Rehash(size_t buckets) {
        EmptyIndex(buckets);
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i]) index_[FreeBucket(slots_[i]->key)] = static_cast<uint32_t>(i + 1);
        }
    }

    Slots slots_;
    std::vector<uint32_t, BlockAllocator<uint32_t>>
        index_; // open addressing; 0 is empty, otherwise the slot number plus one
    size_t size_ = 0;
    uint32_t walking_ = 0;
};

} // namespace framework
