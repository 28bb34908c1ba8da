/*
 * Checks the two banks that fill while the game runs: one saves a share of the income at each
 * step, the other a fixed number of gems. A BankGame builds a new game from short, tuned rows, a
 * test then switches a bank on (by activating its feature or by granting an ad removal), runs the
 * virtual clock and reads the bank's counters, its step timer and the recorded spawn events.
 * Taking out pays the wallet first and empties the bank second. The last tests carry banks through
 * a save and a load, where the step in progress and the maximum are not kept.
 */
#include "game/offers/timed/Banks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/TopLevelComponents.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "tests/game/offers/timed/TimedGame.h"
#include "tests/support/RecordedEvents.h"

namespace offers {
namespace {

using testing::kAnyProducer;
using testing::kIncome;
using testsupport::Recorded;

// The step lengths repeat in milliseconds what the rows give in seconds: Tuning::piggySeconds is 2
// and BankRows sets DiamondBankInterval to 4. Change them together, or the runs below stop at the
// wrong moments.
constexpr int64_t kPiggyStepMs = 2'000;
constexpr int64_t kDiamondStepMs = 4'000;
constexpr int32_t kGemsPerStep = 5;

// Small defaults keep the runs short: the piggy bank is full after 3 steps of 2 s, the diamond
// bank after 2 steps of 4 s. Tests override single members by designated initialisers.
struct Tuning {
    int32_t piggySteps = 3;
    int32_t piggySeconds = 2;
    int32_t diamondSteps = 2;
};

// Starts from the shipped rows and changes only the fields the tests count on, so the other fields
// keep their shipped values.
testsupport::FeatureConfig BankRows(const Tuning& tuning = {}) {
    config::DocPiggyBankConfig piggy = testsupport::ShippedRows<config::TbPiggyBankConfig>().front();
    piggy.PiggyBankMaxCount = tuning.piggySteps;
    piggy.PiggyBankInterval = tuning.piggySeconds;
    // Value is the seconds of income one step saves: at 3 a second a step adds 3 * 30 = 90.
    // RewardValue multiplies the whole sum after an ad, so one step then pays 270.
    piggy.Value = 30;
    piggy.RewardValue = 3;
    config::CommonConfig common = testsupport::ShippedRows<config::TbCommonConfig>().front();
    common.DiamondBankMaxCount = tuning.diamondSteps;
    common.DiamondBankAddGem = kGemsPerStep;
    common.DiamondBankInterval = 4;
    testsupport::FeatureConfig config;
    config.Row<config::TbPiggyBankConfig>(piggy);
    config.Row<config::TbCommonConfig>(common);
    return config;
}

// Recorded<T>() fills only through these handlers, so they have to be passed to the host with its
// other classes. The tests count the spawn events to see how often a bank started or stopped.
framework::ClassList Recording() {
    framework::ClassList classes;
    classes.AddEvent<testsupport::RecordEvent<PiggyBankSpawn>>();
    classes.AddEvent<testsupport::RecordEvent<DiamondBankSpawn>>();
    return classes;
}

/// A new game that earns 3 a second, with both banks as the save check makes them.
class BankGame {
public:
    // The order matters: the producer needs a new game to work in, and the records are cleared
    // last so that events from the setup, or from an earlier game in the same test, don't enter a
    // test's counts.
    explicit BankGame(const Tuning& tuning = {}) : host(BankRows(tuning), Recording()) {
        host.NewGame();
        first = &testing::WorkFirstProducer(host);
        testsupport::ClearRecorded<PiggyBankSpawn, DiamondBankSpawn>();
    }

