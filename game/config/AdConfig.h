#pragma once

// The tuning of the game's advertising (interstitial loop, rest break, special-ad spawning, daily caps) and
// the bare names under which it talks to the ad mediation and analytics services: the placement name of
// every rewarded ad and the name of every analytics event. The game sends a name as its short name, an
// underscore and the configured name.

#include "game/config/ConfigTable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace config {

/// Durations are milliseconds, except `GemAdSpawnDuration`, which is seconds.
struct DocAdConfig : ConfigRecordBase<DocAdConfig> {
    std::int32_t AdInterstitialFeatureId = 0;
    std::int64_t AdInterstitialLoopSpawnDuration = 0;
    std::int64_t AdInterstitialLoopIdleSpeedUpDuration = 0;
    std::int32_t AdInterstitialUITipDuration = 0;
    std::int32_t SpeedUpMulValue = 0;
    std::int64_t HaveARestDuration = 0;
    std::int32_t HaveARestRewardValue = 0;
    std::int32_t NoThanksCount = 0;
    std::int64_t SpecialAdSpawnDuration = 0;
    std::int32_t SpecialAdMaxCount = 0;
    std::int32_t GemAdSpawnDuration = 0;
    std::int32_t RemoveAdCanWatchCount = 0;
    std::int32_t AdTicketItemId = 0;

    static constexpr std::string_view TypeName = "DocAdConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("AdInterstitialFeatureId", &DocAdConfig::AdInterstitialFeatureId);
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

struct DocAdEventConfig : ConfigRecordBase<DocAdEventConfig> {
    std::string DoubleSpeedReward;
    std::string DoubleIncomeReward;
    std::string GetGemReward;
    std::string ResearchUpgradeReward;
    std::string OfflineRevenueReward;
    std::string ProducerResetReward;
    std::string GemTradeAdItemReward;
    std::string ESGemTradeAdItemReward;
    std::string ProductionLineAvailableAdSkipReward;
    std::string ProducerReChooseItemReward;
    std::string ProducerAvailableAdSkipReward;
    std::string InformationAdReward;
    std::string FlyingObjectFreeMoneyAdReward;
    std::string FlyingObjectSpeedUpAdReward;
    std::string FlyingObjectAutomaticCollectionAdReward;
    std::string FlyingObjectCollectionNoteAdReward;
    std::string ProducerUpgradeFiveLevelAdReward;
    std::string ReduceTimesAdReward;
    std::string ProducerManuelAvailableAdSkipReward;
    std::string SideBarSelectiveDoubleIncomeAdReward;
    std::string SideBarSelectiveReduceTimeAdReward;
    std::string RareItemReplace;
    std::string SidebarAdDoubleSpeedReward;
    std::string SidebarAdDoubleIncomeReward;
    std::string SidebarAdGemReward;
    std::string SitAdUnlock;
    std::string SpecialAdSuperAdvertise;
    std::string SpecialAdEasyLike;
    std::string SpecialAdHotLive;
    std::string SpecialAdSeniorConductor;
    std::string ConductorUpgradeReward;
    std::string TurntableAdReward;
    std::string LiveNumberOneAdReward;
    std::string LiveGiftUnlockAdReward;
    std::string HighGiftGemAdReward;
    std::string NewGiftAdReward;
    std::string CatAdReward;
    std::string GetStarAdReward;
    std::string PiggyBankAdReward;
    std::string SpecialAdSuperAdvertiseExtend;
    std::string SpecialAdEasyLikeExtend;
    std::string SpecialAdHotLiveExtend;
    std::string SpecialAdSeniorConductorExtend;
    std::string SideBarSelectiveDoubleIncomeAdRewardExtend;
    std::string SideBarSelectiveReduceTimeAdRewardExtend;
    std::string FlyingObjectFreeMoneyAdRewardExtend;
    std::string FlyingObjectSpeedUpAdRewardExtend;
    std::string FlyingObjectAutomaticCollectionAdRewardExtend;
    std::string FlyingObjectCollectionNoteAdRewardExtend;
    std::string LiveNumberOneAdRewardExtend;
    std::string RewardInEnvironmentMoneyAdReward;
    std::string RewardInEnvironmentGemAdReward;
    std::string MusicalCoinTradeAdItemReward;
    std::string ESBattlePassPointAdItem;
    std::string ESBattlePassMusicalCoinAdItem;

    static constexpr std::string_view TypeName = "DocAdEventConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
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

struct DocDesignEventConfig : ConfigRecordBase<DocDesignEventConfig> {
    std::string UseProp;
    std::string WorldReset;
    std::string StageComplete;
    std::string ProducerLevelUp;
    std::string ProducerReset;
    std::string ProducerUnlock;
    std::string ProducerAvailable;
    std::string ProducerManuelAvailable;
    std::string ProductionLineUnlock;
    std::string ProductionLineAvailable;
    std::string SideBarInformationAd;
    std::string FlyingObjectAd;
    std::string SideBarAd;
    std::string TwoLevelUpgradeAd;
    std::string ResearchAd;
    std::string PiggyBankAd;
    std::string FlyingObjectExtendAd;
    std::string SideBarSelectiveAd;
    std::string SideBarSelectiveExtendAd;
    std::string SpecialAd;
    std::string SpecialExtendAd;
    std::string NumberOneAd;
    std::string NumberOneExtendAd;
    std::string TurntableAd;
    std::string CatAddAd;
    std::string FiveLevelUpgradeAd;
    std::string RewardInEnvironmentAd;

    static constexpr std::string_view TypeName = "DocDesignEventConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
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
