// The income terms a world keeps between the products that read them (its multiplier, its conductor, its
// research and achievement sums and its lines' terms) against the same terms made afresh from the model,
// after each thing that changes them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/production/achievement/AchievementSystem.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/research/ResearchSystem.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/production/world/WorldIncome.h"
#include "game/production/world/WorldLookups.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/ProductionHost.h"

namespace production {
namespace {

using config::CurrencyType;
using config::ResearchItemType;

// The grant slot takes the address of a plain function, which cannot capture a test's state, so
// the answer lives in this variable. The Game constructor clears it, which keeps one case's grant
// from leaking into the next.
bool specialLineGranted = false;

// Both arguments are ignored: the answer is the same for whatever scene and number it is asked
// about.
bool SpecialLineGranted(const framework::EntityScene&, int32_t) {
    return specialLineGranted;
}

framework::ClassList StoreGrant() {
    framework::ClassList classes;
    classes.Slots<StoreGrants>().Fill(StoreGrantSlot::SpecialProductionLine, &SpecialLineGranted);
    return classes;
}

// -- The terms made afresh --------------------------------------------------------------------------------

float FreshResearch(const World& world, ResearchItemType type, int32_t condition) {
    // Walks every page of the model instead of asking for a kept sum, so the result cannot be
    // stale. Two matching items at their maximum with values 0.5 and 0.25 give 0.75; a third that
    // is not at its maximum adds nothing.
    float sum = 0;
    const auto& research = *world.GetComponent<ResearchComponent>();
    for (const auto& page : research.researchPageDict) {
        for (const auto& item : page.value->childList) {
            const config::DocResearchItem& row = item->DocData();
            // The condition must match exactly. Asking with 0 leaves out rows tied to a line, and
            // asking with a line's Id leaves out the rows with condition 0 as well as those of
            // other lines.
            if (ResearchItemSystem::IsMax(*item) && row.Type == type && row.Condition == condition) sum += row.AddValue;
        }
    }
    return sum;
}

// Same method as for research, narrowed to the one achievement type and to rows with condition 0,
// which is the sum the income formulas read for the current world.
float FreshAchievementPrice(const World& world) {
    float sum = 0;
    for (const auto& achievement : world.GetComponent<AchievementComponent>()->childList) {
        const config::DocAchievement& row = achievement->DocData();
        if (AchievementSystem::IsMax(*achievement) && row.Type == config::AchievementItemType::ThePriceOfAllTheItems &&
            row.Condition == 0)
            sum += row.RewardValue;
    }
    return sum;
}

/// What the kept terms must equal, field by field, as strings so that a failure names the field.
std::vector<std::string> FreshTerms(const World& world) {
    // The order and wording here must match ReadTerms, because the two lists are compared element
    // by element. The numbers are printed with six decimals, so a difference smaller than that
    // goes unnoticed.
    std::vector<std::string> terms = {
        "worldMul " +
            std::to_string(economy::WorldMulValue(*economy::LoadedTables().Get<config::TbWorldConfig>(),
                                                  WorldSystem::GetConfigId(world), WorldSystem::GetReset(world))),
        "conductorMul " + std::to_string(ProductionLineConductorSystem::GetAdditionalConductMultiplier(
                              *world.GetComponent<ProductionLineConductor>())),
        "researchPrice " + std::to_string(FreshResearch(world, ResearchItemType::ThePriceOfAllTheItems, 0)),
        "researchSpeed " + std::to_string(FreshResearch(world, ResearchItemType::TheProductionSpeedOfAllItems, 0)),
        "achievementPrice " + std::to_string(FreshAchievementPrice(world)),
    };
    ProductionLineComponentSystem::ForEachLine(
        *world.GetComponent<ProductionLineComponent>(), [&](const ProductionLine& line) {
            const int32_t id = line.DocData().Id;
            const std::string name = "line " + std::to_string(id);
            terms.push_back(name + " unlocked " + std::to_string(ProductionLineSystem::IsUnlock(line)));
            // The line's Id serves as the condition, so each line is compared with the research
            // aimed at it alone.
            terms.push_back(name + " price " +
                            std::to_string(FreshResearch(world, ResearchItemType::ProductionLinePrice, id)));
            terms.push_back(name + " speed " +
                            std::to_string(FreshResearch(world, ResearchItemType::ProductionLineSpeed, id)));
        });
    return terms;
}

/// The same terms as the formulas read them, kept or not.
std::vector<std::string> ReadTerms(const framework::EntityScene& scene, const World& world) {
    // Besides returning the terms, this read makes the world work them out and keep them. The
    // tests rely on that when they read once before a change and again after it.
    const economy::WorldIncomeTerms kept = WorldIncome::DescribeWorld(world);
    // The achievement bonus is read for the current world only.
    const World* current = WorldSystem::GetCurrentWorld(scene);
    // For a world that is not current the fresh sum stands in, so this one term then matches by
    // construction and checks nothing.
    const float achievement = current == &world ? WorldIncome::DescribeScene(scene).currentWorldAchievementPrice
                                                : FreshAchievementPrice(world);
    std::vector<std::string> terms = {
        "worldMul " + std::to_string(kept.worldMul),           "conductorMul " + std::to_string(kept.conductorMul),
        "researchPrice " + std::to_string(kept.researchPrice), "researchSpeed " + std::to_string(kept.researchSpeed),
        "achievementPrice " + std::to_string(achievement),
    };
    ProductionLineComponentSystem::ForEachLine(
        *world.GetComponent<ProductionLineComponent>(), [&](const ProductionLine& line) {
            const economy::LineIncomeTerms one = ProducerIncome::DescribeLine(world, line);
            const std::string name = "line " + std::to_string(line.DocData().Id);
            terms.push_back(name + " unlocked " + std::to_string(one.unlocked));
            terms.push_back(name + " price " + std::to_string(one.researchPrice));
            terms.push_back(name + " speed " + std::to_string(one.researchSpeed));
        });
    return terms;
}

// -- The game and what changes the terms -----------------------------------------------------------------

struct Game {
    // The grant is cleared before the new game starts, since an earlier game may have left it on.
    Game() {
        specialLineGranted = false;
        host.NewGame();
        auto& wallet = *host.Scene().GetComponent<economy::PlayerInfoComponent>();
        wallet.money = 1e30;
        wallet.gem = 1'000'000;
        // World 2 is unlocked so that a test can make it the current one. EXPECT is used because
        // ASSERT returns from its function, which a constructor does not allow.
        EXPECT_TRUE(WorldComponentSystem::UnlockChild(host.Worlds(), 2));
        WorldSystem::UnlockFirstChild(World1());
    }

