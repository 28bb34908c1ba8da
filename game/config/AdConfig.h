/*
 * Declares three plain records and, at the bottom, a single-row table type for each, so there is
 * one set of values per record and no key to look it up by. Every record lists its data members
 * first and then walks the same members in the static template `Fields`, which hands a visitor the
 * name of a member as text together with a pointer to it. The visitor needs no instance: it can
 * describe the type, or apply the pointers to a record it holds. The two lists are kept in step by
 * hand, so adding, renaming or removing a member means editing both.
 */
#pragma once

// The tuning of the game's advertising (interstitial loop, rest break, special-ad spawning, daily caps) and
// the bare names under which it talks to the ad mediation and analytics services: the placement name of
// every rewarded ad and the name of every analytics event. The game sends a name as its short name, an
// underscore and the configured name.

#include "game/config/ConfigTable.h"

#include <cstdint>
#include <string_view>

namespace config {

/// Durations are milliseconds, except `GemAdSpawnDuration`, which is seconds.
struct DocAdConfig : ConfigRecordBase<DocAdConfig> {
    // The numbers of this record start at 0, so a record that was default-constructed has defined
    // values, but a 0 read later does not show whether the row stated it or nothing filled it in.
    std::int32_t AdInterstitialFeatureId = 0;
    // Milliseconds in 64 bits: one and a half minutes is written 90000. The 64-bit type keeps sums
    // with other millisecond times from overflowing.
    std::int64_t AdInterstitialLoopSpawnDuration = 0;
    // An amount of time in milliseconds like the one above, not a factor to multiply by.
    std::int64_t AdInterstitialLoopIdleSpeedUpDuration = 0;
    // Milliseconds too, but in 32 bits, so the largest value is 2147483647, about 24.8 days. Widen
    // it before multiplying it by another 32-bit number.
    std::int32_t AdInterstitialUITipDuration = 0;
    // A whole number: a factor such as 1.5 cannot be held here without changing the member's type.
    std::int32_t SpeedUpMulValue = 0;
    std::int64_t HaveARestDuration = 0;
    std::int32_t HaveARestRewardValue = 0;
    std::int32_t NoThanksCount = 0;
    std::int64_t SpecialAdSpawnDuration = 0;
    std::int32_t SpecialAdMaxCount = 0;
    // Seconds, so it cannot be compared directly with the millisecond durations above. A value of
    // 300 is 300000 milliseconds; the product leaves the 32-bit range above 2147483 seconds, so
    // convert to 64 bits before multiplying by 1000.
    std::int32_t GemAdSpawnDuration = 0;
    std::int32_t RemoveAdCanWatchCount = 0;
    // Refers to an item by its id and is not an amount of tickets. The record stores just the
    // number, so the code that looks the item up has to deal with an id that matches none.
    std::int32_t AdTicketItemId = 0;

    // The struct's name repeated as text. Renaming the struct does not change the string, so the
    // two have to be edited together.
    static constexpr std::string_view TypeName = "DocAdConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        // Calls `visit` once per member, in the order of declaration. The members mix 32-bit and
        // 64-bit integers, so the visitor has to accept several pointer types, as a lambda with an
        // `auto` parameter does. A member without a line here compiles but stays invisible to
        // whatever works through `Fields`.
        visit("AdInterstitialFeatureId", &DocAdConfig::AdInterstitialFeatureId);
        // The pointer carries the member's width (`std::int64_t DocAdConfig::*` here,
        // `std::int32_t DocAdConfig::*` above), so changing a member's integer type needs no edit
        // in this list.
        visit("AdInterstitialLoopSpawnDuration", &DocAdConfig::AdInterstitialLoopSpawnDuration);
        visit("AdInterstitialLoopIdleSpeedUpDuration", &DocAdConfig::AdInterstitialLoopIdleSpeedUpDuration);
        visit("AdInterstitialUITipDuration", &DocAdConfig::AdInterstitialUITipDuration);
        visit("SpeedUpMulValue", &DocAdConfig::SpeedUpMulValue);
        visit("HaveARestDuration", &DocAdConfig::HaveARestDuration);
        visit("HaveARestRewardValue", &DocAdConfig::HaveARestRewardValue);
        visit("NoThanksCount", &DocAdConfig::NoThanksCount);
        visit("SpecialAdSpawnDuration", &DocAdConfig::SpecialAdSpawnDuration);
        visit("SpecialAdMaxCount", &DocAdConfig::SpecialAdMaxCount);
        visit("GemAdSpawnDuration", &DocAdConfig::GemAdSpawnDuration);
        visit("RemoveAdCanWatchCount", &DocAdConfig::RemoveAdCanWatchCount);
        visit("AdTicketItemId", &DocAdConfig::AdTicketItemId);
    }
};

