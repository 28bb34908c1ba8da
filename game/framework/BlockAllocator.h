#pragma once

// Memory for the tree's many small objects (entities with their owner counts, the storage of the ordered
// maps). They come and go in bursts (a save loaded, a screen's worth of children made and dropped), more
// than the heap's small caches hold, so their blocks are cut from slabs of their own, one set per size, and
// go back to them. Like the tree, the slabs belong to the main thread.

#include <cstddef>

namespace framework {

namespace detail {

[[nodiscard]] void* TakeBlock(size_t bytes);
void GiveBlock(void* block, size_t bytes) noexcept;

} // namespace detail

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
