/*
 * Runs the backpack and its pockets in a test scene with the shipped tables. Each test changes
 * item counts through PocketSystem or by setting them directly, then checks the counts, the wallet
 * and the events recorded on the way. The fixture supplies the scene, the wallet and a steady
 * income, on which the worth of an alarm clock depends. The save test stands apart, with one host
 * to write and another to load.
 */
#include "game/economy/BackpackComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/economy/ConfigIdComponent.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "tests/game/economy/IncomeSource.h"
#include "tests/support/EconomyHost.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/SaveRoundTrip.h"

// The shipped backpack: ad tickets (row 201), alarm clocks worth 600 s (202) and 3600 s (203) of income;
// an ad ticket is worth 10 gems.

namespace economy {
namespace {
using ::testing::ElementsAre;
using testsupport::Recorded;

using BackpackRecords =
    testsupport::RecordsOf<PocketGainItemEvent, PocketGainAdTicketEvent, PocketUseEvent, BackpackFeatureActiveEvent>;

// Builds a new scene for each test. The components are references into that scene, so the host is
// declared first and outlives them.
class Backpack : public ::testing::Test {
protected:
    Backpack() {
        // Recorded events are reached through static calls, not through the fixture. The members
        // are already built when this body runs, so events from their creation are dropped as
        // well.
        BackpackRecords::Clear();
        // From zero, the money tests can compare exact payments.
        wallet.money = 0;
    }

    // Only for ids that have a pocket: GetChild gives null for others, and the result is
    // dereferenced here.
    [[nodiscard]] Pocket& PocketOf(int32_t id) const { return *BackpackComponentSystem::GetChild(backpack, id); }

