// The full game started up on the shipped content: the feature switches that producer progress turns on,
// and the reward kinds, each reaching what it grants.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/config/TableConfigComponent.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/RewardGrants.h"
#include "game/economy/RewardHelper.h"
#include "game/economy/feature/FeatureContext.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/production/live/AutoLikeComponent.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/producer/Producer.h"
#include "game/production/world/World.h"
#include "game/production/world/WorldSystem.h"
#include "tests/game/entry/GameBoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace entry {
namespace {
using ::testing::ElementsAre;

// Boots the whole game on the shipped content for each test and looks at the entity tree that
// results. The fixture installs a temporary data folder, starts the game at one fixed instant and
// collects the log, which both tests read for errors. One test gathers the feature switches of the
// tree, reports producer progress and lists the switches still off. The other grants one reward of
// each kind in turn and compares what its owner holds before and after; a reward meant for every
// world is measured by the least value over the worlds.
constexpr int64_t kStartUtcMs = 1'705'320'000'000; // 2024-01-15 12:00:00 UTC

/// A new game of the full build, started up on the shipped content.
class WholeGame : public ::testing::Test {
protected:
    // The data folder goes in before the boot, so the game starts on the test's own folder. A
    // failed assertion here makes gtest skip the test body but still run TearDown.
    void SetUp() override {
        platform::InstallDataFolder(folder_.Path() / "data");
        boot_ = std::make_unique<test::Boot>(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs);
        ASSERT_TRUE(boot_->Launcher().StartedUp()) << ::testing::PrintToString(Errors());
    }
    // The game is destroyed first, while the data folder it ran on is still installed; only then
    // does an empty value take the folder's place, before folder_ itself goes.
    void TearDown() override {
        boot_.reset();
        platform::InstallDataFolder({});
    }

    [[nodiscard]] static framework::EntityScene& Root() { return test::Boot::Scene(); }
    [[nodiscard]] std::vector<std::string> Errors() const { return log_.Messages(platform::LogLevel::Error); }

