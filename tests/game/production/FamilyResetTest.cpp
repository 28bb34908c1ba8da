// What a world reset does to the world's research, achievements and collection book: all three are built
// anew, as in a new world, while the other worlds keep theirs.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityRef.h"
#include "game/production/achievement/AchievementSystem.h"
#include "game/production/illustrated/IllustratedSystem.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/research/ResearchSystem.h"
#include "game/production/world/WorldLookups.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/ProductionHost.h"

namespace production {
namespace {

using config::AchievementItemType;
using config::CurrencyType;
using config::ResearchItemType;

/// Every line and producer of `world` unlocked, available and acknowledged, as a reset asks.
void UnlockEverything(World& world) {
    // The component is dereferenced unchecked, so the world must already have been given its
    // production lines. Each line is unlocked before its own producers are visited, and each
    // unlock is passed the owning collection along with the element.
    auto& lines = *world.GetComponent<ProductionLineComponent>();
    ProductionLineComponentSystem::ForEachLine(lines, [&](ProductionLine& line) {
        ProductionLineSystem::Unlock(line, lines);
        ProductionLineSystem::OnAdAvailable(line);
        ProducerComponent& producers = ProductionLineSystem::GetProducerComponent(line);
        ProducerComponentSystem::ForEachProducer(producers, [&](Producer& producer) {
            ProducerSystem::Unlock(producer, producers);
            ProducerSystem::OnAdAvailable(producer);
            ProducerSystem::ManualAvailable(producer);
        });
    });
}

/// A new game whose worlds 1 and 2 have bought research, claimed achievements and unlocked entries.
struct Game {
    // Prepares worlds 1 and 2 alike, so that world 2 can show what the setup gives when no reset
    // follows. The results of the purchases and claims are not checked here; the tests do that
    // through the state they read later.
    Game() {
        host.NewGame();
        Wallet().money = 1e30;
        Wallet().gem = 1000;
        for (int32_t world : {1, 2}) {
            ResearchComponent& research = Research(world);
            // Both switches are turned on because the research test expects both to be off after
            // the reset, which would prove nothing had they never been on.
            ResearchComponentSystem::Activate(research, 99, 99);
            ResearchComponentSystem::ActivateAddOption(research, 99, 99);
            for (const auto& item : Page(world).childList)
                ResearchItemSystem::LevelUp(*item, CurrencyType::Gem);

            AchievementComponent& achievements = Achievements(world);
            AchievementComponentSystem::Activate(achievements, 99, 99);
            // The points go in before the claims below, and they also give the reset a sum to
            // clear: the achievement test expects every total back at 0.
            AchievementComponentSystem::AddAchievement(achievements, 1e30);
            for (const auto& achievement : achievements.childList)
                AchievementSystem::LevelUp(*achievement);

            IllustratedComponent& book = Book(world);
            IllustratedComponentSystem::Activate(book, 99, 99);
            // Entry 1 is the one the book test looks up in both worlds, so the two numbers must
            // change together.
            IllustratedComponentSystem::UnlockChild(book, 1);
        }
        // Outside the loop because only world 1 is ever reset; world 2 needs no unlocked lines to
        // keep its families.
        UnlockEverything(host.WorldOf(1));
    }

    // This lookup and those below go through the host on every call and hold no pointer. That
    // matters after a reset, when the components of world 1 are new objects and a reference taken
    // earlier would dangle.
    [[nodiscard]] economy::PlayerInfoComponent& Wallet() const {
        return *host.Scene().GetComponent<economy::PlayerInfoComponent>();
    }
    [[nodiscard]] ResearchComponent& Research(int32_t world) const {
        return *host.WorldOf(world).GetComponent<ResearchComponent>();
    }
    [[nodiscard]] ResearchPage& Page(int32_t world) const {
        return *ResearchComponentSystem::GetPage(Research(world), 0);
    }
    [[nodiscard]] AchievementComponent& Achievements(int32_t world) const {
        return *host.WorldOf(world).GetComponent<AchievementComponent>();
    }
    [[nodiscard]] IllustratedComponent& Book(int32_t world) const {
        return *host.WorldOf(world).GetComponent<IllustratedComponent>();
    }
    [[nodiscard]] float Bonus(WorldBonusSlot slot, int32_t world, int32_t type) const {
        return GetWorldBonus(slot, host.WorldOf(world), type, 0);
    }

    /// Resets world 1 and waits for the reset to end.
    void ResetFirstWorld() const {
        // No frame is run in between, so the reset must already be complete when the call returns.
        // That check comes first because the result of an unfinished task must not be read. The
        // awaiter is driven by hand since this is no coroutine. A failed ASSERT leaves only this
        // method, and the calling test goes on.
        async::Task<bool> reset = WorldSystem::Reset(host.WorldOf(1));
        ASSERT_TRUE(reset.IsCompleted());
        ASSERT_TRUE(std::move(reset).operator co_await().await_resume());
    }

