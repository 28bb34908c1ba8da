#include "game/framework/BlockAllocator.h"

#include <array>
#include <new>

namespace framework {
namespace {

// Block sizes go up in steps of kBlockStep to kMaxPooledBlock; larger ones, and any beyond kMaxIdleBytes
// held idle in all, go back to the heap. Under AddressSanitizer every block does, so that a use after
// free is still caught.
constexpr size_t kBlockStep = 16;
constexpr size_t kMaxPooledBlock = 1024;
constexpr size_t kMaxIdleBytes = size_t{4} << 20;
#if defined(__SANITIZE_ADDRESS__) // g++
constexpr bool kPoolBlocks = false;
#elif defined(__has_feature) // clang
constexpr bool kPoolBlocks = !__has_feature(address_sanitizer);
#else
constexpr bool kPoolBlocks = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so objects released by other statics at exit still find them.
std::array<FreeBlock*, kMaxPooledBlock / kBlockStep> freeLists{};
size_t idleBytes = 0;

size_t BlockClass(size_t bytes) {
    return (bytes - 1) / kBlockStep;
}

// A request of no bytes is served as one byte, as the heap does: it still gets a block of its own.
size_t AtLeastOne(size_t bytes) {
    return bytes == 0 ? 1 : bytes;
}

size_t ClassBytes(size_t blockClass) {
    return (blockClass + 1) * kBlockStep;
}

} // namespace

void* detail::TakeBlock(size_t requested) {
    const size_t bytes = AtLeastOne(requested);
    if (!kPoolBlocks || bytes > kMaxPooledBlock) return ::operator new(bytes);
    const size_t blockClass = BlockClass(bytes);
    FreeBlock* block = freeLists[blockClass];
    if (!block) return ::operator new(ClassBytes(blockClass));
    freeLists[blockClass] = block->next;
    idleBytes -= ClassBytes(blockClass);
    return block;
}

void detail::GiveBlock(void* block, size_t given) noexcept {
    const size_t bytes = AtLeastOne(given);
    if (!kPoolBlocks || bytes > kMaxPooledBlock) {
        ::operator delete(block);
        return;
    }
    const size_t blockClass = BlockClass(bytes);
    if (idleBytes + ClassBytes(blockClass) > kMaxIdleBytes) {
        ::operator delete(block);
        return;
    }
    freeLists[blockClass] = new (block) FreeBlock{freeLists[blockClass]};
    idleBytes += ClassBytes(blockClass);
}

} // namespace framework
