/*
 * Checks how a table whose rows link by NextId is walked from a starting id. Tiers builds a small
 * battle pass table, Chain walks it, and Ids reduces the rows found to their ids for comparison.
 * The captured log shows whether the walk reported an error.
 */
#include "game/config/ChainedTable.h"
#include "game/config/BattlePassConfig.h"

#include "engine/platform/Log.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace config {
namespace {

// Tiers as {Id, NextId}.
TbBattlePass Tiers(std::vector<std::pair<std::int32_t, std::int32_t>> links) {
    // Only the two linking fields are set, and the rows keep the order of the links given.
    std::vector<DocBattlePass> rows;
    for (const auto& [id, next] : links) {
        DocBattlePass row;
        row.Id = id;
        row.NextId = next;
        rows.push_back(row);
    }
    return TbBattlePass(std::move(rows));
}

// Chain hands out pointers to rows; copying the ids gives values that can be compared and that
// outlive the table.
std::vector<std::int32_t> Ids(const std::vector<const DocBattlePass*>& chain) {
    std::vector<std::int32_t> ids;
    for (const auto* row : chain)
        ids.push_back(row->Id);
    return ids;
}

// Each test gets a new fixture and with it a new log capture, so messages don't carry over from
// one test to another.
class ChainedTableTest : public ::testing::Test {
protected:
    [[nodiscard]] std::vector<std::string> Errors() const { return log_.Messages(platform::LogLevel::Error); }

    testsupport::LogCapture log_;
};

// Rows are stored as 1, 3, 2, 5 but the chain from 1 is 1, 2, 5: links decide, not storage order.
// It ends at 5 because no row has id 9, which is a normal end and logs nothing.
TEST_F(ChainedTableTest, FollowsNextIdUntilAnIdNamesNoRow) {
    // Row 3 is named by no NextId: loaded, never in the chain.
    const auto tiers = Tiers({{1, 2}, {3, 4}, {2, 5}, {5, 9}});
    EXPECT_EQ(Ids(tiers.Chain(1)), (std::vector<std::int32_t>{1, 2, 5}));
    EXPECT_EQ(Ids(tiers.Chain(2)), (std::vector<std::int32_t>{2, 5}));
    EXPECT_TRUE(tiers.Chain(0).empty()) << "an id without a row gives no rows";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ChainedTableTest, AChainThatComesBackEndsBeforeTheRevisitAndIsLogged) {
    struct Case {
        std::vector<std::pair<std::int32_t, std::int32_t>> links;
        std::vector<std::int32_t> chain;
    };
    // A row naming itself, a loop that returns to the middle of the chain (3 back to 2), and one
    // that returns to the start.
    const Case cases[] = {
        {{{1, 1}}, {1}},
        {{{1, 2}, {2, 3}, {3, 2}}, {1, 2, 3}},
        {{{1, 2}, {2, 1}}, {1, 2}},
    };
    for (const auto& c : cases) {
        // The capture spans the whole loop, so it is emptied for each case to let exactly one
        // error be expected.
        log_.Clear();
        // The temporary table lives until the end of this full expression, long enough for Ids to
        // copy the ids.
        EXPECT_EQ(Ids(Tiers(c.links).Chain(1)), c.chain);
        // ASSERT rather than EXPECT, since the next line indexes the first message.
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find("TbBattlePass"), std::string::npos) << Errors()[0];
    }
}

} // namespace
} // namespace config