// Holds text only, one member per name. The values are bare: with the short name `abc` and a
// configured value `daily`, what is sent is `abc_daily`, so a value that already carried the
// prefix would have it twice. Members that sound alike, such as `DoubleSpeedReward` and
// `SidebarAdDoubleSpeedReward`, are separate names with separate values, and changing one leaves
// the other as it was.
struct DocAdEventConfig : ConfigRecordBase<DocAdEventConfig> {
    ConfigString DoubleSpeedReward;
    ConfigString DoubleIncomeReward;
    ConfigString GetGemReward;
    ConfigString ResearchUpgradeReward;
    ConfigString OfflineRevenueReward;
    ConfigString ProducerResetReward;
    ConfigString GemTradeAdItemReward;
    ConfigString ESGemTradeAdItemReward;
    ConfigString ProductionLineAvailableAdSkipReward;
    ConfigString ProducerReChooseItemReward;
    ConfigString ProducerAvailableAdSkipReward;
    ConfigString InformationAdReward;
    ConfigString FlyingObjectFreeMoneyAdReward;
    ConfigString FlyingObjectSpeedUpAdReward;
    ConfigString FlyingObjectAutomaticCollectionAdReward;
    ConfigString FlyingObjectCollectionNoteAdReward;
    ConfigString ProducerUpgradeFiveLevelAdReward;
    ConfigString ReduceTimesAdReward;
    // The spelling `Manuel` is part of the name: the string in `Fields` repeats it, and
    // `DocDesignEventConfig` uses it as well. Correcting it in one place alone would split the
    // name.
    ConfigString ProducerManuelAvailableAdSkipReward;
    ConfigString SideBarSelectiveDoubleIncomeAdReward;
    // Written `ReduceTime`, while the enumerator in `ESideBarSelectiveFeatureType` is
    // `ReduceTimes`, so the one name cannot be built from the other by adding a prefix and a
    // suffix.
    ConfigString SideBarSelectiveReduceTimeAdReward;
    ConfigString RareItemReplace;
    // This member and the next two are spelled `Sidebar`, the selective ones above `SideBar`. The
    // strings in `Fields` copy each spelling letter for letter, so a search that respects case
    // finds only one of the groups.
    ConfigString SidebarAdDoubleSpeedReward;
    ConfigString SidebarAdDoubleIncomeReward;
    ConfigString SidebarAdGemReward;
    ConfigString SitAdUnlock;
    // These four follow the order of the enumerators of `ESpecialAdType`, but nothing links them
    // by index. A further special ad type gets a name of its own only through a new member here,
    // and another with the `Extend` suffix if it can be extended.
    ConfigString SpecialAdSuperAdvertise;
    ConfigString SpecialAdEasyLike;
    ConfigString SpecialAdHotLive;
    ConfigString SpecialAdSeniorConductor;
    ConfigString ConductorUpgradeReward;
    ConfigString TurntableAdReward;
    ConfigString LiveNumberOneAdReward;
    ConfigString LiveGiftUnlockAdReward;
    ConfigString HighGiftGemAdReward;
    ConfigString NewGiftAdReward;
    ConfigString CatAdReward;
    ConfigString GetStarAdReward;
    ConfigString PiggyBankAdReward;
    // From here to `LiveNumberOneAdRewardExtend` each member has a partner above with the same
    // name less the `Extend` suffix. The two hold separate values, so an extension can be told
    // apart from the offer it extends.
    ConfigString SpecialAdSuperAdvertiseExtend;
    ConfigString SpecialAdEasyLikeExtend;
    ConfigString SpecialAdHotLiveExtend;
    ConfigString SpecialAdSeniorConductorExtend;
    ConfigString SideBarSelectiveDoubleIncomeAdRewardExtend;
    ConfigString SideBarSelectiveReduceTimeAdRewardExtend;
    ConfigString FlyingObjectFreeMoneyAdRewardExtend;
    ConfigString FlyingObjectSpeedUpAdRewardExtend;
    ConfigString FlyingObjectAutomaticCollectionAdRewardExtend;
    ConfigString FlyingObjectCollectionNoteAdRewardExtend;
    ConfigString LiveNumberOneAdRewardExtend;
    ConfigString RewardInEnvironmentMoneyAdReward;
    ConfigString RewardInEnvironmentGemAdReward;
    ConfigString MusicalCoinTradeAdItemReward;
    ConfigString ESBattlePassPointAdItem;
    ConfigString ESBattlePassMusicalCoinAdItem;

