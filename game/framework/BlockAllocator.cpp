#include "game/framework/BlockAllocator.h"

#include <array>
#include <bit>
#include <cstdint>
#include <new>

namespace framework {

detail::BlockPool detail::blockPool{};

namespace {

// Small blocks (entities, small maps' storage) go up in steps of kBlockStep to kMaxSmallBlock. Blocks of one
// size are cut from slabs of kSlabBytes, aligned to their size so that a block finds its slab from its
// address, and a slab is taken from the heap only when every slab of its size is full: loading a save of
// thousands of entities asks the heap for a few slabs, not for every entity. A slab whose blocks are all
// idle goes back to the heap once the idle bytes pass kMaxIdleBytes, unless it is the last of its size with
// room, so that a block taken and given back over and over does not take and give back a slab each time.
//
// Medium blocks (the storage of large maps, up to kMaxMediumBlock) come four sizes to a doubling; each is
// taken from the heap once and then goes back to a list of its size, within the same bound on idle bytes.
// Kept out of the heap, they spare it the work of merging the small blocks the heap has been given back
// each time a large one is asked for. Larger blocks come from the heap.
//
// Under AddressSanitizer every block comes from the heap, so that a use after free is still caught.
using detail::blockPool;
using detail::FreeBlock;
using detail::kBlockStep;
using detail::kMaxSmallBlock;
using detail::kPoolBlocks;
using detail::Slab;

constexpr size_t kMaxMediumBlock = size_t{256} << 10;
constexpr size_t kSlabBytes = size_t{64} << 10;
constexpr size_t kMaxIdleBytes = size_t{4} << 20;

constexpr size_t kSlabHead = (sizeof(Slab) + kBlockStep - 1) / kBlockStep * kBlockStep;
static_assert(kSlabHead % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0, "blocks keep the heap's alignment");

// Medium sizes: kMediumSteps to each doubling above kMaxSmallBlock.
constexpr size_t kMediumSteps = 4;
constexpr size_t kMediumClasses =
    kMediumSteps * static_cast<size_t>(std::countr_zero(kMaxMediumBlock) - std::countr_zero(kMaxSmallBlock));

// Trivially destructible, so objects released by other statics at exit still find it.
std::array<FreeBlock*, kMediumClasses> mediumFree{};

size_t SmallClass(size_t bytes) {
    // A request of no bytes still gets a block of its own.
    return bytes == 0 ? 0 : (bytes - 1) / kBlockStep;
}

// The medium class of `bytes` (above kMaxSmallBlock, at most kMaxMediumBlock) and the size of its blocks.
struct MediumClass {
    size_t index;
    size_t blockBytes;
};
MediumClass MediumClassOf(size_t bytes) {
    const size_t doubling = std::bit_ceil(bytes);                     // the power of two at or above
    const size_t step = doubling / (2 * kMediumSteps);                // a quarter of the doubling below it
    const size_t quarters = (bytes - doubling / 2 + step - 1) / step; // 1 to 4
    const auto doublings = static_cast<size_t>(std::countr_zero(doubling) - std::countr_zero(kMaxSmallBlock) - 1);
    return {doublings * kMediumSteps + quarters - 1, doubling / 2 + quarters * step};
}

Slab* SlabOf(void* block) {
    return reinterpret_cast<Slab*>(reinterpret_cast<uintptr_t>(block) & ~(kSlabBytes - 1));
}

void Link(Slab*& head, Slab* slab) {
    slab->previous = nullptr;
    slab->next = head;
    if (head) head->previous = slab;
    head = slab;
}

void Unlink(Slab*& head, Slab* slab) {
    if (slab->previous) {
        slab->previous->next = slab->next;
    } else {
        head = slab->next;
    }
    if (slab->next) slab->next->previous = slab->previous;
}

Slab* NewSlab(size_t blockClass) {
    auto* slab = static_cast<Slab*>(::operator new (kSlabBytes, std::align_val_t{kSlabBytes}));
    const size_t blockBytes = (blockClass + 1) * kBlockStep;
    *slab = Slab{nullptr, nullptr, nullptr, blockBytes, 0, 0, (kSlabBytes - kSlabHead) / blockBytes};
    blockPool.idleBytes += slab->capacity * blockBytes;
    ++blockPool.slabs;
    Link(blockPool.slabsWithRoom[blockClass], slab);
    return slab;
}

void* TakeSmall(size_t bytes) {
    const size_t blockClass = SmallClass(bytes);
    Slab* slab = blockPool.slabsWithRoom[blockClass];
    if (!slab) slab = NewSlab(blockClass);
    void* block = nullptr;
    if (slab->free) {
        block = slab->free;
        slab->free = slab->free->next;
        __builtin_prefetch(slab->free, 1);
    } else {
        block = reinterpret_cast<std::byte*>(slab) + kSlabHead + slab->cut * slab->blockBytes;
        ++slab->cut;
    }
    ++slab->used;
    blockPool.idleBytes -= slab->blockBytes;
    if (!slab->free && slab->cut == slab->capacity) Unlink(blockPool.slabsWithRoom[blockClass], slab);
    return block;
}

void GiveSmall(void* block, size_t bytes) {
    const size_t blockClass = SmallClass(bytes);
    Slab* slab = SlabOf(block);
    const bool wasFull = !slab->free && slab->cut == slab->capacity;
    slab->free = new (block) FreeBlock{slab->free};
    --slab->used;
    blockPool.idleBytes += slab->blockBytes;
    if (wasFull) Link(blockPool.slabsWithRoom[blockClass], slab);
    const bool lastWithRoom = blockPool.slabsWithRoom[blockClass] == slab && !slab->next;
    if (slab->used == 0 && blockPool.idleBytes > kMaxIdleBytes && !lastWithRoom) {
        Unlink(blockPool.slabsWithRoom[blockClass], slab);
        blockPool.idleBytes -= slab->capacity * slab->blockBytes;
        --blockPool.slabs;
        ::operator delete (slab, std::align_val_t{kSlabBytes});
    }
}

void* TakeMedium(size_t bytes) {
    const MediumClass medium = MediumClassOf(bytes);
    FreeBlock* block = mediumFree[medium.index];
    if (!block) return ::operator new(medium.blockBytes);
    mediumFree[medium.index] = block->next;
    blockPool.idleBytes -= medium.blockBytes;
    return block;
}

void GiveMedium(void* block, size_t bytes) {
    const MediumClass medium = MediumClassOf(bytes);
    if (blockPool.idleBytes + medium.blockBytes > kMaxIdleBytes) {
        ::operator delete(block);
        return;
    }
    mediumFree[medium.index] = new (block) FreeBlock{mediumFree[medium.index]};
    blockPool.idleBytes += medium.blockBytes;
}

} // namespace

void* detail::TakeAnyBlock(size_t bytes) {
    void* block = nullptr;
    if (!kPoolBlocks || bytes > kMaxMediumBlock) {
        block = ::operator new(bytes);
    } else {
        block = bytes <= kMaxSmallBlock ? TakeSmall(bytes) : TakeMedium(bytes);
    }
    ++blockPool.liveBlocks;
    return block;
}

void detail::GiveBlock(void* block, size_t bytes) noexcept {
    --blockPool.liveBlocks;
    if (!kPoolBlocks || bytes > kMaxMediumBlock) {
        ::operator delete(block);
    } else if (bytes <= kMaxSmallBlock) {
        GiveSmall(block, bytes);
    } else {
        GiveMedium(block, bytes);
    }
}

BlockUse CurrentBlockUse() {
    return {blockPool.liveBlocks, blockPool.slabs};
}

} // namespace framework
