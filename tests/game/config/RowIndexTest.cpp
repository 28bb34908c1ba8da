/*
 * Fills a RowIndex and looks the keys up again while the keys themselves stay in a vector outside
 * it. Insert and Find both take keyOf, which turns a row number back into its key, so the vector
 * must hold a row's key before that row goes in.
 */
#include "game/config/RowIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace config {
namespace {

TEST(RowIndex, GrowsAndFindsEveryKeyWithoutAReservation) {
    // Keys that share their low bits, as ids numbered per world do.
    std::vector<std::int32_t> keys;
    for (std::int32_t i = 0; i < 5000; ++i)
        keys.push_back(i * 1024 - 77);
    auto keyOf = [&](std::uint32_t row) -> const std::int32_t& { return keys[row]; };

    RowIndex<std::int32_t> index;
    for (std::uint32_t row = 0; row < keys.size(); ++row)
        ASSERT_TRUE(index.Insert(row, keys[row], keyOf)) << row;
    for (std::uint32_t row = 0; row < keys.size(); ++row) {
        const std::uint32_t* found = index.Find(keys[row], keyOf);
        ASSERT_NE(found, nullptr) << row;
        EXPECT_EQ(*found, row);
    }
    // 5 lies between the first two keys, -77 and 947, so it is absent.
    EXPECT_EQ(index.Find(5, keyOf), nullptr);
    // Row 9 is refused because row 3 already holds this key.
    EXPECT_FALSE(index.Insert(9, keys[3], keyOf));
}

TEST(RowIndex, EmptyIndexFindsNothing) {
    std::vector<std::string> keys;
    auto keyOf = [&](std::uint32_t row) -> const std::string& { return keys[row]; };
    RowIndex<std::string> index;
    EXPECT_EQ(index.Find("", keyOf), nullptr);
    keys = {"", "a"};
    index.Reserve(2);
    EXPECT_TRUE(index.Insert(0, keys[0], keyOf));
    EXPECT_TRUE(index.Insert(1, keys[1], keyOf));
    EXPECT_EQ(*index.Find("", keyOf), 0u);
    EXPECT_EQ(index.Find("b", keyOf), nullptr);
}

} // namespace
} // namespace config