    testsupport::ProductionHost host;
};

// The two enumerations share an enumerator name but are separate types, so each bonus slot is
// asked with a number cast from its own enumeration.
constexpr auto kPrice = static_cast<int32_t>(ResearchItemType::ThePriceOfAllTheItems);
constexpr auto kAchievementPrice = static_cast<int32_t>(AchievementItemType::ThePriceOfAllTheItems);

// Full research is asserted before the reset, so that finding it unbought afterwards can only come
// from the reset.
TEST(FamilyReset, TheResetWorldsResearchIsNewUnboughtWithItsSwitchesOff) {
    const Game game;
    ASSERT_TRUE(ResearchComponentSystem::IsAllResearchItemMax(game.Research(1)));
    // Taken before the reset, this reference must come back null afterwards. That tells a
    // component that was replaced from one that was merely cleared in place.
    const framework::EntityRef<ResearchComponent> before(game.Research(1));
    game.ResetFirstWorld();

    const ResearchComponent& research = game.Research(1);
    EXPECT_EQ(before.Get(), nullptr);
    EXPECT_FALSE(research.featureComponent->active);
    EXPECT_FALSE(research.addOptionFeatureComponent->active);
    // Items are checked one by one, because asking whether all are at their maximum would already
    // answer no with a single item unbought.
    for (const auto& item : game.Page(1).childList)
        EXPECT_FALSE(ResearchItemSystem::IsMax(*item)) << item->configId;
    EXPECT_EQ(game.Page(1).childToUpgradeList.size(), ResearchPage::kUpgradeListSize);
    EXPECT_EQ(game.Bonus(WorldBonusSlot::Research, 1, kPrice), 0);
    // The reset raised the world's multiplier: the same item costs ten times as much.
    const ResearchItem& cheapest = *game.Page(1).childList.front();
    // The expected price comes from the configuration row, not from a fixed number: a row cost of
    // 5 must now read as 50. The comparison is exact, with no tolerance.
    EXPECT_EQ(ResearchItemSystem::GetCostValue(cheapest, CurrencyType::Money).doubleValue,
              cheapest.DocData().Cost * 10);

    // World 2 went through the same setup, so these checks also show that the purchases and
    // switches had taken effect before the reset.
    EXPECT_TRUE(ResearchComponentSystem::IsAllResearchItemMax(game.Research(2))) << "world 2 keeps its research";
    EXPECT_TRUE(game.Research(2).featureComponent->active);
    EXPECT_GT(game.Bonus(WorldBonusSlot::Research, 2, kPrice), 0);
}

TEST(FamilyReset, TheResetWorldsAchievementsLoseTheirSumsClaimsAndBonus) {
    const Game game;
    game.ResetFirstWorld();

    const AchievementComponent& achievements = game.Achievements(1);
    EXPECT_FALSE(AchievementComponentSystem::IsActivate(achievements));
    for (const auto& achievement : achievements.childList) {
        EXPECT_EQ(achievement->totalAchievementPoint, 0) << achievement->configId;
        EXPECT_FALSE(AchievementSystem::IsUnlock(*achievement)) << achievement->configId;
        EXPECT_FALSE(AchievementSystem::IsMax(*achievement)) << achievement->configId;
    }
    EXPECT_EQ(game.Bonus(WorldBonusSlot::Achievement, 1, kAchievementPrice), 0);

    EXPECT_TRUE(AchievementComponentSystem::IsActivate(game.Achievements(2))) << "world 2 keeps its achievements";
    // Only the sign is checked, so a changed reward value in the tables does not break the test as
    // long as some bonus remains.
    EXPECT_GT(game.Bonus(WorldBonusSlot::Achievement, 2, kAchievementPrice), 0);
}

TEST(FamilyReset, TheResetWorldsBookIsLockedAgainWithItsSwitchOff) {
    const Game game;
    game.ResetFirstWorld();

    EXPECT_FALSE(IllustratedComponentSystem::IsActivate(game.Book(1)));
    EXPECT_TRUE(IllustratedComponentSystem::GetUnlockChildDict(game.Book(1)).list.empty());
    // The entry itself must exist again after the reset, since the lookup is dereferenced; it is
    // only its unlocked state that is gone.
    EXPECT_FALSE(IllustratedSystem::IsUnlock(*IllustratedComponentSystem::GetChild(game.Book(1), 1)));

    EXPECT_TRUE(IllustratedComponentSystem::IsActivate(game.Book(2))) << "world 2 keeps its book";
    EXPECT_TRUE(IllustratedSystem::IsUnlock(*IllustratedComponentSystem::GetChild(game.Book(2), 1)));
}

} // namespace
} // namespace production
