/*
 * Drives the scene rewards through their whole life: a timer tick takes a reward from a world's
 * pool and places it, a button press pays it out, and removal returns it to the pool. SceneGame
 * starts a host with a short interval, swaps in a view port the tests control, and records spawn
 * events, which are shared state that it clears at both ends. Time moves only when a test runs the
 * host, so placement can be checked to the tick. The later tests cover hidden worlds, the exact
 * save bytes and what a load rebuilds.
 */
#include "game/offers/timed/RewardInEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/FeatureContext.h"
#include "game/economy/feature/WrapCounter.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "tests/game/offers/timed/TimedGame.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/SaveRoundTrip.h"

namespace offers {
namespace {

using ::testing::ElementsAre;
using testing::kAnyProducer;
using testing::kIncome;
using testsupport::Recorded;

// Equals the default interval of SceneRewards, 10 seconds, in milliseconds. The two must change
// together, or a run of one kIntervalMs no longer means one tick.
constexpr int64_t kIntervalMs = 10'000;

/// World 1's chain as shipped: 101 money (Value 60, RewardValue 3), 102 gems (5, 2), 103 money (120, 3).
testsupport::FeatureConfig SceneRewards(int32_t intervalSeconds = 10) {
    // Starts from a copy of the shipped row, so everything but the interval keeps its shipped
    // value.
    config::DocRewardInEnvironmentConfig row = testsupport::ShippedRows<config::TbRewardInEnvironmentConfig>().front();
    row.RewardInEnvironmentInterval = intervalSeconds;
    testsupport::FeatureConfig config;
    config.Row<config::TbRewardInEnvironmentConfig>(row);
    return config;
}

// The host needs this recorder among its classes; without it the Recorded lists stay empty and the
// checks for missing events would pass for nothing.
framework::ClassList Recording() {
    framework::ClassList classes;
    classes.AddEvent<testsupport::RecordEvent<RewardInEnvironmentSpawnEvent>>();
    return classes;
}

/// The scene view as a test sees it: the rewards listed in `shown` have their buttons.
class Buttons final : public RewardInEnvironmentViewPort {
public:
    // Answers from `shown` alone, so a test decides which rewards count as having a button. The
    // set starts empty: at first no reward has a view.
    [[nodiscard]] bool HasView(const RewardInEnvironment& reward) const override {
        return shown.contains(reward.configId);
    }
    std::set<int32_t> shown;
};

/// A new game that earns 3 a second, with the buttons of the scene's rewards stood in for.
class SceneGame {
public:
    // The order matters: the producer can only be put to work once the new game exists, and the
    // recorded events are cleared last so that nothing published during setup is counted by a
    // test.
    explicit SceneGame(int32_t intervalSeconds = 10) : host(SceneRewards(intervalSeconds), Recording()) {
        host.NewGame();
        first = &testing::WorkFirstProducer(host);
        auto installed = std::make_unique<Buttons>();
        // The raw pointer is taken before ownership moves into Install. It stays usable as long as
        // this port is installed, which is until the destructor.
        buttons = installed.get();
        replaced_ = RewardInEnvironmentViews::Install(std::move(installed));
        testsupport::ClearRecorded<RewardInEnvironmentSpawnEvent>();
    }
    // The view port and the recorded events outlive a single game, so both are put back here;
    // otherwise the next test would start with these buttons and events.
    ~SceneGame() {
        RewardInEnvironmentViews::Install(std::move(replaced_));
        testsupport::ClearRecorded<RewardInEnvironmentSpawnEvent>();
    }
    // The previous view port must be handed back exactly once, so a game cannot be copied.
    SceneGame(const SceneGame&) = delete;
    SceneGame& operator=(const SceneGame&) = delete;