    // Both getters look the bank up at each call, so they find the new component after a test has
    // removed, remade or loaded one. They dereference the result, so the bank has to exist.
    [[nodiscard]] PiggyBankComponent& Piggy() const { return *host.Scene().GetComponent<PiggyBankComponent>(); }
    [[nodiscard]] DiamondBankComponent& Diamond() const { return *host.Scene().GetComponent<DiamondBankComponent>(); }
    // A bank is saving exactly while its repeated timer component holds a timer. A locked bank and
    // a full one both give false.
    [[nodiscard]] static bool Saving(const framework::Entity& bank) {
        return economy::WrapRepeatedTimerSystem::HasTimer(*bank.GetComponent<economy::WrapRepeatedTimer>());
    }
    /// The store grants an ad removal.
    template <class Item> void Grant() const {
        // AddOrGet lets a second grant in the same game reach the same removal components. The
        // grant doesn't touch the diamond bank itself; its unlocking has to follow from the
        // purchase.
        auto& removals = host.Scene().AddOrGetComponent<testsupport::Holder>().AddOrGetComponent<RemoveAdComponent>();
        RemoveAdItemSystem::Purchase(*removals.GetComponent<Item>());
    }
    /// The piggy-bank window's plain or ad take-out: pays, then empties the bank.
    void TakeOutPiggy(bool afterAd) const {
        // The amount is read before TakeOutMoney sets moneySaved to zero. TakeOutMoney itself pays
        // nothing: it only empties the bank and restarts its timer.
        const double pays = afterAd ? PiggyBankComponentSystem::GetAdValue(Piggy()) : Piggy().moneySaved;
        economy::NumericHelper::AddCurrency({config::CurrencyType::Money, pays, 0});
        PiggyBankComponentSystem::TakeOutMoney(Piggy());
    }
    void TakeOutDiamonds() const {
        // Gems go in the third field, as an integer, where money goes in the second.
        economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, Diamond().gemSaved});
        DiamondBankComponentSystem::TakeOutMoney(Diamond());
    }

    testsupport::TimedOffersHost host;
    production::Producer* first = nullptr;
};

// -- The piggy bank ---------------------------------------------------------------------------------------

TEST(PiggyBank, ItSavesOnlyOnceItsSwitchIsOn) {
    BankGame game;
    EXPECT_EQ(game.Piggy().GetComponent<economy::WrapFeatureComponent>()->configId, 27);
    EXPECT_EQ(game.Piggy().saveMaxTimes, 3);
    // Twenty seconds, more than three times what would fill the bank, pass with the switch off.
    game.host.Run(10 * kPiggyStepMs);
    EXPECT_EQ(game.Piggy().saveTimes, 0);
    EXPECT_FALSE(BankGame::Saving(game.Piggy()));

    PiggyBankComponentSystem::Activate(game.Piggy(), 9, kAnyProducer); // row 27 asks for producer 10
    EXPECT_FALSE(BankGame::Saving(game.Piggy()));
    PiggyBankComponentSystem::Activate(game.Piggy(), kAnyProducer, kAnyProducer);
    EXPECT_TRUE(BankGame::Saving(game.Piggy()));
    // The records were last cleared in the constructor, so a count of 1 also shows that the
    // refused activation published nothing.
    EXPECT_EQ(Recorded<PiggyBankSpawn>().size(), 1u);
}

TEST(PiggyBank, EachStepSavesTheIncomeOfItsMomentUntilTheBankIsFull) {
    BankGame game;
    PiggyBankComponentSystem::Activate(game.Piggy(), kAnyProducer, kAnyProducer);
    const float fills[] = {1 / 3.0f, 2 / 3.0f, 1};
    double saved = 0;
    double lastIncome = 0;
    for (int32_t step = 1; step <= 3; ++step) {
        // Each step the first producer is a level higher, and the game earns more.
        while (production::ProducerSystem::GetLevel(*game.first) < step)
            production::ProducerSystem::AdUpgradeLevel(*game.first);
        const double income = economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
            economy::NumericalCalculationComponent::Required());
        // The income has to rise at each step; with equal incomes the sums below couldn't tell the
        // income of the moment from one read at the start.
        EXPECT_GT(income, lastIncome);
        if (step == 1) {
            EXPECT_EQ(income, kIncome);
        }
        lastIncome = income;
        // The run stops 250 ms short of the step, at 1750 of 2000 ms, and the next one completes
        // it, which pins down the moment of saving and not just the number of steps.
        game.host.Run(kPiggyStepMs - 250);
        EXPECT_EQ(game.Piggy().saveTimes, step - 1);
        game.host.Run(250);
        EXPECT_EQ(game.Piggy().saveTimes, step);
        // Added step by step, because each step has its own income; a final income times 90 would
        // be too much.
        saved += income * 30;
        EXPECT_EQ(game.Piggy().moneySaved, saved);
        EXPECT_FLOAT_EQ(PiggyBankComponentSystem::GetFillAmount(game.Piggy()), fills[step - 1]);
    }
    EXPECT_FALSE(BankGame::Saving(game.Piggy())) << "a full bank stops";
    game.host.Run(10 * kPiggyStepMs);
    EXPECT_EQ(game.Piggy().saveTimes, 3);
    EXPECT_EQ(game.Piggy().moneySaved, saved);
    // Started once, then each step stops and starts again, and the last one only stops.
    EXPECT_EQ(Recorded<PiggyBankSpawn>().size(), 1u + 2 + 2 + 1);
}

