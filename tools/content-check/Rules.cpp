/*
 * Builds the fixed table of content rules, each a description paired with a check function, and
 * hands it out through Rules() as a read-only view. Nothing here reads a table or reports a
 * problem: a check does its work when a caller invokes it with the tables and a report. Checks for
 * one family come from the declarations in RuleChecks.h, while checks repeated over many tables
 * are templates instantiated here, once for each table. Store capacities are taken from the UI's
 * own layout at compile time, so those limits follow the layout when it changes.
 */
#include "tools/content-check/RuleChecks.h"

#include <cstddef>

#include "game/ui/store/StoreLayout.h"

namespace contentcheck {
namespace {

using namespace rules;

// Turns a store list into the slot count that FitsItsSlots takes as a template argument. It has to
// stay constexpr: a template argument must be known to the compiler, so a count read at run time
// would not build here.
constexpr std::size_t SlotsOf(ui::StoreList list) {
    // The count comes from the layout the store itself uses, so changing a list's slots there and
    // rebuilding moves the limit of its rule too. The limit is inclusive: if a list had 4 slots, 4
    // rows would pass and a fifth would be reported as "5 rows, but the store shows at most 4".
    return ui::StoreLayout::PlaceOf(list).slots;
}

// A rule holds a plain function taking the tables and the report, so a table type or slot limit
// must be baked in as a template argument. A check missing from this array still compiles but is
// not run through Rules(). Some entries rely on each other: IdIsType skips a row whose type is
// outside the enumeration, leaving it to TypeIsNamed, and FirstRewardExists, DailyLimitIsPositive
// and FitsItsSlots pass an empty table. With no gem ads at all, only RowOneExists among the gem ad
// rules reports. The limit of 3 for TbBattlePassCurrency is written by hand and does not follow
// StoreLayout.
constexpr Rule AllRules[] = {
    {"NextId chains never come back to a row", EveryChainEnds},
    {"the NextId chains of worlds, conductors and flying objects never come back to a row", NavigatedChainsEnd},
    {"the battle pass starts at tier 1", RowOneExists<TbBattlePass>},
    {"battle-pass tasks start at task 1", RowOneExists<TbBattlePassTask>},
    {"the first world exists and the starting money pays for it", FirstWorldIsAffordable},
    {"the starting money is not negative", StartingMoneyIsNotNegative},
    {"a world's conductor, research and chain heads exist", WorldRowsExist},
    {"a world's lines reach exactly its producers, in its id block", WorldLinesReachItsProducers},
    {"a world's achievements all fit its achievement window", AchievementsFitTheirWindow},
    {"producer lists and rows", ProducerRows},
    {"producer speed for every level", ProducerSpeedCoversEveryLevel},
    {"producer star interval for every reachable star", ProducerStarCoversReachableStars},
    {"producer reset rows for every reset stage", ProducerResetCoversEveryStage},
    {"line availability", LineRows},
    {"producers name the line that holds them", ProducersNameTheirLine},
    {"lines name the line before them", LinesNameTheLineBefore},
    {"conductor skins and cat", ConductorRows},
    {"seat audience figures", SeatRows},
    {"the special line is its world's conductor", SpecialLineIsItsWorldsConductor},
    {"live gifts", GiftRows},
    {"gift level experience for every level", GiftLevelExpCoversEveryLevel},
    {"gift senders exist", NotEmpty<TbGiftSender>},
    {"emoji exist", NotEmpty<TbEmoji>},
    {"research pages and items exist", ResearchPagesExist},
    {"research unlocks the conductor and the live stream", ResearchUnlocksConductorAndLive},
    {"research items are priced in money", ResearchItemsArePricedInMoney},
    {"research leaves the audience some listening time", AudienceKeepsListening},
    {"backpack", BackpackRows},
    {"side-bar ad types are named", TypeIsNamed<TbSideBarAd>},
    {"special ad types are named", TypeIsNamed<TbSpecialAd>},
    {"selective feature types are named", TypeIsNamed<TbSideBarSelectiveFeature>},
    {"flying object types are named", TypeIsNamed<TbFlyingObject>},
    {"side-bar ad ids are their types", IdIsType<TbSideBarAd>},
    {"selective feature ids are their types", IdIsType<TbSideBarSelectiveFeature>},
    {"flying object ids are their types", IdIsType<TbFlyingObject>},
    {"gem ad row 1", RowOneExists<TbGemAd>},
    {"musical-coin ad row 1", RowOneExists<TbMusicalCoinAd>},
    {"battle-pass point ad row 1", RowOneExists<TbBattlePassPointAd>},
    {"battle-pass musical-coin ad row 1", RowOneExists<TbBattlePassMusicalCoinAd>},
    {"battle-pass point purchase row 1", RowOneExists<TbBPPointPurchase>},
    {"battle-pass purchase row 1", RowOneExists<TbBattlePassPurchase>},
    {"store keys exist", StoreKeysExist},
    {"gem packs have a first reward", FirstRewardExists<TbGemPurchase>},
    {"musical-coin packs have a first reward", FirstRewardExists<TbMusicalCoinPurchase>},
    {"gift packages have a first reward", FirstRewardExists<TbGiftPackage>},
    {"ad-ticket packages have a first reward", FirstRewardExists<TbAdTicketPackage>},
    {"the newbie and first-charge packs and the gem-granting ad removals have a first reward",
     StoreItemsHaveFirstReward},
    {"alarm clocks have a first reward", FirstRewardExists<TbAlarmClockPurchase>},
    {"the musical-coin shop's items have a first reward", FirstRewardExists<TbMusicalCoinShop>},
    {"special lines have a first reward", FirstRewardExists<TbSpecialProductionLine>},
    {"gem ads have a first reward", FirstRewardExists<TbGemAd>},
    {"musical-coin ads have a first reward", FirstRewardExists<TbMusicalCoinAd>},
    {"battle-pass point ads have a first reward", FirstRewardExists<TbBattlePassPointAd>},
    {"battle-pass musical-coin ads have a first reward", FirstRewardExists<TbBattlePassMusicalCoinAd>},
    {"the battle-pass point pack has a first reward", FirstRewardExists<TbBPPointPurchase>},
    {"profit boosts have a first reward", FirstRewardExists<TbProfitBoost>},
    {"time warps have a first reward", FirstRewardExists<TbTimeWrap>},
    {"random gifts have a first reward", FirstRewardExists<TbRandomGift>},
    {"alarm clocks sell at least once a day", DailyLimitIsPositive<TbAlarmClockPurchase>},
    {"the musical-coin shop's items sell at least once a day", DailyLimitIsPositive<TbMusicalCoinShop>},
    {"random gifts sell at least once a day", DailyLimitIsPositive<TbRandomGift>},
    {"gem ads pay at least once a day", DailyLimitIsPositive<TbGemAd>},
    {"musical-coin ads pay at least once a day", DailyLimitIsPositive<TbMusicalCoinAd>},
    {"battle-pass tiers have both rewards", BattlePassTiersHaveBothRewards},
    {"battle-pass task levels", BattlePassTaskLevels},
    {"gem packs fit the store's slots", FitsItsSlots<TbGemPurchase, SlotsOf(ui::StoreList::GemTrade)>},
    {"musical-coin packs fit the store's slots",
     FitsItsSlots<TbMusicalCoinPurchase, SlotsOf(ui::StoreList::MusicalCoinTrade)>},
    {"special lines fit the store's slots",
     FitsItsSlots<TbSpecialProductionLine, SlotsOf(ui::StoreList::ProductionLine)>},
    {"gift packages fit the store's slots", FitsItsSlots<TbGiftPackage, SlotsOf(ui::StoreList::GiftPackage)>},
    {"ad-ticket packages fit the store's slots", FitsItsSlots<TbAdTicketPackage, SlotsOf(ui::StoreList::AdTicket)>},
    {"alarm clocks fit the store's slots", FitsItsSlots<TbAlarmClockPurchase, SlotsOf(ui::StoreList::AlarmClockTrade)>},
    {"musical-coin shop fits the store's slots", FitsItsSlots<TbMusicalCoinShop, SlotsOf(ui::StoreList::PropTrade)>},
    {"battle-pass currency packs fit 3 slots", FitsItsSlots<TbBattlePassCurrency, 3>},
    {"the lucky wheel", LuckyWheelFitsItsRing},
    {"one flying object of each type", FlyingObjectsCoverEveryType},
    {"scene rewards pay money or gems", SceneRewardsPayMoneyOrGems},
    {"the flying objects' clocks read their unit", FlyingObjectClocksReadTheirUnit},
    {"feature switches exist", FeatureSwitchesExist},
    {"feature switches name producers", FeatureSwitchesNameProducers},
    {"battle-pass tiers give experience, its packs give currencies", BattlePassTiersAndPacks},
    {"alarm-clock rewards name their pocket", AlarmClockRewardsNameTheirPocket},
    {"reward counts are 0 or more", RewardCountsAreNotNegative},
    {"the combo band", ComboAreaIsABand},
    {"timers run at most every 100 ms", TimersRunAtMostEvery100Ms},
    {"durations in seconds fit 32-bit milliseconds", SecondsFitMilliseconds},
    {"counts and speeds the game divides by are positive", CountsAndSpeedsArePositive},
    {"rewarded-ad placements are named", AdPlacementsAreNamed},
    {"number units run from id 0", NumberUnitsRunFromZero},
    {"number unit symbols are written", NumberUnitSymbolsAreWritten},
    {"money amounts stay numbers", MoneyStaysANumber},
    {"every key has a text", EveryKeyHasText},
    {"every text is written in both languages", EveryTextIsWritten},
    {"texts the windows fill in have placeholders for their values", QuotedTextsTakeTheirValues},
};

} // namespace

// The one way to reach the list from outside, since the array sits in an unnamed namespace. The
// span owns nothing, but the array lives as long as the program, so a caller may keep the view.
// Because the array is constexpr, it is ready even for code that runs during static
// initialization.
std::span<const Rule> Rules() {
    // The span takes its length from the array's type, so adding or removing a rule needs no count
    // updated.
    return AllRules;
}

} // namespace contentcheck