    [[nodiscard]] production::World& World(int32_t id = 1) const { return host.production.WorldOf(id); }
    [[nodiscard]] RewardInEnvironmentComponent& Rewards(int32_t world = 1) const {
        return *World(world).GetComponent<RewardInEnvironmentComponent>();
    }
    [[nodiscard]] economy::ConfigIdChildDictNotSerializeComponent& Placed(int32_t world = 1) const {
        return *Rewards(world).GetComponent<economy::ConfigIdChildDictNotSerializeComponent>();
    }
    [[nodiscard]] int32_t PlacedCount(int32_t world = 1) const {
        return economy::ConfigIdChildDictNotSerializeComponentSystem::GetValueCount(Placed(world));
    }
    // The lookup result is dereferenced unchecked, so the row has to be placed already: run enough
    // ticks before asking for it.
    [[nodiscard]] RewardInEnvironment& Reward(int32_t row, int32_t world = 1) const {
        return static_cast<RewardInEnvironment&>(
            *economy::ConfigIdChildDictNotSerializeComponentSystem::Get(Placed(world), row));
    }
    // Turns the switch on directly for the given world, current or not, without going through the
    // activation step.
    void SwitchOn(int32_t world = 1) const {
        RewardInEnvironmentComponentSystem::Activate(Rewards(world), kAnyProducer, kAnyProducer);
    }

