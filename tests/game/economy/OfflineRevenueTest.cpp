/*
 * Drives the offline revenue the way the game does: time passes without a save, an amount is
 * offered, then it is claimed directly or through an ad. The fixture's scene, virtual clock and
 * income source are shared by most tests. The absence is measured from role.lastLoginTime, and the
 * computed amount stays in offline.cacheRewardValue until a claim or a focus change. Tests that
 * loop over cases therefore clear that field before each new absence. The last tests need no
 * fixture: they check the entry that adds the components and the block count by itself.
 */
#include "game/economy/OfflineRevenueComponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/economy/GameStatsComponent.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/RoleComponent.h"
#include "game/economy/WalletEvents.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/TimeInfo.h"
#include "tests/engine/async/TaskTesting.h"
#include "tests/game/economy/IncomeSource.h"
#include "tests/support/EconomyHost.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/RecordingPorts.h"

// The shipped offline revenue: blocks of 60 s, at most 8 hours, 30 seconds of income a block, twice that
// through an ad. The game earns 30 a second here, so a block pays 900.

namespace economy {
namespace {
using testsupport::Recorded;

using MoneyRecords = testsupport::RecordsOf<MoneyRefreshEvent>;

class OfflineRevenue : public ::testing::Test {
protected:
    explicit OfflineRevenue(const std::vector<config::ByteAsset>& configs = testsupport::ShippedConfigAssets())
        : economy(MoneyRecords::Classes(), configs) {
        // The records are shared between tests, so ones left from an earlier test would be counted
        // in the claim test's check of two events.
        MoneyRecords::Clear();
        // Starting from zero lets the claim tests compare the wallet with the paid amount itself.
        wallet.money = 0;
    }

    /// The game comes back `seconds` after the last save.
    void AwayFor(int64_t seconds) {
        // The save time is stamped before the clock moves, so the absence is exactly `seconds`. A
        // negative value puts the clock behind the save. The frame of zero length adds nothing to
        // it.
        role.lastLoginTime = framework::TimeHelper::ClientNowSeconds();
        economy.host.clock.Advance(seconds * 1000);
        economy.host.Frame(0);
    }

