/*
 * Checks the player's balances: what may be added or paid, how results are rounded and limited,
 * and what is announced, logged and saved. Most tests set balances directly, call the wallet's
 * system functions, then compare the balances with the refresh events that recording handlers
 * collected. Those recordings outlive a single test, so they are emptied before use. Related
 * checks cover the flags that remember a currency was ever owned, the helper that finds the wallet
 * by itself, and the repair of bad balances on load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/economy/CurrencyComponent.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/StringFormat.h"
#include "tests/game/framework/HexBytes.h"
#include "tests/support/EconomyHost.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/SaveRoundTrip.h"

namespace economy {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::Recorded;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double largest = std::numeric_limits<double>::max();
constexpr int32_t int32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t int32Min = std::numeric_limits<int32_t>::min();

// An amount has a type, a double used for money and an int32 used for gems and coins. These three
// helpers fill the member that belongs to the type and leave the other at 0.
constexpr CurrencyInfo Money(double amount) {
    return {CurrencyType::Money, amount, 0};
}
constexpr CurrencyInfo Gem(int32_t amount) {
    return {CurrencyType::Gem, 0, amount};
}
constexpr CurrencyInfo Coin(int32_t amount) {
    return {CurrencyType::MusicalCoin, 0, amount};
}
// Both members are 5, so booking either of them by mistake would change a balance.
constexpr CurrencyInfo None{CurrencyType::None, 5, 5};
// A type value for which the wallet is expected to answer just as it does for None.
constexpr CurrencyInfo Unknown{static_cast<CurrencyType>(7), 5, 5};

framework::ClassList RecordingClasses() {
    framework::ClassList classes;
    classes.AddEvent<testsupport::RecordEvent<MoneyRefreshEvent>>();
    classes.AddEvent<testsupport::RecordEvent<GemRefreshEvent>>();
    classes.AddEvent<testsupport::RecordEvent<MusicalCoinRefreshEvent>>();
    return classes;
}

/// The refresh events published since the last call, "Money 2", "Gem -50", ... (one set publishes one).
std::vector<std::string> TakeEvents() {
    // Events are grouped by currency, money first, then gems, then coins. The list therefore says
    // nothing about the order in which events of different currencies were published.
    std::vector<std::string> events;
    for (const auto& e : Recorded<MoneyRefreshEvent>())
        events.push_back(framework::StringFormat::Format("Money {0}", e.newData));
    for (const auto& e : Recorded<GemRefreshEvent>())
        events.push_back("Gem " + std::to_string(e.newData));
    for (const auto& e : Recorded<MusicalCoinRefreshEvent>())
        events.push_back("MusicalCoin " + std::to_string(e.newData));
    // Emptying the recordings is what makes the next call report only newer events.
    Recorded<MoneyRefreshEvent>().clear();
    Recorded<GemRefreshEvent>().clear();
    Recorded<MusicalCoinRefreshEvent>().clear();
    return events;
}

class Wallet : public ::testing::Test {
protected:
    Wallet() {
        // Runs after the members below are built, so whatever their creation recorded is thrown
        // away, and the starting money is replaced by 0.
        TakeEvents();
        wallet.money = 0;
    }

    // Writes the fields directly, past the wallet's system functions: nothing is rounded, limited,
    // announced or flagged. Tests can therefore set up a balance without leaving traces in what
    // they measure.
    void SetBalances(double money, int32_t gem, int32_t coin) {
        wallet.money = money;
        wallet.gem = gem;
        wallet.musicalCoin = coin;
    }

    // Declared first because the two components below are created in this host's scene.
    testsupport::EconomyHost host{RecordingClasses()};
    PlayerInfoComponent& wallet = host.Scene().AddComponent<PlayerInfoComponent>();
    GameStatsComponent& stats = host.Scene().AddComponent<GameStatsComponent>();
};

TEST(NewWallet, ANewGameStartsWithTheStartingMoneyAndAnnouncesNothing) {
    testsupport::ConfigSources sources = testsupport::ShippedConfigSources();
    // 250 differs from the shipped 100, so the test passes only if the starting money is read from
    // the config.
    sources["tbcommonconfig"]["OriginMoney"] = 250;
    TakeEvents();
    testsupport::EconomyHost game{RecordingClasses(), testsupport::PackAssets(sources), 1'705'320'000'999};
    const auto& currency = game.Scene().AddComponent<CurrencyComponent>();
    const auto& created = game.Scene().AddComponent<PlayerInfoComponent>();
    const auto& flags = game.Scene().AddComponent<GameStatsComponent>();

    EXPECT_EQ(currency.money, 250);
    EXPECT_EQ(created.money, 250);
    EXPECT_EQ(created.gem, 0);
    EXPECT_EQ(created.musicalCoin, 0);
    EXPECT_EQ(created.languageType, 2);
    // The host's clock stands at 999 ms past this second; the milliseconds are cut off, not
    // rounded up.
    EXPECT_EQ(created.lastLoginTime, 1'705'320'000);
    EXPECT_FALSE(created.hasRate);
    EXPECT_TRUE(created.musicOn && created.soundOn && created.vibrationOn);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // Starting money is not entered as a gain: no currency flag exists until a balance is set
    // through the wallet's functions.
    EXPECT_EQ(flags.boolDict->Size(), 0u);
}

TEST_F(Wallet, AddCostAndCanCostFollowTheBalances) {
    enum class Op { Add, Cost, CanCost };
    // One row holds the balances before, the operation with its amount, and the expected result,
    // balances and events after it.
    struct Case {
        const char* what;
        double money;
        int32_t gem;
        int32_t coin;
        Op op;
        CurrencyInfo amount;
        bool result;
        double moneyAfter;
        int32_t gemAfter;
        int32_t coinAfter;
        std::vector<std::string> events;
    };
    // Money is rounded after the sum, ties to the even number: 1 + 0.5 = 1.5 gives 2, 2.5 gives 2,
    // 3.5 gives 4, and 10 - 2.5 = 7.5 gives 8. Balances stop at 0, but the event carries the value
    // before that limit: 100 - 150 gems announces -50 and stores 0, and 100 - 150.5 money is
    // -50.5, announced as -50. Adding a negative amount is allowed; a negative price is refused,
    // because paying it would raise the balance.
    const Case cases[] = {
        {"exactly the balance is affordable", 100, 0, 0, Op::CanCost, Money(100), true, 100, 0, 0, {}},
        {"paying exactly the balance leaves 0", 100, 0, 0, Op::Cost, Money(100), true, 0, 0, 0, {"Money 0"}},
        {"one gem short", 0, 100, 0, Op::Cost, Gem(101), false, 0, 100, 0, {}},
        {"one gem short is not affordable", 0, 100, 0, Op::CanCost, Gem(101), false, 0, 100, 0, {}},
        {"musical coins pay", 0, 0, 10, Op::Cost, Coin(10), true, 0, 0, 0, {"MusicalCoin 0"}},
        {"None is affordable", 5, 5, 5, Op::CanCost, None, true, 5, 5, 5, {}},
        {"None is never paid", 5, 5, 5, Op::Cost, None, false, 5, 5, 5, {}},
        {"None is never added", 5, 5, 5, Op::Add, None, false, 5, 5, 5, {}},
        {"an unknown type is affordable", 5, 5, 5, Op::CanCost, Unknown, true, 5, 5, 5, {}},
        {"an unknown type is never paid", 5, 5, 5, Op::Cost, Unknown, false, 5, 5, 5, {}},
        {"an unknown type is never added", 5, 5, 5, Op::Add, Unknown, false, 5, 5, 5, {}},
        {"the other member is ignored", 0, 5, 0, Op::CanCost, {CurrencyType::Gem, 1e9, 5}, true, 0, 5, 0, {}},
        {"money rounds after the sum: 1 + 0.5", 1, 0, 0, Op::Add, Money(0.5), true, 2, 0, 0, {"Money 2"}},
        {"2 + 0.5 stays 2 and still announces", 2, 0, 0, Op::Add, Money(0.5), true, 2, 0, 0, {"Money 2"}},
        {"3 + 0.5 gives 4", 3, 0, 0, Op::Add, Money(0.5), true, 4, 0, 0, {"Money 4"}},
        {"10 - 2.5 gives the even 8", 10, 0, 0, Op::Cost, Money(2.5), true, 8, 0, 0, {"Money 8"}},
        {"adding 0 gems announces", 0, 100, 0, Op::Add, Gem(0), true, 0, 100, 0, {"Gem 100"}},
        {"too many gems taken leave 0", 0, 100, 0, Op::Add, Gem(-150), true, 0, 0, 0, {"Gem -50"}},
        {"too much money taken leaves 0", 100, 0, 0, Op::Add, Money(-150.5), true, 0, 0, 0, {"Money -50"}},
        {"coins add", 0, 0, 10, Op::Add, Coin(5), true, 0, 0, 15, {"MusicalCoin 15"}},
        // Money that is not a number never reaches the balance.
        {"NaN money is refused", 7, 0, 0, Op::Add, Money(nan), false, 7, 0, 0, {}},
        {"infinite money is refused", 7, 0, 0, Op::Add, Money(inf), false, 7, 0, 0, {}},
        {"a sum past the largest double stops there",
         largest,
         0,
         0,
         Op::Add,
         Money(largest),
         true,
         largest,
         0,
         0,
         {framework::StringFormat::Format("Money {0}", largest)}},
        {"a NaN price is not affordable", 7, 0, 0, Op::CanCost, Money(nan), false, 7, 0, 0, {}},
        {"a NaN price is never paid", 7, 0, 0, Op::Cost, Money(nan), false, 7, 0, 0, {}},
        {"an infinite price is never paid", 7, 0, 0, Op::Cost, Money(inf), false, 7, 0, 0, {}},
        // Gem and coin sums saturate.
        {"gems stop at the int32 limit",
         0,
         int32Max - 1,
         0,
         Op::Add,
         Gem(5),
         true,
         0,
         int32Max,
         0,
         {"Gem " + std::to_string(int32Max)}},
        {"coins stop at the int32 limit",
         0,
         0,
         int32Max,
         Op::Add,
         Coin(int32Max),
         true,
         0,
         0,
         int32Max,
         {"MusicalCoin " + std::to_string(int32Max)}},
        {"the most negative gem grant leaves 0",
         0,
         5,
         0,
         Op::Add,
         Gem(int32Min),
         true,
         0,
         0,
         0,
         {"Gem " + std::to_string(int32Min + 5)}},
        // A negative price would pay the player.
        {"a negative money price is not affordable", 10, 0, 0, Op::CanCost, Money(-5), false, 10, 0, 0, {}},
        {"a negative money price is never paid", 10, 0, 0, Op::Cost, Money(-5), false, 10, 0, 0, {}},
        {"a negative gem price is never paid", 0, 10, 0, Op::Cost, Gem(-5), false, 0, 10, 0, {}},
        {"a negative coin price is not affordable", 0, 0, 10, Op::CanCost, Coin(-1), false, 0, 0, 10, {}},
    };
    // All rows share one wallet, so the balances are set anew for each and TakeEvents at the end
    // empties the recordings for the next. CanCost must neither move a balance nor publish. For
    // None it answers true although Cost answers false, so a true answer alone does not promise
    // that a payment will succeed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetBalances(c.money, c.gem, c.coin);
        bool result = false;
        switch (c.op) {
        case Op::Add:
            result = PlayerInfoComponentSystem::AddCurrency(wallet, c.amount);
            break;
        case Op::Cost:
            result = PlayerInfoComponentSystem::Cost(wallet, c.amount);
            break;
        case Op::CanCost:
            result = PlayerInfoComponentSystem::CanCost(wallet, c.amount);
            break;
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(wallet.money, c.moneyAfter);
        EXPECT_EQ(wallet.gem, c.gemAfter);
        EXPECT_EQ(wallet.musicalCoin, c.coinAfter);
        EXPECT_EQ(TakeEvents(), c.events);
    }
}

TEST_F(Wallet, RefusedAmountsAreLogged) {
    wallet.money = 7;
    // Four refusals follow, and each logs one error. Amounts that are not finite are reported by
    // the money path, whether they arrive through AddCurrency or SetMoney; negative prices are
    // reported by Cost together with their currency.
    PlayerInfoComponentSystem::AddCurrency(wallet, Money(nan));
    PlayerInfoComponentSystem::SetMoney(wallet, -inf);
    PlayerInfoComponentSystem::Cost(wallet, Money(-5));
    PlayerInfoComponentSystem::Cost(wallet, Gem(-3));
    EXPECT_THAT(host.host.log->errors,
                ElementsAre("money refused: NaN is not an amount", "money refused: -Infinity is not an amount",
                            "cost refused: -5 Money is not a price", "cost refused: -3 Gem is not a price"));
    // A plain refusal (not enough money) is the game's ordinary answer, not a fault.
    PlayerInfoComponentSystem::Cost(wallet, Money(8));
    // The refused values left the balance at 7, so a price of 8 is simply too high and the count
    // of errors stays at 4.
    EXPECT_EQ(host.host.log->errors.size(), 4u);
}

TEST_F(Wallet, EachCurrencyFlagIsSetOnceItsBalanceIsPositiveAndStays) {
    using GameStatsComponentSystem::GetBool;
    // Adding 0 creates the flag's entry but leaves it false. Contains and GetBool therefore answer
    // different questions: whether the entry exists, and whether the currency was ever owned.
    PlayerInfoComponentSystem::AddCurrency(wallet, Money(0));
    EXPECT_TRUE(stats.boolDict->Contains(static_cast<int32_t>(GameStatsType::HasGotMoney)));
    EXPECT_FALSE(GetBool(stats, GameStatsType::HasGotMoney));

    PlayerInfoComponentSystem::AddCurrency(wallet, Money(10));
    PlayerInfoComponentSystem::AddCurrency(wallet, Gem(3));
    PlayerInfoComponentSystem::AddCurrency(wallet, Coin(1));
    // All three balances now return to 0, the coins by way of 1 - 9 = -8, which is limited to 0.
    // The flags must stay set even so.
    PlayerInfoComponentSystem::Cost(wallet, Money(10));
    PlayerInfoComponentSystem::Cost(wallet, Gem(3));
    PlayerInfoComponentSystem::AddCurrency(wallet, Coin(-9));
    EXPECT_EQ(wallet.money, 0);
    EXPECT_TRUE(GetBool(stats, GameStatsType::HasGotMoney));
    EXPECT_TRUE(GetBool(stats, GameStatsType::HasGotGem));
    EXPECT_TRUE(GetBool(stats, GameStatsType::HasGotMusicalCoin));
}

// The currency bar shows a currency once its flag is set and redraws on the refresh event: by the time the
// event is handled, the flag must be set.
std::vector<std::string>& FlagsAtRefresh() {
    // A static inside the function is shared by the handlers, which the framework runs, and the
    // test that reads it. It outlives a test, so it has to be cleared before use.
    static std::vector<std::string> seen;
    return seen;
}

// Notes, at the moment an event is handled, whether the flag of its currency is set. One template
// serves the three currencies, and the event's own name in the text tells the entries apart.
template <class Event, GameStatsType Flag> class NoteFlagAtRefresh final : public framework::AEvent<Event> {
protected:
    async::Task<> Run(framework::EntityScene& scene, Event) override {
        // A scene without stats is noted as "no flag", so a missing component fails the comparison
        // instead of crashing the handler.
        const auto* stats = scene.GetComponent<GameStatsComponent>();
        FlagsAtRefresh().push_back(
            std::string(framework::TypeOf<Event>().ShortName()) +
            (stats && GameStatsComponentSystem::GetBool(*stats, Flag) ? " flag set" : " no flag"));
        co_return;
    }
};

TEST(WalletFlags, EachCurrencysFlagIsSetBeforeItsRefreshEvent) {
    framework::ClassList classes;
    classes.AddEvent<NoteFlagAtRefresh<MoneyRefreshEvent, GameStatsType::HasGotMoney>>();
    classes.AddEvent<NoteFlagAtRefresh<GemRefreshEvent, GameStatsType::HasGotGem>>();
    classes.AddEvent<NoteFlagAtRefresh<MusicalCoinRefreshEvent, GameStatsType::HasGotMusicalCoin>>();
    testsupport::EconomyHost host(classes);
    PlayerInfoComponent& wallet = host.Scene().AddComponent<PlayerInfoComponent>();
    host.Scene().AddComponent<GameStatsComponent>();
    wallet.money = 0;
    // Drops what the setup may have noted, so the list holds only the three additions that follow.
    FlagsAtRefresh().clear();
    for (const CurrencyInfo amount : {Money(5), Gem(2), Coin(1)})
        PlayerInfoComponentSystem::AddCurrency(wallet, amount);
    // No frame runs between the additions and this check, so the handlers must have run within
    // AddCurrency. Setting the flag after publishing would read "no flag" here.
    EXPECT_THAT(FlagsAtRefresh(), ElementsAre("MoneyRefreshEvent flag set", "GemRefreshEvent flag set",
                                              "MusicalCoinRefreshEvent flag set"));
}

TEST_F(Wallet, NumericHelperWorksOnTheRootScenesWallet) {
    // The helper takes no wallet argument, so these balances, set on the fixture's wallet, show
    // which one it finds.
    SetBalances(50, 4, 2);
    EXPECT_EQ(NumericHelper::GetMoney(), 50);
    EXPECT_EQ(NumericHelper::GetGem(), 4);
    EXPECT_EQ(NumericHelper::GetMusicalCoin(), 2);
    EXPECT_TRUE(NumericHelper::CanCurrencyCost(Money(50)));
    EXPECT_FALSE(NumericHelper::CanCurrencyCost(Gem(5)));
    EXPECT_TRUE(NumericHelper::CanCurrencyCost(None));
    EXPECT_FALSE(NumericHelper::CostCurrency(None));
    // 50 - 20.5 = 29.5 is a tie and rounds to the even 30.
    EXPECT_TRUE(NumericHelper::CostCurrency(Money(20.5)));
    NumericHelper::AddCurrency(Gem(6));
    // Adding None changes nothing and publishes nothing, which is why only two events are expected
    // below.
    NumericHelper::AddCurrency(None);
    EXPECT_EQ(NumericHelper::GetMoney(), 30);
    EXPECT_EQ(NumericHelper::GetGem(), 10);
    EXPECT_THAT(TakeEvents(), ElementsAre("Money 30", "Gem 10"));

    // With no wallet in the scene the helper throws instead of answering 0. This comes last
    // because the fixture's wallet reference must not be used once the component is removed.
    host.Scene().RemoveComponent<PlayerInfoComponent>();
    EXPECT_THROW(static_cast<void>(NumericHelper::GetMoney()), std::logic_error);
}

TEST_F(Wallet, SavedRecordsCarryTheirTagsAndMembersInOrder) {
    using framework::test::Hex;
    // Setting the fields directly also keeps the stats' dictionary empty, which the third record
    // below depends on.
    SetBalances(1234, 7, 9);
    wallet.languageType = 2;
    wallet.lastLoginTime = 1'705'320'000;
    wallet.soundOn = false;
    const auto walletBytes = testsupport::SavedEntityBytes(wallet);
    // After the marker FA come the tag (0x232E is 9006) and the count of 12 members. Two
    // collections of length -1 and the Id precede the balances: 1234 as a double
    // (0x4093480000000000), then 7 and 9 as int32. Language and login time follow. In the last
    // four bytes the two zeros are hasRate and soundOn.
    EXPECT_EQ(walletBytes, Hex("FA 2E 23 0C  FF FF FF FF  FF FF FF FF  00 00 00 00 00 00 00 00"
                               "00 00 00 00 00 48 93 40  07 00 00 00  09 00 00 00  02 00 00 00"
                               "40 1E A5 65 00 00 00 00  00 01 00 01"));
    // The tag in the bytes selects the class that is built; the pointer cast itself checks
    // nothing.
    const auto walletBack =
        std::static_pointer_cast<PlayerInfoComponent>(testsupport::ReadSavedEntityBytes(walletBytes));
    EXPECT_EQ(walletBack->money, 1234);
    EXPECT_EQ(walletBack->gem, 7);
    EXPECT_EQ(walletBack->musicalCoin, 9);
    EXPECT_EQ(walletBack->languageType, 2);
    EXPECT_EQ(walletBack->lastLoginTime, 1'705'320'000);
    EXPECT_FALSE(walletBack->hasRate);
    EXPECT_TRUE(walletBack->musicOn);
    EXPECT_FALSE(walletBack->soundOn);
    EXPECT_TRUE(walletBack->vibrationOn);

    auto& currency = host.Scene().AddComponent<CurrencyComponent>();
    const auto currencyBytes = testsupport::SavedEntityBytes(currency);
    // Tag 0x07D2 is 2002. The last eight bytes are the double 100 (0x4059000000000000), the
    // starting money of the shipped config.
    EXPECT_EQ(currencyBytes,
              Hex("FA D2 07 04  FF FF FF FF  FF FF FF FF  00 00 00 00 00 00 00 00  00 00 00 00 00 00 59 40"));
    EXPECT_EQ(std::static_pointer_cast<CurrencyComponent>(testsupport::ReadSavedEntityBytes(currencyBytes))->money,
              100);

    GameStatsComponentSystem::SetBool(stats, GameStatsType::HasClickSaleBtn);
    GameStatsComponentSystem::SetBool(stats, GameStatsType::HasSecondClickSaleBtn);
    // TryAdd enters the key without setting it, so the record shows an entry whose value is 0
    // beside two set flags.
    GameStatsComponentSystem::TryAdd(stats, GameStatsType::HasRate);
    const auto statsBytes = testsupport::SavedEntityBytes(stats);
    // Tag 0x2329 is 9001. The dictionary comes second among the members: a count of 3, then pairs
    // of int32 key and value, 8 with 1, 9 with 1 and 10 with 0. Flags are thus stored as numbers,
    // and changing a key's number would give existing saves another meaning.
    EXPECT_EQ(statsBytes,
              Hex("FA 29 23 04  FF FF FF FF  03 00 00 00  08 00 00 00 01 00 00 00"
                  "09 00 00 00 01 00 00 00  0A 00 00 00 00 00 00 00  FF FF FF FF  00 00 00 00 00 00 00 00"));
    const auto statsBack = std::static_pointer_cast<GameStatsComponent>(testsupport::ReadSavedEntityBytes(statsBytes));
    EXPECT_TRUE(GameStatsComponentSystem::GetBool(*statsBack, GameStatsType::HasClickSaleBtn));
    EXPECT_TRUE(GameStatsComponentSystem::GetBool(*statsBack, GameStatsType::HasSecondClickSaleBtn));
    // The unset entry must survive as an entry and not be dropped for being 0.
    EXPECT_TRUE(statsBack->boolDict->Contains(static_cast<int32_t>(GameStatsType::HasRate)));
    EXPECT_FALSE(GameStatsComponentSystem::GetBool(*statsBack, GameStatsType::HasRate));
}

TEST(WalletLoad, ASavedWalletThatHoldsNoBalanceIsRepaired) {
    struct Case {
        double money;
        int32_t gem;
        int32_t coin;
        double moneyAfter;
        int32_t gemAfter;
        int32_t coinAfter;
        bool logged;
    };
    // NaN, infinity and negative balances become 0, and a fraction is rounded, so 2.5 gives 2.
    // Sound values beside a bad one are kept, as the 3 gems and 4 coins are next to NaN. Negative
    // zero compares equal to 0 and is not reported as a repair.
    const Case cases[] = {{120, 3, 4, 120, 3, 4, false}, {nan, 3, 4, 0, 3, 4, true}, {inf, 0, 0, 0, 0, 0, true},
                          {-8, -2, -1, 0, 0, 0, true},   {2.5, 0, 0, 2, 0, 0, true}, {-0.0, 0, 0, 0, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        std::vector<uint8_t> bytes;
        {
            testsupport::EconomyHost first;
            auto& saved = first.Scene().AddComponent<PlayerInfoComponent>();
            // Written straight to the fields, because the wallet's own functions would refuse or
            // limit these values before they reached the file.
            saved.money = c.money;
            saved.gem = c.gem;
            saved.musicalCoin = c.coin;
            bytes = testsupport::SaveFileBytes({&saved});
        }
        testsupport::EconomyHost second;
        testsupport::LoadSaveFile(second.Scene(), bytes);
        const auto* loaded = second.Scene().GetComponent<PlayerInfoComponent>();
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->money, c.moneyAfter);
        EXPECT_EQ(loaded->gem, c.gemAfter);
        EXPECT_EQ(loaded->musicalCoin, c.coinAfter);
        // One load logs at most one error, however many balances it repairs: the row with -8, -2
        // and -1 expects a single entry.
        EXPECT_EQ(second.host.log->errors.size(), c.logged ? 1u : 0u);
    }
}

} // namespace
} // namespace economy