    testsupport::TempFolder folder_{"whole-model"};
    // Built with the fixture, before SetUp runs, so it also catches what the start-up logs.
    testsupport::LogCapture log_;
    std::unique_ptr<test::Boot> boot_;
};

/// Calls `visit` on every entity of the tree under `entity`, components before children.
template <class Visit> void Walk(framework::Entity& entity, const Visit& visit) {
    visit(entity);
    // The recursion walks the live containers, so `visit` must not add or remove entities. The
    // visitor below only collects pointers.
    for (const auto& entry : entity.Components())
        Walk(*entry.value, visit);
    for (const auto& entry : entity.Children())
        Walk(*entry.value, visit);
}

TEST_F(WholeGame, AProducerFarEnoughTurnsOnEverySwitchOfTheRootAndOfTheShownWorld) {
    framework::EntityScene& root = Root();
    const production::World* shown = production::WorldSystem::GetCurrentWorld(root);
    ASSERT_NE(shown, nullptr);
    // Gathered before anything is activated, so the list holds the switches that the start-up
    // made.
    std::vector<economy::WrapFeatureComponent*> switches;
    production::Producer* producer = nullptr;
    Walk(root, [&](framework::Entity& entity) {
        if (framework::IsA<economy::WrapFeatureComponent>(entity))
            switches.push_back(static_cast<economy::WrapFeatureComponent*>(&entity));
        if (framework::IsA<production::Producer>(entity) && !producer)
            producer = static_cast<production::Producer*>(&entity);
    });
    ASSERT_NE(producer, nullptr);
    ASSERT_FALSE(switches.empty());

    // Past the last producer row at the highest level: every switch's condition holds. The third world's
    // offer is tried only in a call where the second world's did not turn on, so it takes a second call.
    const economy::ProducerProgress progress{*producer, std::numeric_limits<int32_t>::max(),
                                             std::numeric_limits<int32_t>::max()};
    economy::FeatureContext::AllFeatureActivate(root, progress);
    economy::FeatureContext::AllFeatureActivate(root, progress);

    std::vector<std::string> off;
    for (const economy::WrapFeatureComponent* feature : switches) {
        const production::World* world = feature->FindAncestor<production::World>();
        // A switch outside any world has a null `world` and is always judged. A switch inside a
        // world is judged only if that world is the shown one; those of the other worlds may stay
        // off.
        if (feature->active || (world && world != shown)) continue;
        off.push_back(std::string(feature->Parent()->Type().ShortName()) + " " + std::to_string(feature->configId));
    }
    // No producer event offers the backpack's switch: it turns on by its own check only.
    const int32_t backpack =
        config::TableConfigComponent::Instance()->GetTables()->Get<config::TbBackpackConfig>()->BackpackFeatureId;
    // The match is exact: a second switch left off fails it, and so does the backpack's switch
    // being on.
    EXPECT_THAT(off, ElementsAre("BackpackComponent " + std::to_string(backpack)));
    // gtest evaluates the streamed part only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

/// The least that `read` gives over every world: what a reward for every world must have raised in each.
template <class Read> double LeastOverWorlds(const framework::EntityScene& root, Read read) {
    // With 0 in each world, a reward that skips one world leaves the least at 0, and the gain
    // check fails. With no world at all the result stays at the largest double before and after,
    // which is a gain of 0.
    double least = std::numeric_limits<double>::max();
    production::WorldComponentSystem::ForEachWorld(
        *production::WorldSystem::GetWorldComponent(root),
        [&](production::World& world) { least = std::min(least, read(world)); });
    return least;
}

// A world without a live component ends in the same exception as one without the kind, so callers
// can use the reference unchecked; gtest reports the exception as a failure.
production::LiveGift& KindOf(const production::World& world, int32_t kind) {
    production::LiveComponent* live = production::LiveComponentSystem::Of(world);
    production::LiveGift* gift = live ? production::LiveGiftComponentSystem::GetChild(
                                            production::LiveComponentSystem::GetLiveGiftComponent(*live), kind)
                                      : nullptr;
    if (!gift) throw std::logic_error("a world without the gift kind " + std::to_string(kind));
    return *gift;
}

TEST_F(WholeGame, EveryRewardKindReachesItsOwner) {
    using config::ERewardType;
    framework::EntityScene& root = Root();
    const auto& wallet = *root.GetComponent<economy::PlayerInfoComponent>();
    const auto& backpack = *root.GetComponent<economy::BackpackComponent>();
    const economy::Pocket* alarmClocks =
        economy::BackpackComponentSystem::GetChildByType(backpack, ERewardType::AlarmClock);
    ASSERT_NE(alarmClocks, nullptr);
    const production::World* shown = production::WorldSystem::GetCurrentWorld(root);
    ASSERT_NE(shown, nullptr);
    // A gift still to be unlocked is needed: the UnlockGift case reads 0 before the grant and 1
    // after it, which an already unlocked kind could not show.
    const production::LiveGift* locked = production::LiveGiftComponentSystem::GetNextUnlockChild(
        production::LiveComponentSystem::GetLiveGiftComponent(*production::LiveComponentSystem::Of(*shown)));
    ASSERT_NE(locked, nullptr);
    const int32_t kind = locked->DocData().Id;

    struct Case {
        ERewardType type;
        int32_t id;
        int32_t count;
        std::function<double()> read; // what the reward's owner holds
        double gain;
    };
    // For the kinds whose owner is not read here: the gain is 0 by construction, and what is
    // tested is that the grant logs no error.
    const auto nothing = [] { return 0.0; };
    // Adds the finished levels to the points in the current one, so a grant that crosses a level
    // still counts in full. With 100 points a level, level 1 with 80 reads 80; 30 more make level
    // 2 with 10, which reads 100 + 10 = 110, a gain of 30.
    const auto passPoints = [&root] {
        double points = 0;
        for (const auto& entry : root.GetComponent<offers::BattlePassComponent>()->Children()) {
            const auto* level = entry.value->GetComponent<economy::WrapLevelComponent>();
            points += (level->level - 1) * static_cast<double>(level->totalExp) + level->exp;
        }
        return points;
    };
    // The cases run in this order on one running game, and what one grants stays for the next.
    // That is why gains are compared and not totals.
    const Case cases[] = {
        {ERewardType::None, 0, 5, nothing, 0},
        {ERewardType::Money, 0, 5, [&] { return wallet.money; }, 5},
        {ERewardType::Gem, 0, 7, [&] { return double(wallet.gem); }, 7},
        {ERewardType::Prop, 0, 5, nothing, 0},
        {ERewardType::Gift, kind, 4,
         [&] { return LeastOverWorlds(root, [&](const production::World& w) { return KindOf(w, kind).count; }); }, 4},
        {ERewardType::AdTicket, 0, 2,
         [&] {
             return double(economy::BackpackComponentSystem::GetChildByType(backpack, ERewardType::AdTicket)->count);
         },
         2},
        {ERewardType::MusicalCoin, 0, 3, [&] { return double(wallet.musicalCoin); }, 3},
        {ERewardType::AlarmClock, alarmClocks->configId, 2, [&] { return double(alarmClocks->count); }, 2},
        {ERewardType::Star, 0, 2,
         [&] {
             return LeastOverWorlds(
                 root, [](const production::World& w) { return double(production::WorldSystem::GetStar(w)); });
         },
         2},
        {ERewardType::PassPoints, 0, 30, passPoints, 30},
        {ERewardType::GemPig, 0, 5, nothing, 0},
        {ERewardType::UnlockGift, kind, 1,
         [&] {
             return LeastOverWorlds(root, [&](const production::World& w) {
                 return production::LiveGiftSystem::IsUnlock(KindOf(w, kind)) ? 1.0 : 0.0;
             });
         },
         1},
        {ERewardType::AudieceLimit, 0, 5,
         [&] {
             return LeastOverWorlds(root, [](const production::World& w) {
                 return double(production::LiveComponentSystem::Of(w)->extraAddLimitCount);
             });
         },
         5},
        {ERewardType::AutoLikeMachine, 0, 1,
         [&] { return root.GetComponent<production::AutoLikeComponent>()->isActive ? 1.0 : 0.0; }, 1},
        {ERewardType::RandomGift, 0, 5, nothing, 0},
    };
    // Ties the table to the number of reward kinds: a kind added to the game stops the test here
    // until it has a case.
    ASSERT_EQ(std::size(cases), economy::RewardGrants::kSize);
    for (const Case& c : cases) {
        const std::string name(economy::RewardGrants::Name(c.type));
        config::DocReward reward;
        reward.Id = c.id;
        reward.Type = c.type;
        reward.Count = c.count;
        const double before = c.read();
        economy::RewardHelper::GetReward(root, reward);
        // Read again through the same function as `before`. The comparison is exact, so a reward
        // paid twice fails as well as one not paid.
        EXPECT_EQ(c.read() - before, c.gain) << name;
        EXPECT_TRUE(Errors().empty()) << name << ": " << Errors().front();
        // Emptied after each kind, so an error is reported under the kind that caused it and not
        // again under the later ones.
        log_.Clear();
    }
}

} // namespace
} // namespace entry
