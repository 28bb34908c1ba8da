#include "tools/content-check/RuleChecks.h"

namespace contentcheck {
namespace {

using namespace rules;

constexpr Rule AllRules[] = {
    {"NextId chains never come back to a row", EveryChainEnds},
    {"the battle pass starts at tier 1", RowOneExists<TbBattlePass>},
    {"battle-pass tasks start at task 1", RowOneExists<TbBattlePassTask>},
    {"the first world exists and the starting money pays for it", FirstWorldIsAffordable},
    {"a world's conductor, research and chain heads exist", WorldRowsExist},
    {"a world's lines reach exactly its producers, in its id block", WorldLinesReachItsProducers},
    {"producer lists and rows", ProducerRows},
    {"producer speed for every level", ProducerSpeedCoversEveryLevel},
    {"producer star interval for every reachable star", ProducerStarCoversReachableStars},
    {"producer reset rows for every reset stage", ProducerResetCoversEveryStage},
    {"line availability", LineRows},
    {"conductor skins and cat", ConductorRows},
    {"seat audience figures", SeatRows},
    {"the special line is its world's conductor", SpecialLineIsItsWorldsConductor},
    {"live gifts", GiftRows},
    {"gift level experience for every level", GiftLevelExpCoversEveryLevel},
    {"gift senders exist", NotEmpty<TbGiftSender>},
    {"emoji exist", NotEmpty<TbEmoji>},
    {"research pages and items exist", ResearchPagesExist},
    {"research unlocks the conductor and the live stream", ResearchUnlocksConductorAndLive},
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
    {"the newbie pack and the gem-granting ad removals have a first reward", StoreItemsHaveFirstReward},
    {"gem ads have a first reward", FirstRewardExists<TbGemAd>},
    {"musical-coin ads have a first reward", FirstRewardExists<TbMusicalCoinAd>},
    {"battle-pass point ads have a first reward", FirstRewardExists<TbBattlePassPointAd>},
    {"battle-pass musical-coin ads have a first reward", FirstRewardExists<TbBattlePassMusicalCoinAd>},
    {"profit boosts have a first reward", FirstRewardExists<TbProfitBoost>},
    {"time warps have a first reward", FirstRewardExists<TbTimeWrap>},
    {"random gifts have a first reward", FirstRewardExists<TbRandomGift>},
    {"battle-pass tiers have both rewards", BattlePassTiersHaveBothRewards},
    {"battle-pass task levels", BattlePassTaskLevels},
    {"gem packs fit 6 slots", FitsItsSlots<TbGemPurchase, 6>},
    {"musical-coin packs fit 3 slots", FitsItsSlots<TbMusicalCoinPurchase, 3>},
    {"special lines fit 3 slots", FitsItsSlots<TbSpecialProductionLine, 3>},
    {"gift packages fit 3 slots", FitsItsSlots<TbGiftPackage, 3>},
    {"ad-ticket packages fit 3 slots", FitsItsSlots<TbAdTicketPackage, 3>},
    {"alarm clocks fit 3 slots", FitsItsSlots<TbAlarmClockPurchase, 3>},
    {"musical-coin shop fits 3 slots", FitsItsSlots<TbMusicalCoinShop, 3>},
    {"battle-pass currency packs fit 3 slots", FitsItsSlots<TbBattlePassCurrency, 3>},
    {"the lucky wheel", LuckyWheelHasSixSectors},
    {"feature switches exist", FeatureSwitchesExist},
    {"feature switches name producers", FeatureSwitchesNameProducers},
    {"battle-pass tiers give experience, its packs give currencies", BattlePassTiersAndPacks},
    {"alarm-clock rewards name their pocket", AlarmClockRewardsNameTheirPocket},
    {"the combo band", ComboAreaIsABand},
    {"timers run at most every 100 ms", TimersRunAtMostEvery100Ms},
    {"durations in seconds fit 32-bit milliseconds", SecondsFitMilliseconds},
    {"counts and speeds the game divides by are positive", CountsAndSpeedsArePositive},
    {"rewarded-ad placements are named", AdPlacementsAreNamed},
    {"number units run from id 0", NumberUnitsRunFromZero},
    {"every key has a text", EveryKeyHasText},
    {"every text is written in both languages", EveryTextIsWritten},
    {"texts the windows fill in have placeholders for their values", QuotedTextsTakeTheirValues},
};

} // namespace

std::span<const Rule> Rules() {
    return AllRules;
}

} // namespace contentcheck