    testsupport::TimedOffersHost host;
    production::Producer* first = nullptr;
    Buttons* buttons = nullptr;

private:
    // The port that was installed before this game, held until the destructor returns it.
    std::unique_ptr<RewardInEnvironmentViewPort> replaced_;
};

// The scene-reward window's buttons, as the window decides them, and what each pays.
enum class Button { Plain, Ad, Decline };

// Plain and Ad are exact opposites, so one of them shows in each state. Decline depends on the
// free reward alone: once that is taken and ads are removed, Plain and Decline both show.
[[nodiscard]] bool Shows(const SceneGame& game, const RewardInEnvironment& reward, Button button) {
    const bool adsOn = AdComponentSystem::IsRewardAdEnable(game.host.Ads());
    const bool firstFree = RewardInEnvironmentSystem::IsFirstTimeFree(reward);
    switch (button) {
    case Button::Plain:
        return !adsOn || firstFree;
    case Button::Ad:
        return adsOn && !firstFree;
    case Button::Decline:
        return !firstFree;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return false;
}

// Does what the window does for one press: pay, then take the reward away. It doesn't ask whether
// the button would be shown, so a test checks that with Shows.
void Press(RewardInEnvironment& reward, Button button) {
    if (button == Button::Decline) {
        // Decline pays the base amount and takes the reward away by itself. Returning here keeps
        // the payment and the Remove below from happening a second time.
        EXPECT_TRUE(RewardInEnvironmentSystem::Decline(reward));
        return;
    }
    // Any type other than Gem is treated as money below, so only money and gem rewards should be
    // pressed.
    const bool gems = reward.DocData().Type == config::CurrencyType::Gem;
    if (button == Button::Ad) {
        economy::NumericHelper::AddCurrency(
            gems ? config::CurrencyInfo{config::CurrencyType::Gem, 0,
                                        RewardInEnvironmentSystem::GetAdGemRewardValue(reward)}
                 : config::CurrencyInfo{config::CurrencyType::Money,
                                        RewardInEnvironmentSystem::GetAdMoneyRewardValue(reward), 0});
    } else {
        // Only the plain button uses up the free reward of its currency; the ad branch leaves the
        // flag alone.
        RewardInEnvironmentSystem::CheckFirstTimeFlag(reward);
        economy::NumericHelper::AddCurrency(
            gems ? config::CurrencyInfo{config::CurrencyType::Gem, 0,
                                        RewardInEnvironmentSystem::GetGemRewardValue(reward)}
                 : config::CurrencyInfo{config::CurrencyType::Money,
                                        RewardInEnvironmentSystem::GetMoneyRewardValue(reward), 0});
    }
    RewardInEnvironmentSystem::Remove(reward);
}

// -- The pool -------------------------------------------------------------------------------------------------

TEST(SceneRewards, EveryWorldHasItsChainAsItsPoolAndNothingIsPlacedBeforeItsSwitch) {
    SceneGame game;
    EXPECT_EQ(game.Rewards(1).firstDocDataId, 101);
    EXPECT_THAT(game.Rewards(1).tempRewordInEnvironmentList, ElementsAre(101, 102, 103));
    EXPECT_THAT(game.Rewards(2).tempRewordInEnvironmentList, ElementsAre(201, 202, 203));
    EXPECT_EQ(game.Rewards(1).GetComponent<economy::WrapFeatureComponent>()->configId, 13);
    // Three intervals would have placed the whole chain of three had the switch been on.
    game.host.Run(3 * kIntervalMs);
    EXPECT_EQ(game.PlacedCount(), 0);
    EXPECT_TRUE(Recorded<RewardInEnvironmentSpawnEvent>().empty());
}

TEST(SceneRewards, EachTickPlacesOneRewardUntilThePoolIsEmptyAndATakenOneComesBack) {
    SceneGame game;
    game.SwitchOn();
    for (int32_t placed = 1; placed <= 3; ++placed) {
        // Stops 250 ms short of the tick and then runs the rest. For the first reward that is
        // 9,750 ms with nothing placed, then 10,000 ms with one, so a tick that comes early or
        // late fails.
        game.host.Run(kIntervalMs - 250);
        EXPECT_EQ(game.PlacedCount(), placed - 1);
        game.host.Run(250);
        EXPECT_EQ(game.PlacedCount(), placed);
        ASSERT_EQ(Recorded<RewardInEnvironmentSpawnEvent>().size(), static_cast<size_t>(placed));
        const RewardInEnvironmentSpawnEvent& event = Recorded<RewardInEnvironmentSpawnEvent>().back();
        EXPECT_EQ(event.world.Get(), &game.World());
        EXPECT_EQ(event.data->GetParent<RewardInEnvironmentComponent>(), &game.Rewards());
    }
    EXPECT_TRUE(game.Rewards().tempRewordInEnvironmentList.empty());
    // With the pool empty, three more ticks place nothing and publish nothing.
    game.host.Run(3 * kIntervalMs);
    EXPECT_EQ(game.PlacedCount(), 3);
    EXPECT_EQ(Recorded<RewardInEnvironmentSpawnEvent>().size(), 3u);

    // A taken reward goes back to the pool, and the next tick places it again.
    RewardInEnvironmentSystem::Remove(game.Reward(102));
    EXPECT_EQ(game.PlacedCount(), 2);
    EXPECT_THAT(game.Rewards().tempRewordInEnvironmentList, ElementsAre(102));
    // 102 is the only row left in the pool, so the next tick can pick no other.
    game.host.Run(kIntervalMs);
    EXPECT_EQ(game.PlacedCount(), 3);
    EXPECT_EQ(Recorded<RewardInEnvironmentSpawnEvent>().back().data->configId, 102);
}

TEST(SceneRewards, TheActivationStepSwitchesOnTheCurrentWorldOnly) {
    SceneGame game;
    production::Producer& producer = *game.first;
    // Row 13 asks for producer 5 at level 10.
    economy::FeatureContext::AllFeatureActivate(game.host.Scene(), {producer, 5, 9});
    EXPECT_FALSE(RewardInEnvironmentComponentSystem::IsActivate(game.Rewards(1)));
    economy::FeatureContext::AllFeatureActivate(game.host.Scene(), {producer, 5, 10});
    EXPECT_TRUE(RewardInEnvironmentComponentSystem::IsActivate(game.Rewards(1)));
    EXPECT_FALSE(RewardInEnvironmentComponentSystem::IsActivate(game.Rewards(2)));
    game.host.Run(kIntervalMs);
    EXPECT_EQ(game.PlacedCount(1), 1);
    EXPECT_EQ(game.PlacedCount(2), 0);
}

// 2,200,000 seconds is 2,200,000,000 ms, above the signed 32-bit limit of 2,147,483,647. Held in
// 32 bits, the interval would turn negative.
TEST(SceneRewards, IntervalsLongerThanTwentyFourDaysAreTimedInSixtyFourBits) {
    SceneGame game(2'200'000);
    // Errors are counted before the switch, so the later comparison sees only what creating the
    // timer adds.
    const size_t errors = game.host.production.feature.Errors().size();
    game.SwitchOn();
    EXPECT_TRUE(economy::WrapRepeatedTimerSystem::HasTimer(*game.Rewards().GetComponent<economy::WrapRepeatedTimer>()));
    EXPECT_EQ(game.host.production.feature.Errors().size(), errors);
    // This stops one second before the interval ends; the next frame of two seconds carries the
    // clock one second past it.
    game.host.Frame(2'199'999'000);
    EXPECT_EQ(game.PlacedCount(), 0);
    game.host.Frame(2'000);
    EXPECT_EQ(game.PlacedCount(), 1);
}

// -- The window ---------------------------------------------------------------------------------------------

TEST(SceneRewards, TheFirstRewardOfEachCurrencyIsFreeThenTheWindowOffersTheAdOrTheBaseAmount) {
    SceneGame game;
    game.SwitchOn();
    game.host.Run(3 * kIntervalMs);
    struct Case {
        int32_t row;
        bool firstFree;
        Button press;
        double money;
        int32_t gems;
    };
    // The cases share one game and depend on their order: the first two use up the free money and
    // gem rewards that the later ones need gone. At 3 a second the money is 180 for row 101 and 3
    // * 120 * 3 = 1,080 for the ad on 103; the ad on 102 gives 5 * 2 = 10 gems.
    const Case cases[] = {
        {101, true, Button::Plain, kIncome * 60, 0},    // the first money reward: the plain button only
        {102, true, Button::Plain, 0, 5},               // the first gem reward too
        {103, false, Button::Ad, kIncome * 120 * 3, 0}, // later: the ad pays RewardValue times the base
        {102, false, Button::Ad, 0, 5 * 2},             // in whole gems
        {101, false, Button::Decline, kIncome * 60, 0}, // the decline button pays the base amount
    };
    for (const Case& c : cases) {
        // Each case sends one reward back to the pool. One more interval places it again, so all
        // three rows are there for the next lookup.
        if (game.PlacedCount() < 3) game.host.Run(kIntervalMs);
        RewardInEnvironment& reward = game.Reward(c.row);
        EXPECT_EQ(RewardInEnvironmentSystem::IsFirstTimeFree(reward), c.firstFree) << c.row;
        EXPECT_EQ(Shows(game, reward, Button::Plain), c.firstFree) << c.row;
        EXPECT_EQ(Shows(game, reward, Button::Ad), !c.firstFree) << c.row;
        EXPECT_EQ(Shows(game, reward, Button::Decline), !c.firstFree) << c.row;
        const double money = economy::NumericHelper::GetMoney();
        const int32_t gems = economy::NumericHelper::GetGem();
        Press(reward, c.press);
        EXPECT_EQ(economy::NumericHelper::GetMoney() - money, c.money) << c.row;
        EXPECT_EQ(economy::NumericHelper::GetGem() - gems, c.gems) << c.row;
        // The other two rewards are still placed, so the pressed row is alone in the pool.
        EXPECT_THAT(game.Rewards().tempRewordInEnvironmentList, ElementsAre(c.row)) << "back in the pool";
    }
    // Despite their names, the flags are true once the free reward has been taken.
    EXPECT_TRUE(game.Rewards().hasMoneyFirstTimeFree);
    EXPECT_TRUE(game.Rewards().hasGemFirstTimeFree);
    EXPECT_FALSE(game.Rewards(2).hasMoneyFirstTimeFree) << "each world has its own free rewards";
}

TEST(SceneRewards, TheDeclineButtonCountsTowardTheNoThanksInterstitialOnceTheFreeRewardIsTaken) {
    SceneGame game;
    game.SwitchOn();
    AdInterstitialComponent& interstitial = *AdComponentSystem::GetAdInterstitial(game.host.Ads());
    // The interstitial has a switch of its own, separate from the one that starts the scene
    // rewards.
    AdInterstitialComponentSystem::Activate(interstitial, kAnyProducer, kAnyProducer);
    const auto declines = [&] {
        return interstitial.noThanksAdInterCounterComponent->GetComponent<economy::WrapCounter>()->currentCount;
    };
    game.host.Run(3 * kIntervalMs);
    const double money = economy::NumericHelper::GetMoney();
    // A refused Decline changes nothing: no money, no count, and the reward stays placed, which is
    // why the plain press below can still find it.
    EXPECT_FALSE(RewardInEnvironmentSystem::Decline(game.Reward(101))) << "the free reward is the plain button's";
    EXPECT_EQ(economy::NumericHelper::GetMoney(), money);
    EXPECT_EQ(declines(), 0);
    Press(game.Reward(101), Button::Plain);
    // The free press sent 101 back to the pool; this tick places it again so that it can be
    // declined at the base amount.
    game.host.Run(kIntervalMs);
    Press(game.Reward(101), Button::Decline);
    EXPECT_EQ(declines(), 1);
}

TEST(SceneRewards, WithRewardedAdsRemovedThePlainButtonPaysTheBaseAmount) {
    SceneGame game;
    game.SwitchOn();
    game.host.Run(3 * kIntervalMs);
    // The free money reward is used up first. Otherwise the plain button would show for that
    // reason and the test would say nothing about the removed ads.
    Press(game.Reward(101), Button::Plain);
    AdComponentSystem::RemoveRewardAd(game.host.Ads());
    game.host.Run(kIntervalMs);
    RewardInEnvironment& reward = game.Reward(101);
    EXPECT_TRUE(Shows(game, reward, Button::Plain));
    EXPECT_FALSE(Shows(game, reward, Button::Ad));
    const double money = economy::NumericHelper::GetMoney();
    Press(reward, Button::Plain);
    EXPECT_EQ(economy::NumericHelper::GetMoney() - money, kIncome * 60);
}

TEST(SceneRewards, ARewardOfAnotherTypeTakesNoFreeFlag) {
    // All shipped rows are kept and only 102 changes type, so the chain 101, 102, 103 stays whole
    // and the row is still placed like the others.
    std::vector<config::DocRewardInEnvironment> rows = testsupport::ShippedRows<config::TbRewardInEnvironment>();
    for (config::DocRewardInEnvironment& row : rows)
        if (row.Id == 102) row.Type = config::CurrencyType::None;
    testsupport::FeatureConfig config = SceneRewards();
    config.Rows<config::TbRewardInEnvironment>(rows);
    // SceneGame builds its own tables, so this test sets up a host directly to pass in the changed
    // rows.
    testsupport::TimedOffersHost host(config);
    host.NewGame();
    auto& rewards = *host.production.WorldOf(1).GetComponent<RewardInEnvironmentComponent>();
    RewardInEnvironmentComponentSystem::Activate(rewards, kAnyProducer, kAnyProducer);
    host.Run(3 * kIntervalMs);
    auto& placed = *rewards.GetComponent<economy::ConfigIdChildDictNotSerializeComponent>();
    auto& other =
        static_cast<RewardInEnvironment&>(*economy::ConfigIdChildDictNotSerializeComponentSystem::Get(placed, 102));
    EXPECT_FALSE(RewardInEnvironmentSystem::IsFirstTimeFree(other));
    EXPECT_FALSE(RewardInEnvironmentSystem::Decline(other)) << "only the plain button, which pays nothing";
    // With a type that is neither money nor gems there is no flag to set, so both currencies keep
    // their free reward.
    RewardInEnvironmentSystem::CheckFirstTimeFlag(other);
    EXPECT_FALSE(rewards.hasMoneyFirstTimeFree);
    EXPECT_FALSE(rewards.hasGemFirstTimeFree);
    RewardInEnvironmentSystem::Remove(other);
    EXPECT_THAT(rewards.tempRewordInEnvironmentList, ElementsAre(102));
}

// -- Hidden worlds ------------------------------------------------------------------------------------------

TEST(SceneRewards, RewardsPlacedInAHiddenWorldGetTheirButtonsWhenItIsShown) {
    SceneGame game;
    // Enough money to meet the price of world 2, so that Unlock succeeds.
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 1e15, 0});
    ASSERT_TRUE(production::WorldSystem::Unlock(game.World(2), game.host.production.Worlds()));
    game.SwitchOn(2);
    game.host.Run(2 * kIntervalMs);
    ASSERT_EQ(game.PlacedCount(2), 2) << "a hidden world's rewards are placed too";
    for (const RewardInEnvironmentSpawnEvent& event : Recorded<RewardInEnvironmentSpawnEvent>())
        EXPECT_EQ(event.world.Get(), &game.World(2));

    // The scene made a button for one of them only; showing the world publishes the other again.
    const int32_t withButton = Recorded<RewardInEnvironmentSpawnEvent>().front().data->configId;
    // A placed reward leaves the pool, so the two events carry different rows and first and last
    // stand for both.
    const int32_t without = Recorded<RewardInEnvironmentSpawnEvent>().back().data->configId;
    game.buttons->shown.insert(withButton);
    // The ids were copied out above because this empties the list. Clearing just before Show
    // leaves only what Show publishes.
    testsupport::ClearRecorded<RewardInEnvironmentSpawnEvent>();
    production::WorldSystem::Show(game.World(2));
    ASSERT_EQ(Recorded<RewardInEnvironmentSpawnEvent>().size(), 1u);
    EXPECT_EQ(Recorded<RewardInEnvironmentSpawnEvent>()[0].data->configId, without);
    EXPECT_EQ(Recorded<RewardInEnvironmentSpawnEvent>()[0].world.Get(), &game.World(2));
}

// -- Save and load ------------------------------------------------------------------------------------------

TEST(SceneRewards, OnlyTheFreeFlagsAndTheChainsStartAreSavedUnderTheirUnsignedTag) {
    SceneGame game;
    game.SwitchOn();
    game.host.Run(3 * kIntervalMs);
    // Taking only the gem reward leaves the money flag false and the gem flag true, so the bytes
    // show which flag is written where.
    Press(game.Reward(102), Button::Plain);
    // Places 102 again, so all three rewards are placed at the moment of saving and the empty
    // childrenDB really shows that they are left out.
    game.host.Run(kIntervalMs);
    RewardInEnvironmentComponent& rewards = game.Rewards();
    // The switch's own bytes come from the same writer, so only its tag and place are fixed here.
    // In the expected bytes 06 counts the members and 01 00 00 00 the single component, EE 03 is
    // tag 1006, and 65 00 00 00 is 101. Tag 50010 exceeds 32,767, so it fits in two bytes only as
    // an unsigned number.
    const std::string feature = testsupport::RecordHex(*rewards.GetComponent<economy::WrapFeatureComponent>());
    // The union header with tag 50010 (0xC35A), then componentsDB (the switch only), hasMoneyFirstTimeFree,
    // childrenDB (placed rewards are not saved), Id, hasGemFirstTimeFree, firstDocDataId.
    EXPECT_EQ(framework::test::ToHex(testsupport::SavedEntityBytes(rewards)),
              "FA 5A C3 06 01 00 00 00 FA EE 03 " + feature + " 00 " + testing::kNoSet + " " + testing::Le(int64_t{0}) +
                  " 01 65 00 00 00");

    auto& worlds = game.host.production.feature.RoundTrip<production::WorldComponent>();
    RewardInEnvironmentComponent& loaded =
        *production::WorldComponentSystem::GetChild(worlds, 1)->GetComponent<RewardInEnvironmentComponent>();
    EXPECT_FALSE(loaded.hasMoneyFirstTimeFree);
    EXPECT_TRUE(loaded.hasGemFirstTimeFree);
    EXPECT_EQ(loaded.firstDocDataId, 101);
    EXPECT_TRUE(RewardInEnvironmentComponentSystem::IsActivate(loaded));
    auto& placed = *loaded.GetComponent<economy::ConfigIdChildDictNotSerializeComponent>();
    EXPECT_EQ(economy::ConfigIdChildDictNotSerializeComponentSystem::GetValueCount(placed), 0)
        << "placed rewards are gone";
    // The pool is not among the saved members. The load fills it again with the whole chain,
    // including the rewards that were placed when the game was saved.
    EXPECT_THAT(loaded.tempRewordInEnvironmentList, ElementsAre(101, 102, 103));
    EXPECT_TRUE(economy::WrapRepeatedTimerSystem::HasTimer(*loaded.GetComponent<economy::WrapRepeatedTimer>()));
    // Nothing switches the loaded component on again: its timer already runs, and one interval
    // places a reward.
    game.host.Run(kIntervalMs);
    EXPECT_EQ(economy::ConfigIdChildDictNotSerializeComponentSystem::GetValueCount(placed), 1);
}

} // namespace
} // namespace offers