    static constexpr std::string_view TypeName = "DocAdEventConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        // All members here have the same type, so every call passes a `ConfigString
        // DocAdEventConfig::*`. The compiler therefore cannot notice a string paired with the
        // wrong pointer: such a line would build and put one name in the place of another. Check
        // both halves when copying a line.
        visit("DoubleSpeedReward", &DocAdEventConfig::DoubleSpeedReward);
        visit("DoubleIncomeReward", &DocAdEventConfig::DoubleIncomeReward);
        visit("GetGemReward", &DocAdEventConfig::GetGemReward);
        visit("ResearchUpgradeReward", &DocAdEventConfig::ResearchUpgradeReward);
        visit("OfflineRevenueReward", &DocAdEventConfig::OfflineRevenueReward);
        visit("ProducerResetReward", &DocAdEventConfig::ProducerResetReward);
        visit("GemTradeAdItemReward", &DocAdEventConfig::GemTradeAdItemReward);
        visit("ESGemTradeAdItemReward", &DocAdEventConfig::ESGemTradeAdItemReward);
        visit("ProductionLineAvailableAdSkipReward", &DocAdEventConfig::ProductionLineAvailableAdSkipReward);
        visit("ProducerReChooseItemReward", &DocAdEventConfig::ProducerReChooseItemReward);
        visit("ProducerAvailableAdSkipReward", &DocAdEventConfig::ProducerAvailableAdSkipReward);
        visit("InformationAdReward", &DocAdEventConfig::InformationAdReward);
        visit("FlyingObjectFreeMoneyAdReward", &DocAdEventConfig::FlyingObjectFreeMoneyAdReward);
        visit("FlyingObjectSpeedUpAdReward", &DocAdEventConfig::FlyingObjectSpeedUpAdReward);
        visit("FlyingObjectAutomaticCollectionAdReward", &DocAdEventConfig::FlyingObjectAutomaticCollectionAdReward);
        visit("FlyingObjectCollectionNoteAdReward", &DocAdEventConfig::FlyingObjectCollectionNoteAdReward);
        visit("ProducerUpgradeFiveLevelAdReward", &DocAdEventConfig::ProducerUpgradeFiveLevelAdReward);
        visit("ReduceTimesAdReward", &DocAdEventConfig::ReduceTimesAdReward);
        visit("ProducerManuelAvailableAdSkipReward", &DocAdEventConfig::ProducerManuelAvailableAdSkipReward);
        visit("SideBarSelectiveDoubleIncomeAdReward", &DocAdEventConfig::SideBarSelectiveDoubleIncomeAdReward);
        visit("SideBarSelectiveReduceTimeAdReward", &DocAdEventConfig::SideBarSelectiveReduceTimeAdReward);
        visit("RareItemReplace", &DocAdEventConfig::RareItemReplace);
        visit("SidebarAdDoubleSpeedReward", &DocAdEventConfig::SidebarAdDoubleSpeedReward);
        visit("SidebarAdDoubleIncomeReward", &DocAdEventConfig::SidebarAdDoubleIncomeReward);
        visit("SidebarAdGemReward", &DocAdEventConfig::SidebarAdGemReward);
        visit("SitAdUnlock", &DocAdEventConfig::SitAdUnlock);
        visit("SpecialAdSuperAdvertise", &DocAdEventConfig::SpecialAdSuperAdvertise);
        visit("SpecialAdEasyLike", &DocAdEventConfig::SpecialAdEasyLike);
        visit("SpecialAdHotLive", &DocAdEventConfig::SpecialAdHotLive);
        visit("SpecialAdSeniorConductor", &DocAdEventConfig::SpecialAdSeniorConductor);
        visit("ConductorUpgradeReward", &DocAdEventConfig::ConductorUpgradeReward);
        visit("TurntableAdReward", &DocAdEventConfig::TurntableAdReward);
        visit("LiveNumberOneAdReward", &DocAdEventConfig::LiveNumberOneAdReward);
        visit("LiveGiftUnlockAdReward", &DocAdEventConfig::LiveGiftUnlockAdReward);
        visit("HighGiftGemAdReward", &DocAdEventConfig::HighGiftGemAdReward);
        visit("NewGiftAdReward", &DocAdEventConfig::NewGiftAdReward);
        visit("CatAdReward", &DocAdEventConfig::CatAdReward);
        visit("GetStarAdReward", &DocAdEventConfig::GetStarAdReward);
        visit("PiggyBankAdReward", &DocAdEventConfig::PiggyBankAdReward);
        visit("SpecialAdSuperAdvertiseExtend", &DocAdEventConfig::SpecialAdSuperAdvertiseExtend);
        visit("SpecialAdEasyLikeExtend", &DocAdEventConfig::SpecialAdEasyLikeExtend);
        visit("SpecialAdHotLiveExtend", &DocAdEventConfig::SpecialAdHotLiveExtend);
        visit("SpecialAdSeniorConductorExtend", &DocAdEventConfig::SpecialAdSeniorConductorExtend);
        visit("SideBarSelectiveDoubleIncomeAdRewardExtend",
              &DocAdEventConfig::SideBarSelectiveDoubleIncomeAdRewardExtend);
        visit("SideBarSelectiveReduceTimeAdRewardExtend", &DocAdEventConfig::SideBarSelectiveReduceTimeAdRewardExtend);
        visit("FlyingObjectFreeMoneyAdRewardExtend", &DocAdEventConfig::FlyingObjectFreeMoneyAdRewardExtend);
        visit("FlyingObjectSpeedUpAdRewardExtend", &DocAdEventConfig::FlyingObjectSpeedUpAdRewardExtend);
        visit("FlyingObjectAutomaticCollectionAdRewardExtend",
              &DocAdEventConfig::FlyingObjectAutomaticCollectionAdRewardExtend);
        visit("FlyingObjectCollectionNoteAdRewardExtend", &DocAdEventConfig::FlyingObjectCollectionNoteAdRewardExtend);
        visit("LiveNumberOneAdRewardExtend", &DocAdEventConfig::LiveNumberOneAdRewardExtend);
        visit("RewardInEnvironmentMoneyAdReward", &DocAdEventConfig::RewardInEnvironmentMoneyAdReward);
        visit("RewardInEnvironmentGemAdReward", &DocAdEventConfig::RewardInEnvironmentGemAdReward);
        visit("MusicalCoinTradeAdItemReward", &DocAdEventConfig::MusicalCoinTradeAdItemReward);
        visit("ESBattlePassPointAdItem", &DocAdEventConfig::ESBattlePassPointAdItem);
        visit("ESBattlePassMusicalCoinAdItem", &DocAdEventConfig::ESBattlePassMusicalCoinAdItem);
    }
};

