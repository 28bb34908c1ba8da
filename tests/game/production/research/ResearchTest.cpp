/*
 * Follows research from its configuration rows to the bonuses read by the income formulas: the
 * display list, prices, buying, red dots, the two feature switches, sums and saving. Most tests
 * write their own items into a one-page configuration, start a Game from it and call the research
 * systems on entities found by id. Game::Buy goes straight to DoLevelUp, which takes no currency,
 * while the buying tests use LevelUp or AdLevelUp and check the wallet. Published events are
 * collected by the recorder inside Game, so a test counts them from the start of its own game.
 */
#include "game/production/research/ResearchSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/feature/FeatureContext.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/production/world/WorldLookups.h"
#include "game/production/world/WorldSystem.h"
#include "tests/game/production/RecordBytes.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/RecordingRewardedAds.h"

namespace production {
namespace {

using config::CurrencyType;
using config::ResearchItemType;
using testsupport::FeatureConfig;
using testsupport::Recorded;

constexpr int32_t kResearchFeature = 3;   // shipped: producer 2 at level 2
constexpr int32_t kAddOptionFeature = 20; // shipped: producer 8 at level 5
constexpr double kWorld2Mul = 100;        // 10 ^ (WorldIdMul 2 x (2 - 1))

config::DocResearchItem Item(int32_t id, double cost, ResearchItemType type = ResearchItemType::ThePriceOfAllTheItems,
                             int32_t condition = 0, float addValue = 0.1f) {
    config::DocResearchItem item;
    item.Id = id;
    item.Type = type;
    item.CostType = CurrencyType::Money;
    item.Cost = cost;
    // One gem price for every item. The gem cases count on it: 5 gems buy, 4 do not.
    item.CostGem = 5;
    item.Condition = condition;
    item.AddValue = addValue;
    return item;
}

/// Items 1..n with these costs, in this order.
std::vector<config::DocResearchItem> Costs(const std::vector<double>& costs) {
    std::vector<config::DocResearchItem> items;
    // Ids count from 1, one above the position: {50, 10, 30} gives item 1 the cost 50 and item 2
    // the cost 10.
    for (size_t i = 0; i < costs.size(); ++i)
        items.push_back(Item(static_cast<int32_t>(i + 1), costs[i]));
    return items;
}

/// The shipped configuration where every world's research is one page of `items`.
FeatureConfig PageOf(const std::vector<config::DocResearchItem>& items) {
    FeatureConfig config;
    config.Rows<config::TbResearch>({{{}, 1, 1, 0}, {{}, 2, 1, 0}, {{}, 3, 1, 0}});
    // The page names its items by first and last id, so the ids must ascend without gaps. The list
    // must not be empty, because front() and back() need an element.
    config.Row<config::TbResearchPage>({{}, 1, config::ResearchPageType::One, items.front().Id, items.back().Id});
    config.Rows<config::TbResearchItem>(items);
    return config;
}

using Records = testsupport::RecordsOf<ResearchUpgradeEvent, ResearchFeatureActivateEvent>;

/// A new game of the given configuration, with the wallet at hand.
struct Game {
    // The recorder's classes are handed to the host before NewGame runs, so events are collected
    // from the start of the game.
    explicit Game(const FeatureConfig& config = {}) : host(config, Records::Classes()) { host.NewGame(); }

