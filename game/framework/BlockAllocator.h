#pragma once

// Memory for the tree's many small objects (entities with their owner counts, the storage of the ordered
// maps). They come and go in bursts (a save loaded, a screen's worth of children made and dropped), more
// than the heap's small caches hold, so their blocks are cut from slabs of their own, one set per size, and
// go back to them. Like the tree, the slabs belong to the main thread.

#include <array>
#include <cstddef>

namespace framework {

namespace detail {

// What the inline path of TakeBlock reads; the allocator's workings are in BlockAllocator.cpp.
inline constexpr size_t kBlockStep = 16;
inline constexpr size_t kMaxSmallBlock = 1024;
#if defined(__SANITIZE_ADDRESS__) // g++
inline constexpr bool kPoolBlocks = false;
#elif defined(__has_feature) // clang
inline constexpr bool kPoolBlocks = !__has_feature(address_sanitizer);
#else
inline constexpr bool kPoolBlocks = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

// The head of a slab; its blocks follow. Blocks past `cut` have never been handed out.
struct Slab {
    Slab* previous; // on the list of its size's slabs that have a block to give
    Slab* next;
    FreeBlock* free;
    size_t blockBytes;
    size_t used;
    size_t cut;
    size_t capacity;
};

struct BlockPool {
    std::array<Slab*, kMaxSmallBlock / kBlockStep> slabsWithRoom;
    size_t idleBytes;  // in idle blocks and slabs, small and medium
    size_t liveBlocks; // handed out and not given back, of every size
    size_t slabs;      // taken from the heap and not given back
};
// Trivially destructible, so objects released by other statics at exit still find it.
extern BlockPool blockPool;

[[nodiscard]] void* TakeAnyBlock(size_t bytes);
void GiveBlock(void* block, size_t bytes) noexcept;

[[nodiscard]] inline void* TakeBlock(size_t bytes) {
    // Inline, where the size is known: a free block of a slab that keeps room after the take. Every other
    // case is TakeAnyBlock's, a request of no bytes too (it wraps round).
    if (kPoolBlocks && bytes - 1 < kMaxSmallBlock) {
        Slab* slab = blockPool.slabsWithRoom[(bytes - 1) / kBlockStep];
        if (slab && slab->free && slab->free->next) {
            FreeBlock* block = slab->free;
            slab->free = block->next;
            // The next take of this size reads that block: fetch it while the caller fills this one.
            __builtin_prefetch(slab->free, 1);
            ++slab->used;
            blockPool.idleBytes -= slab->blockBytes;
            ++blockPool.liveBlocks;
            return block;
        }
    }
    return TakeAnyBlock(bytes);
}

} // namespace detail

/// What the allocator holds at this moment. A game that frees what it drops keeps both flat over hours.
struct BlockUse {
    size_t liveBlocks; // handed out and not given back
    size_t slabs;      // the heap's memory the small blocks are cut from (none under AddressSanitizer)
};
[[nodiscard]] BlockUse CurrentBlockUse();

template <class T> struct BlockAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks have the heap's alignment");
    using value_type = T;
    BlockAllocator() = default;
    template <class U> explicit(false) BlockAllocator(const BlockAllocator<U>&) {}
    [[nodiscard]] T* allocate(size_t count) { return static_cast<T*>(detail::TakeBlock(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { detail::GiveBlock(block, count * sizeof(T)); }
    template <class U> bool operator==(const BlockAllocator<U>&) const { return true; }
};

} // namespace framework
