#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "game/framework/BlockAllocator.h"

namespace framework {
namespace {

struct Held {
    unsigned char* bytes;
    size_t size;
    unsigned char mark;
};

// Blocks handed out again after being given back never overlap a block still held, whatever their sizes
// (the edges of the size steps, the largest pooled size and beyond it).
TEST(BlockAllocator, ReusedBlocksNeverOverlapHeldOnes) {
    const std::vector<size_t> sizes = {1, 15, 16, 17, 32, 100, 1000, 1023, 1024, 1025, 4096};
    std::vector<Held> held;
    unsigned char mark = 0;
    const auto take = [&](size_t size) {
        auto* bytes = static_cast<unsigned char*>(detail::TakeBlock(size));
        ++mark;
        std::memset(bytes, mark, size);
        held.push_back({bytes, size, mark});
    };
    for (int round = 0; round < 3; ++round) {
        for (size_t size : sizes)
            take(size);
    }
    // Give every other block back and take blocks of the same sizes again.
    std::vector<Held> kept;
    for (size_t i = 0; i < held.size(); ++i) {
        if (i % 2 == 0) {
            detail::GiveBlock(held[i].bytes, held[i].size);
        } else {
            kept.push_back(held[i]);
        }
    }
    const std::vector<Held> given(held.begin(), held.end());
    held = kept;
    for (size_t i = 0; i < given.size(); i += 2)
        take(given[i].size);
    for (const Held& block : held) {
        for (size_t b = 0; b < block.size; ++b)
            ASSERT_EQ(block.bytes[b], block.mark) << "block of " << block.size << " bytes";
    }
    for (const Held& block : held)
        detail::GiveBlock(block.bytes, block.size);
}

// As with the heap, a request of no bytes still gets a block of its own, one byte long.
TEST(BlockAllocator, ARequestOfNoBytesGetsABlockOfOneByte) {
    auto* first = static_cast<unsigned char*>(detail::TakeBlock(0));
    auto* second = static_cast<unsigned char*>(detail::TakeBlock(0));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    *first = 1;
    *second = 2;
    EXPECT_EQ(*first, 1);
    detail::GiveBlock(first, 0);
    detail::GiveBlock(second, 0);
}

// Small blocks are cut from slabs and medium ones kept for reuse: enough blocks to fill several slabs of a
// size, or to pass the bytes the allocator keeps idle, given back in a scrambled order and taken again, stay
// distinct and keep what was written into them.
TEST(BlockAllocator, BlocksOfManySlabsStayDistinct) {
    for (const size_t size : {size_t{48}, size_t{1024}, size_t{1500}, size_t{40000}}) {
        // Several slabs' worth, and twice the bytes kept idle.
        for (const size_t count : {(size_t{512} << 10) / size + 1, (size_t{8} << 20) / size}) {
            std::vector<Held> held;
            for (size_t i = 0; i < count; ++i) {
                auto* bytes = static_cast<unsigned char*>(detail::TakeBlock(size));
                const auto mark = static_cast<unsigned char>(i * 7 + 1);
                std::memset(bytes, mark, size);
                held.push_back({bytes, size, mark});
            }
            for (size_t i = 0; i < held.size(); i += 3)
                detail::GiveBlock(held[i].bytes, size);
            for (size_t i = 0; i < held.size(); i += 3) {
                held[i].bytes = static_cast<unsigned char*>(detail::TakeBlock(size));
                std::memset(held[i].bytes, held[i].mark, size);
            }
            for (const Held& block : held) {
                ASSERT_EQ(block.bytes[0], block.mark) << size << " bytes, " << count << " blocks";
                ASSERT_EQ(block.bytes[size - 1], block.mark) << size << " bytes, " << count << " blocks";
            }
            for (const Held& block : held)
                detail::GiveBlock(block.bytes, size);
        }
    }
}

// The count of live blocks follows every take and give, whatever the size's road: a small block of a slab,
// a medium one of a size's list, a large one of the heap.
TEST(BlockAllocator, TheLiveBlocksFollowTakesAndGives) {
    for (const size_t size : {size_t{24}, size_t{1024}, size_t{3000}, size_t{300000}}) {
        const size_t before = CurrentBlockUse().liveBlocks;
        void* first = detail::TakeBlock(size);
        void* second = detail::TakeBlock(size);
        EXPECT_EQ(CurrentBlockUse().liveBlocks, before + 2) << size << " bytes";
        detail::GiveBlock(first, size);
        EXPECT_EQ(CurrentBlockUse().liveBlocks, before + 1) << size << " bytes";
        detail::GiveBlock(second, size);
        EXPECT_EQ(CurrentBlockUse().liveBlocks, before) << size << " bytes";
    }
}

// A run that takes and gives back the same blocks round after round, in bursts of many slabs' worth and in a
// trickle that leaves a few held each round, never needs more slabs than its first round did: the blocks
// given back are the ones taken again.
TEST(BlockAllocator, BlocksGivenBackAreTakenAgainWithoutNewSlabs) {
    constexpr size_t kSize = 80;
    struct Case {
        size_t perRound;
        size_t keptPerRound;
    };
    const Case cases[] = {{(size_t{1} << 20) / kSize, 0}, {200, 3}};
    for (const Case& c : cases) {
        std::vector<void*> kept;
        size_t firstRoundSlabs = 0;
        for (int round = 0; round < 20; ++round) {
            std::vector<void*> taken;
            for (size_t i = 0; i < c.perRound; ++i)
                taken.push_back(detail::TakeBlock(kSize));
            if (round == 0) firstRoundSlabs = CurrentBlockUse().slabs;
            EXPECT_LE(CurrentBlockUse().slabs, firstRoundSlabs + 1) << c.perRound << " a round, round " << round;
            for (size_t i = 0; i < taken.size(); ++i) {
                if (i < c.keptPerRound) {
                    kept.push_back(taken[i]);
                } else {
                    detail::GiveBlock(taken[i], kSize);
                }
            }
        }
        for (void* block : kept)
            detail::GiveBlock(block, kSize);
        if (!detail::kPoolBlocks) {
            EXPECT_EQ(firstRoundSlabs, 0u) << "the heap's blocks take no slab";
        }
    }
}

} // namespace
} // namespace framework