    [[nodiscard]] World& WorldOf(int32_t id) const { return host.WorldOf(id); }
    [[nodiscard]] ResearchComponent& Research(int32_t world = 1) const {
        return *WorldOf(world).GetComponent<ResearchComponent>();
    }
    [[nodiscard]] ResearchPage& Page(int32_t world = 1) const {
        return *ResearchComponentSystem::GetPage(Research(world), static_cast<int32_t>(config::ResearchPageType::One));
    }
    // Searches childList, which keeps bought items, and not the display list, which drops them. An
    // unknown id throws, so a mistyped id ends the test with a message that names it.
    [[nodiscard]] ResearchItem& ItemOf(int32_t id, int32_t world = 1) const {
        for (const auto& item : Page(world).childList) {
            if (item->configId == id) return *item;
        }
        throw std::out_of_range("no research item " + std::to_string(id));
    }
    // Returns ids in display order, so a comparison checks the order as well as the selection.
    [[nodiscard]] std::vector<int32_t> Listed(int32_t world = 1) const {
        std::vector<int32_t> ids;
        for (const auto& item : Page(world).childToUpgradeList)
            ids.push_back(item->configId);
        return ids;
    }
    [[nodiscard]] economy::PlayerInfoComponent& Wallet() const {
        return *host.Scene().GetComponent<economy::PlayerInfoComponent>();
    }
    // Bypasses LevelUp and its currency, so a test can set up bought items first and choose the
    // wallet's contents afterwards.
    void Buy(const std::vector<int32_t>& ids, int32_t world = 1) const {
        for (int32_t id : ids)
            ResearchItemSystem::DoLevelUp(ItemOf(id, world));
    }
    /// Offers a producer of `world` with row id `id` at `level` to every switch of the game.
    void Progress(int32_t world, int32_t id, int32_t level) const {
        // The placeholder matters for its place in the tree: as a child of the world it tells the
        // switches whose research to turn on. The row id and level are passed beside it. Each call
        // leaves another child behind.
        framework::Entity& producer = WorldOf(world).AddChild<testsupport::Holder>();
        economy::FeatureContext::AllFeatureActivate(host.Scene(), {producer, id, level});
    }