// Coarser than `DocAdEventConfig` where ads are concerned: there is one `SpecialAd` and one
// `SpecialExtendAd` here, where that record has four members for each. A new ad of an existing
// kind may thus need a name there and none here.
struct DocDesignEventConfig : ConfigRecordBase<DocDesignEventConfig> {
    ConfigString UseProp;
    ConfigString WorldReset;
    ConfigString StageComplete;
    ConfigString ProducerLevelUp;
    ConfigString ProducerReset;
    ConfigString ProducerUnlock;
    ConfigString ProducerAvailable;
    ConfigString ProducerManuelAvailable;
    ConfigString ProductionLineUnlock;
    ConfigString ProductionLineAvailable;
    // From this member on the names all contain `Ad`; the ones before it concern the course of
    // play, such as unlocking or levelling up a producer.
    ConfigString SideBarInformationAd;
    ConfigString FlyingObjectAd;
    ConfigString SideBarAd;
    ConfigString TwoLevelUpgradeAd;
    ConfigString ResearchAd;
    ConfigString PiggyBankAd;
    // `Extend` stands before `Ad` in this record, whereas `DocAdEventConfig` puts it at the very
    // end, so the partner of a name is found differently in the two.
    ConfigString FlyingObjectExtendAd;
    ConfigString SideBarSelectiveAd;
    ConfigString SideBarSelectiveExtendAd;
    ConfigString SpecialAd;
    ConfigString SpecialExtendAd;
    ConfigString NumberOneAd;
    ConfigString NumberOneExtendAd;
    ConfigString TurntableAd;
    ConfigString CatAddAd;
    ConfigString FiveLevelUpgradeAd;
    ConfigString RewardInEnvironmentAd;