TEST(PiggyBank, ATakeOutPaysWhatTheBankHoldsOrMoreAfterAnAdAndStartsAgainFromZero) {
    struct Case {
        int32_t steps;
        bool afterAd;
        double pays;
    };
    // With 3 a second the four cases pay 90, 270, 270 and 810.
    const Case cases[] = {
        {1, false, kIncome * 30}, {1, true, kIncome * 30 * 3}, {3, false, kIncome * 90}, {3, true, kIncome * 270}};
    for (const Case& c : cases) {
        BankGame game;
        PiggyBankComponentSystem::Activate(game.Piggy(), kAnyProducer, kAnyProducer);
        // The extra second puts the one-step cases half way into their next step, while the
        // three-step cases are already full and stopped. The take-out has to restart the timer in
        // both: a step left running would end after 1 s, before the check at 1750 ms.
        game.host.Run(c.steps * kPiggyStepMs + 1'000);
        ASSERT_EQ(game.Piggy().saveTimes, c.steps);
        const double money = economy::NumericHelper::GetMoney();
        game.TakeOutPiggy(c.afterAd);
        EXPECT_EQ(economy::NumericHelper::GetMoney() - money, c.pays) << c.steps << (c.afterAd ? " after an ad" : "");
        EXPECT_EQ(game.Piggy().saveTimes, 0);
        EXPECT_EQ(game.Piggy().moneySaved, 0);
        EXPECT_TRUE(BankGame::Saving(game.Piggy()));
        // The next step is a whole step after the take-out.
        game.host.Run(kPiggyStepMs - 250);
        EXPECT_EQ(game.Piggy().saveTimes, 0);
        game.host.Run(250);
        EXPECT_EQ(game.Piggy().saveTimes, 1);
    }
}

TEST(PiggyBank, StepsLongerThanTwentyFourDaysAreTimedInSixtyFourBits) {
    // 2 200 000 seconds is 2 200 000 000 ms, past what 32 bits hold.
    BankGame game({.piggySeconds = 2'200'000});
    // Compared as a count, so errors logged during the setup don't matter; only one raised by
    // starting the long timer would.
    const size_t errors = game.host.production.feature.Errors().size();
    PiggyBankComponentSystem::Activate(game.Piggy(), kAnyProducer, kAnyProducer);
    EXPECT_TRUE(BankGame::Saving(game.Piggy()));
    EXPECT_EQ(game.host.production.feature.Errors().size(), errors);
    // One frame covers the whole wait up to a second before the step, and the next passes it by a
    // second. A signed 32-bit count ends at 2 147 483 647 ms.
    game.host.Frame(2'199'999'000);
    EXPECT_EQ(game.Piggy().saveTimes, 0);
    game.host.Frame(2'000);
    EXPECT_EQ(game.Piggy().saveTimes, 1);
}

// -- The diamond bank ---------------------------------------------------------------------------------------

TEST(DiamondBank, ItUnlocksWithTheRemovalOfAllAdsOrOfInterstitialsOnly) {
    struct Case {
        const char* what;
        void (*grant)(const BankGame&);
        bool unlocks;
    };
    const Case cases[] = {
        {"all ads", [](const BankGame& game) { game.Grant<RemoveAllAdsPermanentlyComponent>(); }, true},
        {"interstitials", [](const BankGame& game) { game.Grant<RemoveInterstitialAdComponent>(); }, true},
        {"rewarded ads", [](const BankGame& game) { game.Grant<RemoveRewardAdComponent>(); }, false},
    };
    for (const Case& c : cases) {
        BankGame game;
        // Twelve seconds, longer than the 8 s an unlocked bank needs to fill, so a bank saving
        // while locked would show.
        game.host.Run(3 * kDiamondStepMs);
        EXPECT_FALSE(game.Diamond().isUnlock) << c.what;
        EXPECT_EQ(game.Diamond().gemSaved, 0) << c.what << ": nothing saved before the grant";
        c.grant(game);
        EXPECT_EQ(game.Diamond().isUnlock, c.unlocks) << c.what;
        EXPECT_EQ(BankGame::Saving(game.Diamond()), c.unlocks) << c.what;
        EXPECT_EQ(Recorded<DiamondBankSpawn>().size(), c.unlocks ? 1u : 0u) << c.what;
        testsupport::ClearRecorded<DiamondBankSpawn>();
    }
}

TEST(DiamondBank, ItSavesItsGemStepsStopsFullAndStartsAgainAfterATakeOut) {
    BankGame game;
    game.Grant<RemoveInterstitialAdComponent>();
    game.host.Run(kDiamondStepMs);
    EXPECT_EQ(game.Diamond().gemSaved, kGemsPerStep);
    // The fill is steps taken over the maximum: 1 of 2 is 0.5.
    EXPECT_FLOAT_EQ(DiamondBankComponentSystem::GetFillAmount(game.Diamond()), 0.5f);
    game.host.Run(kDiamondStepMs);
    EXPECT_EQ(game.Diamond().gemSaved, 2 * kGemsPerStep);
    EXPECT_FLOAT_EQ(DiamondBankComponentSystem::GetFillAmount(game.Diamond()), 1);
    EXPECT_FALSE(BankGame::Saving(game.Diamond()));
    game.host.Run(3 * kDiamondStepMs);
    EXPECT_EQ(game.Diamond().saveTimes, 2);

    // A second removal grant changes nothing.
    game.Grant<RemoveAllAdsPermanentlyComponent>();
    EXPECT_FALSE(BankGame::Saving(game.Diamond()));

    // The gems are compared with what the wallet held before, so its starting amount doesn't
    // matter; the full bank adds 2 * 5 = 10.
    const int32_t gems = economy::NumericHelper::GetGem();
    game.TakeOutDiamonds();
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems + 2 * kGemsPerStep);
    EXPECT_EQ(game.Diamond().gemSaved, 0);
    EXPECT_EQ(game.Diamond().saveTimes, 0);
    game.host.Run(kDiamondStepMs);
    EXPECT_EQ(game.Diamond().gemSaved, kGemsPerStep);
}

TEST(DiamondBank, ABankThatCameAfterTheRemovalGrantIsNeverLeftLocked) {
    // Made by the save check on a save from before the bank existed, whose player had bought the removal.
    BankGame game;
    game.Grant<RemoveInterstitialAdComponent>();
    // Removing the bank after the grant and making it again means no purchase follows its
    // creation, so it has to find the removal already owned.
    game.host.Scene().RemoveComponent<DiamondBankComponent>();
    framework::CheckSaveEntity<DiamondBankComponent>(
        game.host.Scene(), framework::SaveComponentSystem::CreateSave(*game.host.production.feature.saves, 7));
    EXPECT_TRUE(game.Diamond().isUnlock);
    EXPECT_TRUE(BankGame::Saving(game.Diamond()));

    // Loaded still locked, from a save that an older game wrote after the grant.
    game.Diamond().isUnlock = false;
    // The round trip writes the false flag and reads it back, so only a check made at load can
    // unlock the bank.
    DiamondBankComponent& loaded = game.host.production.feature.RoundTrip<DiamondBankComponent>();
    EXPECT_TRUE(loaded.isUnlock);
    EXPECT_TRUE(BankGame::Saving(loaded));
}

// -- Save and load ------------------------------------------------------------------------------------------

TEST(Banks, BothBanksAreWrittenInTheirMemberOrder) {
    BankGame game;
    PiggyBankComponentSystem::Activate(game.Piggy(), kAnyProducer, kAnyProducer);
    game.Grant<RemoveInterstitialAdComponent>();
    // Four seconds are two piggy steps, 2 * 90 = 180 of money, and one diamond step of 5 gems. The
    // differing numbers let gemSaved and saveTimes be told apart in the record.
    game.host.Run(kDiamondStepMs);
    const std::string feature = testsupport::RecordHex(*game.Piggy().GetComponent<economy::WrapFeatureComponent>());
    const std::string id = testing::Le(int64_t{0});
    // componentsDB (the switch; the step timer is not saved), moneySaved, childrenDB, Id, saveTimes.
    EXPECT_EQ(testsupport::RecordHex(game.Piggy()), "05 01 00 00 00 FA EE 03 " + feature + " " +
                                                        testing::Le(kIncome * 60) + " " + testing::kNoSet + " " + id +
                                                        " 02 00 00 00");
    // componentsDB, isUnlock, childrenDB, Id, gemSaved, saveTimes.
    EXPECT_EQ(testsupport::RecordHex(game.Diamond()),
              std::string("06 ") + testing::kNoSet + " 01 " + testing::kNoSet + " " + id + " 05 00 00 00 01 00 00 00");
}

TEST(Banks, AStepInProgressIsLostAtALoadAndAFullBankStaysFull) {
    BankGame game;
    game.Grant<RemoveAllAdsPermanentlyComponent>();
    game.host.Run(2 * kDiamondStepMs); // the diamond bank is full
    PiggyBankComponentSystem::Activate(game.Piggy(), kAnyProducer, kAnyProducer);
    // Five seconds: two whole steps and half of the third.
    game.host.Run(2 * kPiggyStepMs + 1'000); // the piggy bank half way to its third step
    ASSERT_EQ(game.Piggy().saveTimes, 2);
    ASSERT_EQ(game.Diamond().saveTimes, 2);

    PiggyBankComponent& piggy = game.host.production.feature.RoundTrip<PiggyBankComponent>();
    DiamondBankComponent& diamond = game.host.production.feature.RoundTrip<DiamondBankComponent>();
    // The maximum isn't among the saved members, so it comes from the table when the bank is
    // loaded.
    EXPECT_EQ(piggy.saveMaxTimes, 3);
    EXPECT_NEAR(piggy.moneySaved, kIncome * 60, 1e-9);
    EXPECT_TRUE(BankGame::Saving(piggy));
    EXPECT_EQ(diamond.gemSaved, 2 * kGemsPerStep);
    EXPECT_FALSE(BankGame::Saving(diamond)) << "full when the game closed, full after it";
    // Had the half step been kept, the third would have ended after 1 s; at 1750 ms it must still
    // be missing.
    game.host.Run(kPiggyStepMs - 250);
    EXPECT_EQ(piggy.saveTimes, 2) << "the step starts again with a full period";
    game.host.Run(250);
    EXPECT_EQ(piggy.saveTimes, 3);
}

TEST(Banks, ANewMaximumTakesEffectAtTheNextLoad) {
    // Declared outside the block, because the bytes have to outlive the first game, which is gone
    // before the second one is made with other rows.
    std::vector<uint8_t> bytes;
    {
        BankGame game;
        PiggyBankComponentSystem::Activate(game.Piggy(), kAnyProducer, kAnyProducer);
        game.host.Run(3 * kPiggyStepMs);
        ASSERT_FALSE(BankGame::Saving(game.Piggy()));
        bytes = testsupport::SaveFileBytes({&game.Piggy()});
    }
    BankGame game({.piggySteps = 5});
    // The new game comes with a bank of its own, which makes way for the saved one.
    game.host.Scene().RemoveComponent<PiggyBankComponent>();
    game.host.production.feature.Load(bytes);
    EXPECT_EQ(game.Piggy().saveMaxTimes, 5);
    // Three saved steps of the new five: 3 / 5 = 0.6, so the bank that was full at 3 of 3 saves
    // again.
    EXPECT_FLOAT_EQ(PiggyBankComponentSystem::GetFillAmount(game.Piggy()), 0.6f);
    EXPECT_TRUE(BankGame::Saving(game.Piggy())) << "no longer full";
}

} // namespace
} // namespace offers