    // Declared before host on purpose: members are built in this order and destroyed in reverse,
    // so the recorder is there for as long as the host is.
    Records records;
    testsupport::ProductionHost host;
};

// -- The display list --------------------------------------------------------------------------------------

TEST(ResearchDisplayList, ListsTheFourCheapestUnboughtWithEqualCostsInFileOrder) {
    struct Case {
        const char* name;
        std::vector<double> costs;
        std::vector<int32_t> bought;
        std::vector<int32_t> listed;
    };
    // By cost, with ties in file order, the items run 2, 4, 6, 3, 5, 1. The lists below are the
    // first four of that sequence once the bought ones are taken out.
    const std::vector<double> mixed{50, 10, 30, 10, 40, 20};
    const Case cases[] = {
        {"new", mixed, {}, {2, 4, 6, 3}},
        {"the cheapest bought: the fifth moves in", mixed, {2}, {4, 6, 3, 5}},
        {"a dearer one bought", mixed, {5}, {2, 4, 6, 3}},
        {"one left", mixed, {2, 4, 6, 3, 5}, {1}},
        {"all bought", mixed, {1, 2, 3, 4, 5, 6}, {}},
        {"forty of one cost", std::vector<double>(40, 7), {}, {1, 2, 3, 4}},
        {"forty of one cost, two bought", std::vector<double>(40, 7), {2, 3}, {1, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        const Game game(PageOf(Costs(c.costs)));
        // The purchases happen after the page was built, so the expected lists hold only if each
        // purchase refreshes the list. With fewer than four items left it gets shorter, down to
        // empty.
        game.Buy(c.bought);
        EXPECT_EQ(game.Listed(), c.listed) << c.name;
    }
}

// Forty equal costs expose a sort that does not keep ties in order. A handful would not do, since
// common std::sort implementations handle short ranges by insertion, which happens to keep them.
TEST(ResearchDisplayList, SortsEveryItemByTheRowCostKeepingFileOrderOnTies) {
    const Game game(PageOf(Costs(std::vector<double>(40, 7))));
    std::vector<int32_t> order;
    for (const auto& item : game.Page().childList)
        order.push_back(item->configId);
    std::vector<int32_t> fileOrder;
    for (int32_t id = 1; id <= 40; ++id)
        fileOrder.push_back(id);
    EXPECT_EQ(order, fileOrder);
}

TEST(ResearchDisplayList, OrdersByTheRowCostWhateverTheWorldsMultiplier) {
    const Game game(PageOf(Costs({50, 10, 30})));
    EXPECT_EQ(game.Listed(2), game.Listed(1));
    // In world 2 the row cost 10 becomes 10 x 100 = 1000. One factor applies to the whole page, so
    // the order of the items stays the same.
    EXPECT_EQ(ResearchItemSystem::GetCostValue(game.ItemOf(2, 2), CurrencyType::Money),
              (config::CurrencyInfo{CurrencyType::Money, 10 * kWorld2Mul, 0}));
}

// -- Prices and buying -----------------------------------------------------------------------------------

TEST(ResearchPrice, MoneyGrowsWithTheWorldMultiplierAndGemsDoNot) {
    const Game game(PageOf({Item(1, 34)}));
    struct Case {
        const char* name;
        int32_t world;
        int32_t reset;
        CurrencyType currency;
        config::CurrencyInfo price;
    };
    // One reset multiplies the money price by 10, so 34 becomes 340, and world 2 multiplies it by
    // 100, giving 3400. The gem price stays 5. A currency that is no price yields a default
    // CurrencyInfo.
    const Case cases[] = {
        {"world 1, money", 1, 0, CurrencyType::Money, {CurrencyType::Money, 34, 0}},
        {"world 1 after a reset, money", 1, 1, CurrencyType::Money, {CurrencyType::Money, 340, 0}},
        {"world 2, money", 2, 0, CurrencyType::Money, {CurrencyType::Money, 34 * kWorld2Mul, 0}},
        {"world 2, gems", 2, 0, CurrencyType::Gem, {CurrencyType::Gem, 0, 5}},
        {"world 1, musical coins", 1, 0, CurrencyType::MusicalCoin, {}},
    };
    for (const Case& c : cases) {
        // The rows share one game, so each row sets its world's reset count again, also back to 0.
        // The price must follow at once, without the item being rebuilt.
        game.WorldOf(c.world).GetComponent<economy::WrapResetComponent>()->reset = c.reset;
        EXPECT_EQ(ResearchItemSystem::GetCostValue(game.ItemOf(1, c.world), c.currency), c.price) << c.name;
    }
}

TEST(ResearchBuying, PaysWithMoneyOrGemsOnlyWhatTheWalletCovers) {
    struct Case {
        const char* name;
        CurrencyType currency;
        double money;
        int32_t gems;
        bool bought;
        double moneyAfter;
        int32_t gemsAfter;
    };
    // The item costs 30 money or 5 gems. Having exactly the price is enough: 30 - 30 leaves 0.
    // With 29 money and 9 gems a money purchase is refused although the gems would suffice, so one
    // currency never stands in for another.
    const Case cases[] = {
        {"money", CurrencyType::Money, 100, 0, true, 70, 0},
        {"exactly the money", CurrencyType::Money, 30, 0, true, 0, 0},
        {"money short by one", CurrencyType::Money, 29, 9, false, 29, 9},
        {"gems", CurrencyType::Gem, 10, 5, true, 10, 0},
        {"gems short by one", CurrencyType::Gem, 100, 4, false, 100, 4},
        {"musical coins are no price", CurrencyType::MusicalCoin, 100, 9, false, 100, 9},
        {"nothing is no price", CurrencyType::None, 100, 9, false, 100, 9},
    };
    for (const Case& c : cases) {
        // The second item stays unbought, so after a purchase the display list must hold exactly
        // item 2.
        const Game game(PageOf({Item(1, 30), Item(2, 60)}));
        game.Wallet().money = c.money;
        game.Wallet().gem = c.gems;
        // With coins in the wallet, the musical coin row is refused because coins are no price,
        // not because there are none, and a wrong charge would show.
        game.Wallet().musicalCoin = 100;
        ResearchItem& item = game.ItemOf(1);
        // Has to be asked before LevelUp, since a successful purchase changes the answer for this
        // item.
        EXPECT_EQ(ResearchItemSystem::CanLevelUp(item, c.currency), c.bought) << c.name;
        EXPECT_EQ(ResearchItemSystem::LevelUp(item, c.currency), c.bought) << c.name;
        EXPECT_EQ(ResearchItemSystem::IsMax(item), c.bought) << c.name;
        EXPECT_EQ(game.Wallet().money, c.moneyAfter) << c.name;
        EXPECT_EQ(game.Wallet().gem, c.gemsAfter) << c.name;
        EXPECT_EQ(game.Wallet().musicalCoin, 100) << c.name;
        // An ASSERT, because the code below reads the first recorded event and must not run when
        // there is none.
        ASSERT_EQ(Recorded<ResearchUpgradeEvent>().size(), c.bought ? 1u : 0u) << c.name;
        if (c.bought) {
            EXPECT_EQ(Recorded<ResearchUpgradeEvent>()[0].data.Get(), &item) << c.name;
            EXPECT_EQ(game.Listed(), std::vector<int32_t>{2}) << c.name;
        }
    }
}

TEST(ResearchBuying, ABoughtItemIsRefusedAndCostsNothing) {
    const Game game(PageOf({Item(1, 30), Item(2, 60)}));
    // After the first purchase 70 money and 100 gems remain, enough for either price, so both
    // refusals come from the item being bought already.
    game.Wallet().money = 100;
    game.Wallet().gem = 100;
    ASSERT_TRUE(ResearchItemSystem::LevelUp(game.ItemOf(1), CurrencyType::Money));
    EXPECT_FALSE(ResearchItemSystem::LevelUp(game.ItemOf(1), CurrencyType::Money));
    EXPECT_FALSE(ResearchItemSystem::LevelUp(game.ItemOf(1), CurrencyType::Gem));
    EXPECT_EQ(game.Wallet().money, 70);
    EXPECT_EQ(game.Wallet().gem, 100);
    // An item starts at level 1, so level 2 means exactly one purchase went through.
    EXPECT_EQ(game.ItemOf(1).GetComponent<economy::WrapLevelComponent>()->level, 2);
    EXPECT_EQ(Recorded<ResearchUpgradeEvent>().size(), 1u);
}

TEST(ResearchBuying, AnAdvertisementBuysTheItemOnceWatched) {
    // Holds the requested advertisement until Watch is called, so the test can look at the item
    // between the request and the reward.
    testsupport::RecordingRewardedAds ads;
    const Game game(PageOf({Item(1, 30), Item(2, 60)}));
    game.Wallet().money = 0;
    ResearchItem& item = game.ItemOf(1);
    // True means that an advertisement was requested, not that the item is bought. The item
    // reaches its top level only with the reward.
    ASSERT_TRUE(ResearchItemSystem::AdLevelUp(item));
    ASSERT_EQ(ads.requests.size(), 1u);
    EXPECT_EQ(ads.requests[0].placement, "research_upgrade_reward");
    EXPECT_FALSE(ResearchItemSystem::IsMax(item)) << "nothing is paid for before the reward";

    ads.Watch();
    EXPECT_TRUE(ResearchItemSystem::IsMax(item));
    EXPECT_EQ(game.Wallet().money, 0);
    EXPECT_EQ(game.Listed(), std::vector<int32_t>{2});
    ASSERT_EQ(Recorded<ResearchUpgradeEvent>().size(), 1u);
    EXPECT_EQ(Recorded<ResearchUpgradeEvent>()[0].data.Get(), &item);

    EXPECT_FALSE(ResearchItemSystem::AdLevelUp(item)) << "a bought item is offered no advertisement";
    // The refusal comes before any request, so the count stays at the one advertisement already
    // watched.
    EXPECT_EQ(ads.requests.size(), 1u);
}

TEST(ResearchBuying, AnAdvertisementWatchedTooLateBuysNothing) {
    struct Case {
        const char* name;
        // Runs between the request and the reward. A plain function pointer is enough because the
        // lambdas below capture nothing.
        void (*meanwhile)(const Game& game);
        int32_t levelAfter;
        size_t publishedAfter;
    };
    // In the first case the level 2 and the single event come from the money purchase, so the late
    // reward adds neither. In the second case the rebuilt item is a new one at level 1, which the
    // reward meant for the old item must not touch.
    const Case cases[] = {
        {"bought with money meanwhile",
         [](const Game& game) {
             game.Wallet().money = 100;
             ResearchItemSystem::LevelUp(game.ItemOf(1), CurrencyType::Money);
         },
         2, 1},
        {"the world's research rebuilt meanwhile",
         [](const Game& game) {
             WorldSystem::RemoveComponents(game.WorldOf(1));
             WorldSystem::AddComponents(game.WorldOf(1));
         },
         1, 0},
    };
    for (const Case& c : cases) {
        testsupport::RecordingRewardedAds ads;
        const Game game(PageOf({Item(1, 30), Item(2, 60)}));
        ASSERT_TRUE(ResearchItemSystem::AdLevelUp(game.ItemOf(1))) << c.name;
        c.meanwhile(game);
        ads.Watch();
        // The item is looked up again because the rebuild destroys the one the advertisement was
        // requested for, and an older reference would dangle.
        EXPECT_EQ(game.ItemOf(1).GetComponent<economy::WrapLevelComponent>()->level, c.levelAfter) << c.name;
        EXPECT_EQ(Recorded<ResearchUpgradeEvent>().size(), c.publishedAfter) << c.name;
    }
}

// -- Red dots and the research button ----------------------------------------------------------------------

TEST(ResearchRedDots, CountTheListedItemsMoneyCanBuy) {
    struct Case {
        const char* name;
        double money;
        std::vector<int32_t> bought;
        int32_t redDots;
        bool firstCanLevelUp;
        bool allMax;
    };
    // Each listed item is compared with the whole wallet by itself: 25 money counts the items at
    // 10 and 20, although together they cost 30. Being rich gives 4 and not 6, since only the
    // listed items count. With item 1 bought, the one at 20 still earns a dot, but the first-child
    // check is false because it looks at the bought item.
    const Case cases[] = {
        {"rich", 1000, {}, 4, true, false},
        {"enough for two", 25, {}, 2, true, false},
        {"poor", 9, {}, 0, false, false},
        {"the cheapest bought, a dearer one affordable", 25, {1}, 1, false, false},
        {"all bought", 1000, {1, 2, 3, 4, 5, 6}, 0, false, true},
    };
    for (const Case& c : cases) {
        const Game game(PageOf(Costs({10, 20, 30, 40, 50, 60})));
        game.Buy(c.bought);
        // Set after the purchases, so the dots are counted against exactly this amount.
        game.Wallet().money = c.money;
        EXPECT_EQ(ResearchComponentSystem::GetTotalRedDotCount(game.Research()), c.redDots) << c.name;
        EXPECT_EQ(ResearchPageSystem::IsFirstChildCanLevelUp(game.Page()), c.firstCanLevelUp) << c.name;
        EXPECT_EQ(ResearchComponentSystem::IsAllResearchItemMax(game.Research()), c.allMax) << c.name;
    }
}

// -- The two switches ------------------------------------------------------------------------------------------

TEST(ResearchSwitches, TheProducersWorldTurnsOnOnceAndOnlyTheResearchSwitchPublishes) {
    // Uses the shipped configuration, because the switch thresholds come from there. The steps
    // share this game and build on one another.
    const Game game;
    struct Step {
        int32_t world;
        int32_t id;
        int32_t level;
        bool research1;
        bool addOption1;
        bool research2;
        size_t published;
    };
    // Producer 2 at level 1 is too low, and at level 2 it turns research on. Producer 9 lies
    // beyond producer 8, so it turns on the add-option switch, which publishes nothing. Repeating
    // that step changes nothing. Producer 3 in world 2 turns on research there. The last number is
    // the running total of events.
    const Step steps[] = {
        {1, 2, 1, false, false, false, 0}, {1, 2, 2, true, false, false, 1}, {1, 9, 9, true, true, false, 1},
        {1, 9, 9, true, true, false, 1},   {2, 3, 2, true, true, true, 2},
    };
    for (const Step& step : steps) {
        game.Progress(step.world, step.id, step.level);
        EXPECT_EQ(game.Research(1).featureComponent->active, step.research1) << step.id << " at " << step.level;
        EXPECT_EQ(game.Research(1).addOptionFeatureComponent->active, step.addOption1) << step.id;
        EXPECT_EQ(game.Research(2).featureComponent->active, step.research2) << step.id;
        EXPECT_EQ(Recorded<ResearchFeatureActivateEvent>().size(), step.published) << step.id;
    }
    EXPECT_EQ(game.Research(1).featureComponent->configId, kResearchFeature);
    EXPECT_EQ(game.Research(1).addOptionFeatureComponent->configId, kAddOptionFeature);
}

// -- The bonuses the income formulas read -----------------------------------------------------------------------

TEST(ResearchBonus, EachTypeSumsItsBoughtItemsOfItsCondition) {
    const std::vector<config::DocResearchItem> items{
        Item(1, 10, ResearchItemType::TheProbabilityOfAnItemFlashing, 0, 0.02f),
        Item(2, 10, ResearchItemType::ThePriceOfAllTheItems, 0, 0.1f),
        Item(3, 10, ResearchItemType::ThePriceOfAllTheItems, 0, 0.25f),
        Item(4, 10, ResearchItemType::TheProductionSpeedOfAllItems, 0, 0.1f),
        Item(5, 10, ResearchItemType::ProductionLinePrice, 1, 0.2f),
        Item(6, 10, ResearchItemType::ProductionLinePrice, 3, 0.3f),
        Item(7, 10, ResearchItemType::ProductionLineSpeed, 2, 0.2f),
        Item(8, 10, ResearchItemType::AddTicketValue, 0, 0.5f),
        Item(9, 10, ResearchItemType::AudiencesListensMoreTimes, 0, 1),
        Item(10, 10, ResearchItemType::AddAudiencesSpeed, 0, 0.2f),
        Item(11, 10, ResearchItemType::IncreasedValueForRareProduct, 0, 0.4f),
        Item(12, 10, ResearchItemType::SpecialConductor, 0, 0),
        Item(13, 10, ResearchItemType::UnlockLive, 0, 0),
        Item(14, 10, ResearchItemType::ThePriceOfAllTheItems, 0, 0.5f), // never bought
    };
    const Game game(PageOf(items));
    // Item 14 is left out, so the price sum must be 0.1 + 0.25 = 0.35 and not 0.85.
    game.Buy({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    struct Case {
        ResearchItemType type;
        int32_t condition;
        float sum;
    };
    const Case cases[] = {
        {ResearchItemType::TheProbabilityOfAnItemFlashing, 0, 0.02f},
        {ResearchItemType::ThePriceOfAllTheItems, 0, 0.35f},
        {ResearchItemType::TheProductionSpeedOfAllItems, 0, 0.1f},
        {ResearchItemType::ProductionLinePrice, 1, 0.2f},
        {ResearchItemType::ProductionLinePrice, 3, 0.3f},
        {ResearchItemType::ProductionLinePrice, 2, 0},
        {ResearchItemType::ProductionLineSpeed, 2, 0.2f},
        {ResearchItemType::ProductionLineSpeed, 1, 0},
        {ResearchItemType::AddTicketValue, 0, 0.5f},
        {ResearchItemType::AudiencesListensMoreTimes, 0, 1},
        {ResearchItemType::AddAudiencesSpeed, 0, 0.2f},
        {ResearchItemType::IncreasedValueForRareProduct, 0, 0.4f},
        {ResearchItemType::SpecialConductor, 0, 0},
        {ResearchItemType::UnlockLive, 0, 0},
    };
    for (const Case& c : cases) {
        const auto type = static_cast<int32_t>(c.type);
        // Adding floats may be off in the last bits, so the sums are compared with
        // EXPECT_FLOAT_EQ, which allows a few units in the last place.
        EXPECT_FLOAT_EQ(ResearchComponentSystem::GetTotalOneTypeSum(game.Research(), c.type, c.condition), c.sum)
            << type << " on " << c.condition;
        // Asks for the same sum through the world bonus slot, so a research sum that is right but
        // not connected to the slot fails here.
        EXPECT_FLOAT_EQ(GetWorldBonus(WorldBonusSlot::Research, game.WorldOf(1), type, c.condition), c.sum)
            << type << " on " << c.condition;
        // World 2 has the same items but none bought. Its sum adds nothing up, so an exact 0 can
        // be expected.
        EXPECT_EQ(GetWorldBonus(WorldBonusSlot::Research, game.WorldOf(2), type, c.condition), 0)
            << "another world's research is its own";
    }
}

// -- Saving --------------------------------------------------------------------------------------------------

/// A saved set of one entity, as a record holds it.
std::string SetOf(const framework::Entity& entity) {
    // The four bytes are the number of entries, one, with the lowest byte first.
    return "01 00 00 00 " + testing::SavedHex(entity);
}

TEST(ResearchSave, RecordsHoldTheirMembersInOrder) {
    // The leading byte of each expected record matches its number of members: 04 for item and
    // page, 06 for the research component. FF FF FF FF stands where a set of components or
    // children is absent.
    const Game game(PageOf({Item(1, 30)}));
    ResearchItem& item = game.ItemOf(1);
    const auto& level = *item.GetComponent<economy::WrapLevelComponent>();
    // componentsDB (the level), configId, childrenDB (none), Id.
    EXPECT_EQ(testsupport::RecordHex(item), "04 " + SetOf(level) + " 01 00 00 00 FF FF FF FF " + testing::IdHex(item));

    ResearchPage& page = game.Page();
    EXPECT_EQ(testsupport::RecordHex(page), "04 FF FF FF FF 01 00 00 00 " + SetOf(item) + " " + testing::IdHex(page));

    ResearchComponent& research = game.Research();
    // The switches occur twice in the research record: among the saved children, and again as
    // plain records at its end.
    const std::string feature = testsupport::RecordHex(*research.featureComponent.Get());
    const std::string addOption = testsupport::RecordHex(*research.addOptionFeatureComponent.Get());
    // componentsDB, configId, childrenDB (page, switch, add-option switch), Id, the two switches in place.
    EXPECT_EQ(testsupport::RecordHex(research), "06 FF FF FF FF 01 00 00 00 03 00 00 00 " + testing::SavedHex(page) +
                                                    " " + testing::SavedHex(*research.featureComponent.Get()) + " " +
                                                    testing::SavedHex(*research.addOptionFeatureComponent.Get()) + " " +
                                                    testing::IdHex(research) + " " + feature + " " + addOption);
}

TEST(ResearchSave, ALoadedTreeKeepsWhatWasBoughtAndRebuildsItsLists) {
    Game game(PageOf(Costs({50, 10, 30, 10, 40, 20})));
    game.Buy({4, 1});
    game.Progress(1, 2, 2);
    ASSERT_TRUE(game.Research().featureComponent->active);

    // The load replaces the whole world tree, so research and items are fetched again afterwards,
    // and nothing obtained before this call may be used.
    game.host.feature.RoundTrip<WorldComponent>();
    ResearchComponent& research = game.Research();
    // The component's links to its two switches must be restored by the load. The lines below
    // dereference them, hence the ASSERT.
    ASSERT_NE(research.featureComponent.Get(), nullptr);
    ASSERT_NE(research.addOptionFeatureComponent.Get(), nullptr);
    EXPECT_EQ(research.featureComponent->configId, kResearchFeature);
    EXPECT_TRUE(research.featureComponent->active);
    EXPECT_EQ(research.addOptionFeatureComponent->configId, kAddOptionFeature);
    EXPECT_FALSE(research.addOptionFeatureComponent->active);
    // Without the bought items 4 and 1, the costs 10, 20, 30 and 40 remain, which are items 2, 6,
    // 3 and 5.
    EXPECT_EQ(game.Listed(), (std::vector<int32_t>{2, 6, 3, 5}));
    EXPECT_TRUE(ResearchItemSystem::IsMax(game.ItemOf(4)));
    EXPECT_TRUE(ResearchItemSystem::IsMax(game.ItemOf(1)));
    EXPECT_EQ(game.ItemOf(2).GetComponent<economy::WrapLevelComponent>()->maxLevel, ResearchItem::kMaxLevel);
    // Two bought items of 0.1 each make 0.2, so the sum is drawn from the loaded levels.
    EXPECT_FLOAT_EQ(ResearchComponentSystem::GetTotalOneTypeSum(research, ResearchItemType::ThePriceOfAllTheItems, 0),
                    0.2f);

    // Item 2 costs 10, so 1000 would pay for it many times over, and the second refusal can only
    // come from its level.
    game.Wallet().money = 1000;
    EXPECT_TRUE(ResearchItemSystem::LevelUp(game.ItemOf(2), CurrencyType::Money));
    EXPECT_FALSE(ResearchItemSystem::LevelUp(game.ItemOf(2), CurrencyType::Money)) << "bought once after a load too";
    EXPECT_EQ(game.host.feature.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace production