    static constexpr std::string_view TypeName = "DocDesignEventConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        // The same pairing of text and pointer as in the records above, again with one pointer
        // type throughout, so a mismatched pair would go unnoticed at build time.
        visit("UseProp", &DocDesignEventConfig::UseProp);
        visit("WorldReset", &DocDesignEventConfig::WorldReset);
        visit("StageComplete", &DocDesignEventConfig::StageComplete);
        visit("ProducerLevelUp", &DocDesignEventConfig::ProducerLevelUp);
        visit("ProducerReset", &DocDesignEventConfig::ProducerReset);
        visit("ProducerUnlock", &DocDesignEventConfig::ProducerUnlock);
        visit("ProducerAvailable", &DocDesignEventConfig::ProducerAvailable);
        visit("ProducerManuelAvailable", &DocDesignEventConfig::ProducerManuelAvailable);
        visit("ProductionLineUnlock", &DocDesignEventConfig::ProductionLineUnlock);
        visit("ProductionLineAvailable", &DocDesignEventConfig::ProductionLineAvailable);
        visit("SideBarInformationAd", &DocDesignEventConfig::SideBarInformationAd);
        visit("FlyingObjectAd", &DocDesignEventConfig::FlyingObjectAd);
        visit("SideBarAd", &DocDesignEventConfig::SideBarAd);
        visit("TwoLevelUpgradeAd", &DocDesignEventConfig::TwoLevelUpgradeAd);
        visit("ResearchAd", &DocDesignEventConfig::ResearchAd);
        visit("PiggyBankAd", &DocDesignEventConfig::PiggyBankAd);
        visit("FlyingObjectExtendAd", &DocDesignEventConfig::FlyingObjectExtendAd);
        visit("SideBarSelectiveAd", &DocDesignEventConfig::SideBarSelectiveAd);
        visit("SideBarSelectiveExtendAd", &DocDesignEventConfig::SideBarSelectiveExtendAd);
        visit("SpecialAd", &DocDesignEventConfig::SpecialAd);
        visit("SpecialExtendAd", &DocDesignEventConfig::SpecialExtendAd);
        visit("NumberOneAd", &DocDesignEventConfig::NumberOneAd);
        visit("NumberOneExtendAd", &DocDesignEventConfig::NumberOneExtendAd);
        visit("TurntableAd", &DocDesignEventConfig::TurntableAd);
        visit("CatAddAd", &DocDesignEventConfig::CatAddAd);
        visit("FiveLevelUpgradeAd", &DocDesignEventConfig::FiveLevelUpgradeAd);
        visit("RewardInEnvironmentAd", &DocDesignEventConfig::RewardInEnvironmentAd);
    }
};

using TbAdConfig = SingleRowTable<"TbAdConfig", DocAdConfig>;
using TbAdEventConfig = SingleRowTable<"TbAdEventConfig", DocAdEventConfig>;
using TbDesignEventConfig = SingleRowTable<"TbDesignEventConfig", DocDesignEventConfig>;

} // namespace config