    // Members are built in this order, so the host must come before the references taken from its
    // scene. The income source is last and goes first, putting back the previous source while the
    // scene still exists.
    testsupport::EconomyHost economy;
    GameStatsComponent& stats = economy.Scene().AddComponent<GameStatsComponent>();
    PlayerInfoComponent& wallet = economy.Scene().AddComponent<PlayerInfoComponent>();
    RoleComponent& role = economy.Scene().AddComponent<RoleComponent>();
    NumericalCalculationComponent& calculation = economy.Scene().AddComponent<NumericalCalculationComponent>();
    OfflineRevenueComponent& offline = economy.Scene().AddComponent<OfflineRevenueComponent>();
    // Ten cats at 3 money a second each make the 30 a second the expected amounts rest on.
    testing::IncomeSource income{10};
};

TEST_F(OfflineRevenue, PaysTheIncomeOfTheCountedBlocks) {
    struct Case {
        const char* what;
        int64_t away;
        double value;
    };
    // Only whole blocks count: 3659 s hold 60 of them, and 60 x 900 is 54000. The cap of 28800 s
    // holds 480, which gives 432000.
    const Case cases[] = {
        {"shorter than a block", 59, 0},
        {"an hour: 60 blocks", 3600, 54000},
        {"an hour and 59 s: still 60 blocks", 3659, 54000},
        {"exactly the cap", 28800, 432000},
        {"longer than the cap counts as the cap", 100000, 432000},
        {"a clock set back before the last save", -7200, 0},
    };
    for (const Case& c : cases) {
        // Without this the amount of the case before would be offered again.
        offline.cacheRewardValue = 0;
        AwayFor(c.away);
        EXPECT_EQ(OfflineRevenueComponentSystem::GetRewardValue(offline), c.value) << c.what;
        EXPECT_EQ(OfflineRevenueComponentSystem::GetAdRewardValue(offline), c.value * 2) << c.what;
    }
    // This is the pay of a single block, 30 s x 30, and not the total of the last case.
    EXPECT_EQ(OfflineRevenueComponentSystem::GetOfflineRevenue(offline), 900);
    EXPECT_EQ(OfflineRevenueComponentSystem::GetOfflineRevenueMaxDuration(offline), 28800);
    EXPECT_EQ(OfflineRevenueComponentSystem::GetOfflineRevenueCalDuration(offline), 60);
    EXPECT_EQ(OfflineRevenueComponentSystem::GetOfflineAdMul(offline), 2);
}

TEST_F(OfflineRevenue, AnUnclaimedAmountIsOfferedAgainUnchanged) {
    AwayFor(3600);
    EXPECT_EQ(OfflineRevenueComponentSystem::GetRewardValue(offline), 54000);
    economy.host.clock.Advance(3'600'000);
    // Computed afresh, two hours at the doubled income would give 120 blocks x 1800 = 216000. The
    // first read fixed the amount, so neither the extra hour nor the new rate shows.
    income.SetCats(20);
    EXPECT_EQ(OfflineRevenueComponentSystem::GetRewardValue(offline), 54000);
}

// The amount is not saved: what keeps it is the time of the last save, which a save with the offer open
// sets back by the absence the offer covers. So the offer covers exactly the time the game was not running:
// the minutes played with it open never count, and a stay in the background with it open adds to it.
TEST_F(OfflineRevenue, AnOfferCoversExactlyTheTimeTheGameWasNotRunningWhateverHappensWhileItIsOpen) {
    framework::EntityEventSystem& events = *framework::EntityEventSystem::Instance();
    struct Case {
        const char* what;
        int64_t played;     // seconds the game runs, saving, with the offer open
        int64_t background; // seconds then in the background with it open, saved at the focus loss
        bool quit;          // the game then quits, or crashes, and starts again
        double offered;
    };
    // Played time drops out and background time adds up: 3600 + 3600 s are 120 blocks, or 108000.
    // With 30000 s in the background the sum is 33600 s, over the cap, so 432000.
    const Case cases[] = {
        {"quit at once", 0, 0, true, 54000},
        {"an hour played with it open, then a quit", 3600, 0, true, 54000},
        {"hours played with it open count nothing", 30000, 0, true, 54000},
        {"a second hour in the background with it open", 0, 3600, false, 108000},
        {"played, then a second hour in the background", 1800, 3600, false, 108000},
        {"played, in the background, then a quit", 1800, 3600, true, 108000},
        {"the background counts up to the cap", 0, 30000, false, 432000},
    };
    for (const Case& c : cases) {
        testsupport::RecordingPorts ports;
        // The test never takes the window out of this set, so the save after the claim shows that
        // claiming is enough to end the set-back.
        ports.openWindows.insert(WindowType::UIOfflineRevenue);
        offline.cacheRewardValue = 0;
        AwayFor(3600);
        ASSERT_EQ(OfflineRevenueComponentSystem::GetRewardValue(offline), 54000) << c.what;
        economy.host.clock.Advance(c.played * 1000);
        // Leaves lastLoginTime an hour before now, however long the game was played since the
        // offer appeared.
        RoleComponentSystem::RefreshBeforeSave(economy.Scene());
        if (c.background > 0) {
            events.Publish(economy.Scene(), framework::AppFocusEvent{false});
            // No time passes between losing the focus and this save, so the background stay is
            // counted from its very start.
            RoleComponentSystem::RefreshBeforeSave(economy.Scene());
            economy.host.clock.Advance(c.background * 1000);
            // The cases without a quit do not clear the cached amount, so regaining the focus has
            // to bring it up to date.
            events.Publish(economy.Scene(), framework::AppFocusEvent{true});
        }
        // A restart is imitated by what survives it: lastLoginTime stays as the last save left it,
        // while the unsaved amount is lost and must be computed again.
        if (c.quit) {
            RoleComponentSystem::RefreshBeforeSave(economy.Scene());
            offline.cacheRewardValue = 0;
        }
        EXPECT_EQ(OfflineRevenueComponentSystem::GetRewardValue(offline), c.offered) << c.what;

        OfflineRevenueComponentSystem::ClaimReward(offline);
        RoleComponentSystem::RefreshBeforeSave(economy.Scene());
        EXPECT_EQ(role.lastLoginTime, framework::TimeHelper::ClientNowSeconds()) << c.what;
        EXPECT_EQ(OfflineRevenueComponentSystem::GetRewardValue(offline), 0) << c.what << ": nothing twice";
    }
}

TEST_F(OfflineRevenue, AClaimPaysOnceAndASecondPaysNothing) {
    // The read that follows fills cacheRewardValue, which is the amount a claim pays out.
    AwayFor(3600);
    (void)OfflineRevenueComponentSystem::GetRewardValue(offline);
    OfflineRevenueComponentSystem::ClaimReward(offline);
    EXPECT_EQ(wallet.money, 54000);
    EXPECT_EQ(offline.cacheRewardValue, 0);
    OfflineRevenueComponentSystem::ClaimReward(offline);
    EXPECT_EQ(wallet.money, 54000);
    EXPECT_EQ(Recorded<MoneyRefreshEvent>().size(), 2u) << "the second claim still refreshes the wallet";
}

TEST_F(OfflineRevenue, TheAdClaimPaysTheMultipliedAmount) {
    AwayFor(3600);
    (void)OfflineRevenueComponentSystem::GetRewardValue(offline);
    // Both kinds of claim use up the same cached amount, here 54000 x 2, so an offer can be taken
    // only one way.
    OfflineRevenueComponentSystem::ClaimAdReward(offline);
    EXPECT_EQ(wallet.money, 108000);
    EXPECT_EQ(offline.cacheRewardValue, 0);
}

TEST_F(OfflineRevenue, NothingIsComputedWithoutAWallet) {
    AwayFor(3600);
    // Removed before the first read, since an amount already cached would hide the missing wallet.
    // The fixture's `wallet` reference must not be used after this.
    economy.Scene().RemoveComponent<PlayerInfoComponent>();
    EXPECT_EQ(OfflineRevenueComponentSystem::GetRewardValue(offline), 0);
}

std::vector<config::ByteAsset> WithoutBlocks() {
    testsupport::ConfigSources sources = testsupport::ShippedConfigSources();
    // Changed in the sources and packed again, so the zero reaches the component through the
    // normal loading of the tables.
    sources.at("tbofflinerevenueconfig")["OfflineRevenueCalDuration"] = 0;
    return testsupport::PackAssets(sources);
}

class OfflineRevenueWithoutBlocks : public OfflineRevenue {
protected:
    // The tables have to be chosen before the base fixture builds its host, hence the constructor
    // argument.
    OfflineRevenueWithoutBlocks() : OfflineRevenue(WithoutBlocks()) {}
};

TEST_F(OfflineRevenueWithoutBlocks, ABlockLengthOfZeroPaysNothing) {
    AwayFor(3600);
    EXPECT_EQ(OfflineRevenueComponentSystem::GetRewardValue(offline), 0);
}

TEST_F(OfflineRevenue, TheWindowIsAskedForOnlyWhenSomethingIsPending) {
    struct Case {
        const char* what;
        int64_t away;
        bool open;
        std::vector<std::string> calls;
    };
    // The lists are compared whole and in order: with nothing pending the window is only asked
    // about, and an open one is hidden before it is shown again.
    const Case cases[] = {
        {"a new game", 0, false, {"IsWindowOpen UIOfflineRevenue"}},
        {"an hour away", 3600, false, {"IsWindowOpen UIOfflineRevenue", "ShowWindow UIOfflineRevenue"}},
        {"an hour away, the window open",
         3600,
         true,
         {"IsWindowOpen UIOfflineRevenue", "HideWindow UIOfflineRevenue", "ShowWindow UIOfflineRevenue"}},
    };
    for (const Case& c : cases) {
        // New ports for each case start with an empty call list and no open window.
        testsupport::RecordingPorts ports;
        if (c.open) ports.openWindows.insert(WindowType::UIOfflineRevenue);
        offline.cacheRewardValue = 0;
        AwayFor(c.away);
        ResultOf(OfflineRevenueComponentSystem::ShowOfflineRevenue(economy.Scene()));
        EXPECT_EQ(ports.calls, c.calls) << c.what;
    }
}

TEST_F(OfflineRevenue, RegainingTheFocusOffersWhatWasEarnedMeanwhile) {
    testsupport::RecordingPorts ports;
    framework::EntityEventSystem& events = *framework::EntityEventSystem::Instance();
    AwayFor(3600);
    events.Publish(economy.Scene(), framework::AppFocusEvent{false});
    EXPECT_TRUE(ports.calls.empty());
    events.Publish(economy.Scene(), framework::AppFocusEvent{true});
    EXPECT_EQ(ports.calls, (std::vector<std::string>{"IsWindowOpen UIOfflineRevenue", "ShowWindow UIOfflineRevenue"}));

    // The offer on screen is neither hidden nor shown again: its amounts are refreshed, its ad claim goes on.
    ports.calls.clear();
    // Marked open by hand, so the next focus gain finds the offer on screen.
    ports.openWindows.insert(WindowType::UIOfflineRevenue);
    events.Publish(economy.Scene(), framework::AppFocusEvent{true});
    EXPECT_EQ(ports.calls,
              (std::vector<std::string>{"IsWindowOpen UIOfflineRevenue", "RefreshWindow UIOfflineRevenue"}));

    ports.calls.clear();
    // Without the component the focus gain does not even ask whether the window is open.
    economy.Scene().RemoveComponent<OfflineRevenueComponent>();
    events.Publish(economy.Scene(), framework::AppFocusEvent{true});
    EXPECT_TRUE(ports.calls.empty());
}

TEST(OfflineRevenueEntry, TheEntryAddsTheCalculationThenTheOfflineRevenue) {
    // A bare host, because the fixture would already have added both components itself.
    testsupport::EconomyHost economy;
    ResultOf(AddIncomeCalculation(economy.Scene()));
    std::vector<std::string> added;
    for (const auto& entry : economy.Scene().Components())
        added.emplace_back(entry.key->ShortName());
    // Guards the step back by two below. Only the tail is compared, so components the host adds
    // first do not matter.
    ASSERT_GE(added.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(added.end() - 2, added.end()),
              (std::vector<std::string>{"NumericalCalculationComponent", "OfflineRevenueComponent"}));
}

TEST(OfflineRevenueBlocks, CountsWholeBlocksOfTheCappedAbsence) {
    config::OfflineRevenueConfig shipped; // blocks of 60 s, at most 8 hours
    shipped.OfflineRevenueCalDuration = 60;
    shipped.OfflineRevenueMaxDuration = 28800;
    constexpr int64_t saved = 1'705'320'000;
    // A plain now minus lastLogin would overflow int64 with this value; the expected count is
    // still that of the cap.
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    struct Case {
        const char* what;
        int64_t now, lastLogin;
        int64_t units;
    };
    // 3599 s hold 59 whole blocks and 28800 s hold 480. A clock set back 7200 s counts as 0, not
    // as -120.
    const Case cases[] = {
        {"shorter than a block", saved + 59, saved, 0},
        {"one block", saved + 60, saved, 1},
        {"a short absence", saved + 3599, saved, 59},
        {"exactly the cap", saved + 28800, saved, 480},
        {"longer than the cap counts as the cap", saved + 90000, saved, 480},
        {"no time at all", saved, saved, 0},
        {"a clock set back before the last save", saved - 7200, saved, 0},
        {"a saved time far in the past", saved, lowest, 480},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfflineRevenueComponentSystem::CountedUnits(shipped, c.now, c.lastLogin), c.units) << c.what;
}

} // namespace
} // namespace economy
