/*
 * Exercises the containers, the object pool and the random generator through what they return,
 * with plain vectors as the expected contents and order. The pool tests share a fixture that
 * registers an ObjectPool with Game and closes Game afterwards; the other tests build their
 * containers locally. For OrderedMap, fixed scenarios pin down insertion order and changes made
 * during a walk, and a seeded random run compares the map with a simple list step by step. The
 * multimap and dictionary tests concentrate on duplicates, missing keys and lists of unequal
 * length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/framework/EngineSerializedDictionary.h"
#include "game/framework/ListComponent.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/UnOrderMultiMap.h"
#include "tests/game/framework/FrameworkHost.h"

namespace framework {
namespace {

struct Pooled {
    int value = 0;
};

class Pool : public ::testing::Test {
protected:
    // The tests compare absolute idle counts, such as 0 and 1001, so a pool carried over from an
    // earlier test would upset them.
    ~Pool() override { Game::Close(); }
    ObjectPool& pool = Game::AddSingleton<ObjectPool>();
};

TEST_F(Pool, FetchIsFirstInFirstOutAndNewWhenEmpty) {
    std::unique_ptr<Pooled> fresh = pool.Fetch<Pooled>();
    ASSERT_NE(fresh, nullptr);
    // The address is taken before the move, because a moved-from unique_ptr is null.
    Pooled* a = fresh.get();
    auto second = std::make_unique<Pooled>();
    Pooled* b = second.get();
    pool.Recycle(std::move(fresh));
    pool.Recycle(std::move(second));
    // Releasing the pointer keeps the fetched object alive past this line, so the test must delete
    // it itself. The object recycled first has to come out first.
    EXPECT_EQ(pool.Fetch<Pooled>().release(), a);
    EXPECT_EQ(pool.Fetch<Pooled>().release(), b);
    delete a;
    delete b;
    EXPECT_EQ(pool.IdleCount<Pooled>(), 0u);
}

TEST_F(Pool, KeepsAtMostOneThousandAndOneIdleObjectsPerClass) {
    // One object more than the limit is offered: 1002 go in and 1001 stay idle.
    for (int i = 0; i < 1002; ++i)
        pool.Recycle(std::make_unique<Pooled>());
    EXPECT_EQ(pool.IdleCount<Pooled>(), 1001u);
}

TEST_F(Pool, ListComponentComesBackEmpty) {
    ListComponent<int>* first = nullptr;
    {
        auto list = ListComponent<int>::Create();
        list->List = {1, 2, 3};
        // Kept for comparing addresses. The handle goes out of scope at the closing brace, which
        // sends the list back to the pool, and the next Create must hand out the same object with
        // its three numbers gone.
        first = list.get();
    }
    auto again = ListComponent<int>::Create();
    EXPECT_EQ(again.get(), first);
    EXPECT_TRUE(again->List.empty());
}

TEST(RandomGenerator, StaysWithinItsBounds) {
    // Equal bounds return that bound. Otherwise the upper bound is exclusive, so the range 0 to 1
    // can yield nothing but 0.
    EXPECT_EQ(RandomGenerator::RandomNumber(5, 5), 5);
    bool sawLower = false;
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(RandomGenerator::RandomNumber(0, 1), 0);
        // The possible results are the six values from -3 to 2. Over 2000 draws, missing either
        // end is practically impossible for an even spread, so both flags are expected to be set.
        const int32_t n = RandomGenerator::RandomNumber(-3, 3);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 3);
        sawLower |= n == -3;
        sawTop |= n == 2;
        const float f = RandomGenerator::RandFloat01();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    EXPECT_TRUE(sawLower && sawTop);
}

TEST(OrderedMap, EnumeratesInInsertionOrderThroughErasesAndGrowth) {
    OrderedMap<int64_t, std::string> map;
    std::vector<int64_t> expected;
    for (int64_t key = 0; key < 500; ++key) {
        ASSERT_TRUE(map.Insert(key * 7919, std::to_string(key)));
        expected.push_back(key * 7919);
    }
    // The key is already present, so the insert is refused and the stored value stays "1", which
    // is checked at the end.
    EXPECT_FALSE(map.Insert(7919, "again"));
    for (int64_t key = 0; key < 500; key += 2)
        EXPECT_TRUE(map.Erase(key * 7919));
    EXPECT_FALSE(map.Erase(0));
    // Dividing by 7919 recovers the original index, so the even ones leave the expected list just
    // as they left the map. 250 keys remain, and the 300 appended next bring the total to 550.
    std::erase_if(expected, [](int64_t key) { return (key / 7919) % 2 == 0; });
    for (int64_t key = 1000; key < 1300; ++key) {
        map.Insert(key, "late");
        expected.push_back(key);
    }
    std::vector<int64_t> seen;
    for (const auto& entry : map)
        seen.push_back(entry.key);
    EXPECT_EQ(seen, expected);
    for (int64_t key : expected)
        ASSERT_TRUE(map.Contains(key)) << key;
    EXPECT_EQ(*map.Find(7919), "1");
    EXPECT_EQ(map.Find(2 * 7919), nullptr);
}

TEST(OrderedMap, AgreesWithAPlainListUnderRandomInsertsAndErases) {
    // Key ranges that keep the map small (scanned without an index), that move it across the size where
    // the index is built, and that keep it large; each also with room reserved up front.
    struct Case {
        int64_t maxKey;
        size_t reserve;
    };
    for (const Case& c : {Case{5, 0}, Case{12, 0}, Case{300, 0}, Case{12, 10}, Case{300, 200}}) {
        SCOPED_TRACE(::testing::Message() << "keys up to " << c.maxKey << ", reserved " << c.reserve);
        // Reseeding with the same number for each case makes a failing step repeatable.
        std::mt19937 random(12345);
        OrderedMap<int64_t, int64_t> map;
        map.Reserve(c.reserve);
        std::vector<int64_t> reference; // keys in insertion order
        for (int step = 0; step < 20000; ++step) {
            const int64_t key = std::uniform_int_distribution<int64_t>(0, c.maxKey)(random);
            // Presence has to be worked out before the map changes, since it decides what both
            // Erase and Insert should return.
            const bool present = std::find(reference.begin(), reference.end(), key) != reference.end();
            if (random() % 3 == 0) {
                ASSERT_EQ(map.Erase(key), present) << step;
                std::erase(reference, key);
            } else {
                // Storing twice the key lets the final walk notice a value that ended up beside
                // the wrong key.
                ASSERT_EQ(map.Insert(key, key * 2), !present) << step;
                if (!present) reference.push_back(key);
            }
            ASSERT_EQ(map.Size(), reference.size()) << step;
        }
        std::vector<int64_t> seen;
        for (const auto& entry : map) {
            seen.push_back(entry.key);
            EXPECT_EQ(entry.value, entry.key * 2);
        }
        EXPECT_EQ(seen, reference);
        // Covers the whole key range, so lookups of absent keys are compared as well as hits.
        for (int64_t key = 0; key <= c.maxKey; ++key) {
            EXPECT_EQ(map.Contains(key), std::find(reference.begin(), reference.end(), key) != reference.end()) << key;
        }
    }
}

TEST(OrderedMap, AWalkSeesAppendedEntriesAndSkipsErasedOnes) {
    OrderedMap<int, int> map;
    for (int key = 0; key < 4; ++key)
        map.Insert(key, key);
    std::vector<int> visited;
    // Starting from 0, 1, 2, 3, the visit to 0 erases 2 ahead of the walk, the visit to 1 appends
    // 9, and 3 erases itself while being visited. The walk sees 0, 1, 3, 9 and leaves 0, 1, 9.
    map.ForEach([&](int key, int) {
        visited.push_back(key);
        if (key == 0) map.Erase(2);
        if (key == 1) map.Insert(9, 9);
        if (key == 3) map.Erase(3);
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 3, 9}));
    EXPECT_EQ(map.Size(), 3u);

    // Erasing the newest entries mid-walk (they leave no hole behind) and then appending.
    visited.clear();
    // The map holds 0, 1, 9 here. Both entries after 0 vanish before 5 is appended, so the walk
    // must go on to 5 even though the map shrank behind its back.
    map.ForEach([&](int key, int) {
        visited.push_back(key);
        if (key == 0) {
            map.Erase(9);
            map.Erase(1);
            map.Insert(5, 5);
        }
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 5}));
    std::vector<int> remaining;
    for (const auto& entry : map)
        remaining.push_back(entry.key);
    EXPECT_EQ(remaining, (std::vector<int>{0, 5}));
}

TEST(UnOrderMultiMap, ListsPerKey) {
    UnOrderMultiMap<int, std::string> map;
    map.Add(1, "a");
    map.Add(1, "b");
    EXPECT_EQ(map.GetAll(1), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(*map.GetOne(1), "a");
    EXPECT_EQ(map.GetOne(2), nullptr);
    EXPECT_TRUE(map.GetAll(2).empty());
    EXPECT_FALSE(map.Remove(1, "c"));
    EXPECT_TRUE(map.Remove(1, "a"));
    EXPECT_TRUE(map.Remove(1, "b"));
    // Removing the last value removes the key's list too, so the lookup gives null instead of an
    // empty list.
    EXPECT_EQ(map[1], nullptr);
}

TEST(UnOrderMultiMapSet, SetsKeepInsertionOrderAndMissingKeysStoreNothing) {
    UnOrderMultiMapSet<int, int> map;
    map.Add(1, 10);
    map.Add(1, 11);
    // A repeated value is ignored: key 1 holds 10 and 11, key 2 holds 20, and the count is 3.
    map.Add(1, 10);
    map.Add(2, 20);
    EXPECT_EQ(map.Count(), 3u);
    std::vector<int> ones;
    for (const auto& entry : map[1])
        ones.push_back(entry.key);
    EXPECT_EQ(ones, (std::vector<int>{10, 11}));
    // Reading a missing key yields an empty set without creating an entry, so the dictionary still
    // has two keys.
    EXPECT_TRUE(map[3].Empty());
    EXPECT_EQ(map.GetDictionary().size(), 2u);
    EXPECT_TRUE(map.Remove(2, 20));
    EXPECT_EQ(map.GetDictionary().size(), 1u);
}

TEST(EngineSerializedDictionary, RoundTripsThroughItsListsAndToleratesUnevenOnes) {
    EngineSerializedDictionary<std::string, int> stored;
    stored.Set("b", 2);
    stored.Set("a", 1);
    // Setting an existing key replaces its value but keeps its place, so "b" stays ahead of "a".
    stored.Set("b", 3);
    stored.OnBeforeSerialize();
    EXPECT_EQ(stored.keyData, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(stored.valueData, (std::vector<int>{3, 1}));

    EngineSerializedDictionary<std::string, int> restored;
    // The pairs are x=1, y=2 and x=5. The later x wins, and "surplus" has no matching value, so it
    // is dropped and two items remain.
    restored.keyData = {"x", "y", "x", "surplus"};
    restored.valueData = {1, 2, 5};
    restored.OnAfterDeserialize();
    EXPECT_EQ(restored.Items().Size(), 2u);
    EXPECT_EQ(*restored.Find("x"), 5);
    EXPECT_EQ(restored.Find("surplus"), nullptr);
}

} // namespace
} // namespace framework