    testsupport::EconomyHost economy{BackpackRecords::Classes()};
    GameStatsComponent& stats = economy.Scene().AddComponent<GameStatsComponent>();
    PlayerInfoComponent& wallet = economy.Scene().AddComponent<PlayerInfoComponent>();
    NumericalCalculationComponent& calculation = economy.Scene().AddComponent<NumericalCalculationComponent>();
    BackpackComponent& backpack = economy.Scene().AddComponent<BackpackComponent>();
    testing::IncomeSource income{10}; // 30 money a second
};

TEST_F(Backpack, ANewBackpackHasOneEmptyPocketPerRowAndItsSwitch) {
    std::vector<int32_t> ids;
    for (const auto& entry : BackpackComponentSystem::GetChildDict(backpack).dict) {
        // The dictionary holds plain entities, so the cast relies on each child of a backpack
        // being a Pocket.
        const auto& pocket = static_cast<const Pocket&>(*entry.value.Get());
        ids.push_back(pocket.configId);
        EXPECT_EQ(pocket.count, 0);
        EXPECT_EQ(pocket.GetComponent<ConfigIdComponent>()->configId, pocket.configId);
        EXPECT_EQ(pocket.DocItem().Id, pocket.configId);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{201, 202, 203}));
    EXPECT_FALSE(backpack.active);
    ASSERT_NE(backpack.GetComponent<WrapFeatureComponent>(), nullptr);
    EXPECT_EQ(backpack.GetComponent<WrapFeatureComponent>()->configId, 1);
    // Rows 202 and 203 are both alarm clocks; the lookup gives the first.
    EXPECT_EQ(BackpackComponentSystem::GetChildByType(backpack, config::ERewardType::AlarmClock), &PocketOf(202));
    EXPECT_EQ(BackpackComponentSystem::GetChildByType(backpack, config::ERewardType::Gift), nullptr);
    EXPECT_EQ(BackpackComponentSystem::GetChild(backpack, 999), nullptr);
}

TEST_F(Backpack, GainingItemsAnnouncesThemAndActivatesTheBackpackOnce) {
    PocketSystem::Add(PocketOf(201), 3);
    EXPECT_EQ(PocketOf(201).count, 3);
    // One event for the gain as a whole, not one for each of the three items.
    EXPECT_EQ(Recorded<PocketGainAdTicketEvent>().size(), 1u);
    EXPECT_EQ(Recorded<PocketGainItemEvent>().size(), 1u);
    // The ad-ticket gain comes first: what the gain of an item sets off finds the tickets announced.
    std::vector<std::string_view> gains = testsupport::RecordedOrder();
    // Activation is left out because only the order of the two gain events matters here.
    std::erase(gains, "BackpackFeatureActiveEvent");
    EXPECT_THAT(gains, ElementsAre("PocketGainAdTicketEvent", "PocketGainItemEvent"));
    EXPECT_EQ(Recorded<BackpackFeatureActiveEvent>().size(), 1u);
    EXPECT_TRUE(backpack.active);

    PocketSystem::Add(PocketOf(202), 1);
    EXPECT_EQ(Recorded<PocketGainAdTicketEvent>().size(), 1u) << "an alarm clock is no ad ticket";
    EXPECT_EQ(Recorded<PocketGainItemEvent>().size(), 2u);
    EXPECT_EQ(Recorded<BackpackFeatureActiveEvent>().size(), 1u) << "activated once";
    // Returns false because the first gain has already activated the backpack.
    EXPECT_FALSE(BackpackComponentSystem::FeatureActivate(backpack));
}

TEST_F(Backpack, ANegativeGainIsRefusedAndLogged) {
    PocketSystem::Add(PocketOf(201), 2);
    // Drops the events of the valid gain, so the empty record below speaks for the refused one
    // alone.
    BackpackRecords::Clear();
    PocketSystem::Add(PocketOf(201), -3);
    EXPECT_EQ(PocketOf(201).count, 2);
    EXPECT_TRUE(testsupport::RecordedOrder().empty());
    EXPECT_THAT(economy.host.log->errors, ElementsAre("pocket 201 refuses a gain of -3 items"));
}

// A use is all or nothing. With 3 held, using 0, -2 or 4 changes nothing, using 1 leaves 2 and
// using 3 leaves 0.
TEST_F(Backpack, AUseTakesBetweenOneAndAllItems) {
    struct Case {
        int32_t held, use;
        bool used;
        int32_t left;
    };
    const Case cases[] = {
        {0, 1, false, 0}, {3, 0, false, 3}, {3, -2, false, 3}, {3, 4, false, 3}, {3, 1, true, 2}, {3, 3, true, 0},
    };
    for (const Case& c : cases) {
        BackpackRecords::Clear();
        Pocket& pocket = PocketOf(202);
        // Setting the count directly avoids the events that a gain would raise.
        pocket.count = c.held;
        EXPECT_EQ(PocketSystem::Use(pocket, c.use), c.used) << c.held << " use " << c.use;
        EXPECT_EQ(pocket.count, c.left) << c.held << " use " << c.use;
        // Has to be fatal, because the event is read by index just below.
        ASSERT_EQ(Recorded<PocketUseEvent>().size(), c.used ? 1u : 0u) << c.held << " use " << c.use;
        if (c.used) {
            // The event refers to the pocket itself, so a listener sees the count after the use.
            EXPECT_EQ(Recorded<PocketUseEvent>()[0].data.Get(), &pocket);
        }
        EXPECT_EQ(PocketSystem::CanUse(pocket), c.left > 0);
    }
}

TEST_F(Backpack, TheRedDotShowsAnyPocketHoldingItems) {
    EXPECT_FALSE(BackpackComponentSystem::HasRedDot(backpack));
    PocketOf(202).count = 1;
    EXPECT_TRUE(BackpackComponentSystem::HasRedDot(backpack));
}

TEST_F(Backpack, UsedItemsPayWhatTheyAreWorth) {
    PocketOf(201).count = 5;
    PocketOf(202).count = 5;
    // Three tickets at 10 gems each. Asking for a worth spends nothing: the uses below still start
    // from 5 items.
    EXPECT_EQ(PocketSystem::GetGemValue(PocketOf(201), 3), 30);
    EXPECT_EQ(PocketSystem::GetValue(PocketOf(202), 2), 30.0 * 600 * 2);

    EXPECT_TRUE(PocketSystem::UseAndPay(PocketOf(201), 3));
    EXPECT_EQ(wallet.gem, 30);
    EXPECT_EQ(PocketOf(201).count, 2);

    EXPECT_TRUE(PocketSystem::UseAndPay(PocketOf(202), 2)); // 1200 seconds of 30 a second
    EXPECT_EQ(wallet.money, 36000);
    EXPECT_EQ(PocketOf(202).count, 3);

    // Three clocks are left, so asking for four neither pays nor takes the three.
    EXPECT_FALSE(PocketSystem::UseAndPay(PocketOf(202), 4));
    EXPECT_EQ(wallet.money, 36000);
    EXPECT_EQ(PocketOf(202).count, 3);

    // A clock pays income over time, so without income it is worth nothing, however long its 3600
    // seconds.
    income.SetCats(0);
    EXPECT_EQ(PocketSystem::GetValue(PocketOf(203), 1), 0);
}

// Only the bytes leave the inner block. The first host is gone before the second loads, so nothing
// can be found through the old scene.
TEST(BackpackSave, PocketsAndTheirCountsSurviveSaveAndLoad) {
    std::vector<uint8_t> bytes;
    {
        testsupport::EconomyHost first;
        auto& backpack = first.Scene().AddComponent<BackpackComponent>();
        PocketSystem::Add(*BackpackComponentSystem::GetChild(backpack, 201), 4);
        PocketSystem::Add(*BackpackComponentSystem::GetChild(backpack, 203), 2);
        bytes = testsupport::SaveFileBytes({&backpack});

        // The backpack's record: union tag 8001, four members; a pocket's: 8002, five members.
        const std::vector<uint8_t> record = testsupport::SavedEntityBytes(backpack);
        // 0xFA comes before a two-byte tag with its low byte first: 0x41 0x1F is 0x1F41, or 8001.
        // The fourth byte is the number of members.
        EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.begin() + 4),
                  (std::vector<uint8_t>{0xFA, 0x41, 0x1F, 4}));
        const std::vector<uint8_t> pocket =
            testsupport::SavedEntityBytes(*BackpackComponentSystem::GetChild(backpack, 201));
        EXPECT_EQ(std::vector<uint8_t>(pocket.begin(), pocket.begin() + 4),
                  (std::vector<uint8_t>{0xFA, 0x42, 0x1F, 5}));
    }
    testsupport::EconomyHost second;
    testsupport::LoadSaveFile(second.Scene(), bytes);
    const auto* restored = second.Scene().GetComponent<BackpackComponent>();
    ASSERT_NE(restored, nullptr);
    // The gains in the first host activated the backpack, and the load has to keep that.
    EXPECT_TRUE(restored->active);
    std::vector<std::pair<int32_t, int32_t>> counts;
    for (const auto& entry : BackpackComponentSystem::GetChildDict(*restored).dict) {
        const auto& pocket = static_cast<const Pocket&>(*entry.value.Get());
        counts.emplace_back(pocket.configId, pocket.count);
    }
    // Pocket 202 was never filled, yet it comes back with its zero, in its old place between the
    // others.
    EXPECT_EQ(counts, (std::vector<std::pair<int32_t, int32_t>>{{201, 4}, {202, 0}, {203, 2}}));
    // Finding a pocket by id shows that the lookup works after a load, not just the list of
    // children.
    EXPECT_EQ(BackpackComponentSystem::GetChild(*restored, 203)->count, 2);
    ASSERT_NE(restored->GetComponent<WrapFeatureComponent>(), nullptr);
    EXPECT_EQ(restored->GetComponent<WrapFeatureComponent>()->configId, 1);
}

} // namespace
} // namespace economy