    [[nodiscard]] World& World1() const { return host.WorldOf(1); }
    [[nodiscard]] ResearchPage& Page() const {
        return *ResearchComponentSystem::GetPage(*World1().GetComponent<ResearchComponent>(), 0);
    }
    [[nodiscard]] AchievementComponent& Achievements() const { return *World1().GetComponent<AchievementComponent>(); }
    [[nodiscard]] ProductionLineConductor& Conductor() const {
        return *World1().GetComponent<ProductionLineConductor>();
    }

    // Activation and points come before the claims, which depend on them. The result of each claim
    // is ignored here; callers see the effect in the bonus sum.
    void ClaimEveryAchievement() const {
        AchievementComponentSystem::Activate(Achievements(), 99, 99);
        AchievementComponentSystem::AddAchievement(Achievements(), 1e30);
        for (const auto& achievement : Achievements().childList)
            AchievementSystem::LevelUp(*achievement);
    }

    // The grant function is handed over when the host is built, so it is in place before the
    // constructor body starts the new game.
    testsupport::ProductionHost host{{}, StoreGrant()};
};

// Each case reads the terms so that they are kept, applies one change, and then demands that the
// next read equals a fresh calculation. A new way of changing income belongs in this table.
TEST(IncomeCache, EveryChangeToWhatAWorldKeepsIsSeenByTheNextProduct) {
    struct Case {
        const char* change;
        std::function<void(Game&)> apply;
    };
    const Case cases[] = {
        {"research bought with gems",
         [](Game& game) {
             // This is the paid path, so each purchase must succeed. The ASSERT leaves only the
             // lambda, not the test.
             for (const auto& item : game.Page().childList)
                 ASSERT_TRUE(ResearchItemSystem::LevelUp(*item, CurrencyType::Gem)) << item->configId;
         }},
        {"research bought by an advertisement",
         [](Game& game) {
             // This path takes no currency and does not go through LevelUp, so it has to make the
             // kept sums stale by itself.
             for (const auto& item : game.Page().childList)
                 ResearchItemSystem::DoLevelUp(*item);
         }},
        {"achievements claimed", [](Game& game) { game.ClaimEveryAchievement(); }},
        {"the conductor unlocked", [](Game& game) { ProductionLineConductorSystem::Unlock(game.Conductor()); }},
        {"the conductor levelled",
         [](Game& game) {
             ProductionLineConductorSystem::Unlock(game.Conductor());
             // The result is thrown away; the read is there for its effect. It makes the world
             // keep the terms as they stand after the unlock, so the level gained next must be
             // noticed on its own. Without it, the refresh owed to the unlock would hide a missing
             // one for the level.
             static_cast<void>(WorldIncome::DescribeWorld(game.World1()));
             ASSERT_TRUE(ProductionLineConductorSystem::LevelUp(game.Conductor()));
         }},
        {"the conductor levelled by an advertisement",
         [](Game& game) {
             ProductionLineConductorSystem::Unlock(game.Conductor());
             // The same read after the unlock, here to single out the advertisement's way of
             // raising the level.
             static_cast<void>(WorldIncome::DescribeWorld(game.World1()));
             ProductionLineConductorSystem::AdUpgradeLevel(game.Conductor());
         }},
        {"the special production line granted",
         [](Game& game) {
             ProductionLineConductorSystem::Unlock(game.Conductor());
             static_cast<void>(WorldIncome::DescribeWorld(game.World1()));
             // The grant is switched on only after the terms were kept without it, and before the
             // refresh, so that the refresh finds the new answer.
             specialLineGranted = true;
             ProductionLineConductorSystem::RefreshSpecialProductionLine(game.host.Scene(), 1);
         }},
        {"lines unlocked", [](Game& game) { game.host.AcquireEverything(1); }},
        {"the world reset",
         [](Game& game) {
             // Research, claims, conductor and lines are all raised first, so that the reset has
             // something to take away from each kind of term.
             for (const auto& item : game.Page().childList)
                 ResearchItemSystem::DoLevelUp(*item);
             game.ClaimEveryAchievement();
             ProductionLineConductorSystem::Unlock(game.Conductor());
             game.host.AcquireEverything(1);
             // Makes the world keep the raised terms. Were they not read here, old values
             // surviving the reset could go unseen.
             static_cast<void>(ReadTerms(game.host.Scene(), game.World1()));
             async::Task<bool> reset = WorldSystem::Reset(game.World1());
             // The reset gets two frames to finish. The task is held in a local variable
             // meanwhile, so its completion can be checked afterwards.
             game.host.feature.Frames(2, 100);
             ASSERT_TRUE(reset.IsCompleted());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Every case starts from its own new game, so no change builds on the one before it.
        Game game;
        const framework::EntityScene& scene = game.host.Scene();
        const std::vector<std::string> before = ReadTerms(scene, game.World1());
        // Kept and fresh terms must agree before the change, otherwise a later mismatch could not
        // be blamed on it. A failure here ends the whole test, skipping the remaining cases.
        ASSERT_EQ(before, FreshTerms(game.World1()));
        c.apply(game);
        const std::vector<std::string> after = FreshTerms(game.World1());
        // Guards the case itself: if the change moved no term, the comparison below would pass
        // even with terms that were never refreshed.
        EXPECT_NE(after, before) << "the change changes nothing the formulas read";
        EXPECT_EQ(ReadTerms(scene, game.World1()), after);
        EXPECT_EQ(game.host.feature.Errors(), std::vector<std::string>{});
    }
}

TEST(IncomeCache, TheAchievementBonusFollowsTheCurrentWorld) {
    Game game;
    game.ClaimEveryAchievement();
    const framework::EntityScene& scene = game.host.Scene();
    const float first = WorldIncome::DescribeScene(scene).currentWorldAchievementPrice;
    // The bonus must be above zero in world 1, or the drop to zero after the switch would show
    // nothing.
    ASSERT_GT(first, 0);
    ASSERT_EQ(first, FreshAchievementPrice(game.World1()));

    WorldSystem::Hide(game.World1());
    // No achievement changes here, only which world is current, so a sum kept without regard to
    // the current world would still give the value of world 1.
    ASSERT_TRUE(WorldComponentSystem::SetNextAsCurrent(game.host.Worlds()));
    EXPECT_EQ(WorldIncome::DescribeScene(scene).currentWorldAchievementPrice,
              FreshAchievementPrice(game.host.WorldOf(2)));
    // World 2 has claimed nothing, so its sum is exactly 0. Checking the literal as well keeps the
    // test from resting on the fresh calculation alone.
    EXPECT_EQ(WorldIncome::DescribeScene(scene).currentWorldAchievementPrice, 0);
}

} // namespace
} // namespace production
