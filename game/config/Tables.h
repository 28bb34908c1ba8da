#pragma once

// The registry of every configuration table, read in one fixed order when it is made. Readers reach a
// table by its type: `tables.Get<TbWorld>().Get(id)`, `tables.Get<TbCommonConfig>()->FirstWorldId`.
//
// A new table is one line in ConfigTableList, at its place in the load order (and the include of its
// header above). The order is the order in which a bad or missing file is met.

#include "game/config/AdConfig.h"
#include "game/config/AdOfferConfig.h"
#include "game/config/BattlePassConfig.h"
#include "game/config/CommonConfig.h"
#include "game/config/ConfigFileLoader.h"
#include "game/config/ConfigTable.h"
#include "game/config/L10N.h"
#include "game/config/LineConfig.h"
#include "game/config/LiveConfig.h"
#include "game/config/ProducerConfig.h"
#include "game/config/ResearchConfig.h"
#include "game/config/SharedRecords.h"
#include "game/config/StoreConfig.h"
#include "game/config/TemplateConfig.h"
#include "game/config/TimedOfferConfig.h"
#include "game/config/WorldConfig.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>

namespace config {

template <ConfigTable... Tables> struct TableList {
    static constexpr std::size_t Count = sizeof...(Tables);

    /// Calls visit.template operator()<Table>() for every table, in load order.
    template <class Visit> static constexpr void ForEach(Visit&& visit) { (visit.template operator()<Tables>(), ...); }
};

// clang-format off
using ConfigTableList = TableList<
    TbAchievement,
    TbAchievementConfig,
    TbAvailable,
    TbBackpackConfig,
    TbBackpack,
    TbBattlePassConfig,
    TbBattlePassPurchase,
    TbBPPointPurchase,
    TbBattlePassPointAd,
    TbBattlePassMusicalCoinAd,
    TbBattlePassCurrency,
    TbBattlePass,
    TbBattlePassTask,
    TbBattlePassTaskLevel,
    TbCommonConfig,
    TbDesignEventConfig,
    TbFeature,
    TbFlyingObject,
    TbFlyingObjectConfig,
    TbItem,
    TbLiveConfig,
    TbLiveLike,
    TbGiftSender,
    TbLiveGift,
    TbLiveGiftLevelExp,
    TbOfflineRevenueConfig,
    TbPeopleConfig,
    TbPeople,
    TbPedestrian,
    TbDialogue,
    TbEmoji,
    TbPiggyBankConfig,
    TbProp,
    TbRank,
    TbRankConfig,
    TbRateConfig,
    TbResearch,
    TbResearchPage,
    TbResearchItem,
    TbResearchConfig,
    TbRewardRewardPack,
    TbSideBarInformation,
    TbSideBarInformationConfig,
    TbRewardInEnvironment,
    TbRewardInEnvironmentConfig,
    TbSit,
    TbSitConfig,
    TbRemoveAd,
    TbSpecialProductionLine,
    TbGiftPackage,
    TbAdTicketPackage,
    TbOtherPackage,
    TbGemAd,
    TbGemPurchase,
    TbMusicalCoinAd,
    TbMusicalCoinPurchase,
    TbAlarmClockPurchase,
    TbMusicalCoinShop,
    TbRandomGift,
    TbTimeWrap,
    TbProfitBoost,
    TbStoreConfig,
    TbTurntableConfig,
    TbTurntableReward,
    TbUnitConfig,
    TbUnit,
    TbUnitAI,
    TbStatusEffect,
    TbSkill,
    TbSpawn,
    TbSpawnGrid,
    TbWorld,
    TbWorldProgressReward,
    TbWorldConfig,
    TbAdConfig,
    TbAdEventConfig,
    TbProducer,
    TbProducerConfig,
    TbProducerSpeed,
    TbProducerStar,
    TbProducerReset,
    TbProducerWorkStation,
    TbConductor,
    TbProductionLine,
    TbSideBarSelectiveFeature,
    TbSideBarAd,
    TbSpecialAd,
    TbL10N,
    TbNumberUnit>;
// clang-format on

namespace detail {

/// Throws the failure being handled again with `file` in front of its message, as the same kind of
/// ConfigError; a failure to allocate becomes a ConfigFormatError. Anything else passes on unchanged.
[[noreturn]] void RethrowNamingFile(std::string_view file);

} // namespace detail

/// Reads one table from the file of its name; a file the loader does not have fails with
/// ConfigMissingFileError naming it. Every failure of the read names the file.
template <ConfigTable Table> [[nodiscard]] Table LoadTable(const ConfigFileLoader& loader) {
    auto reader = loader(Table::FileName);
    if (!reader) throw ConfigMissingFileError("configuration file missing: " + std::string(Table::FileName));
    try {
        return Table(*reader);
    } catch (...) {
        detail::RethrowNamingFile(reader->Source().empty() ? Table::FileName : reader->Source());
    }
}

namespace detail {
template <class List> struct TableTuple;
template <class... Tables> struct TableTuple<TableList<Tables...>> {
    using Type = std::tuple<Tables...>;

    static Type Load(const ConfigFileLoader& loader) {
        // A braced list runs its elements in order, so the files are read in the list's order.
        return Type{LoadTable<Tables>(loader)...};
    }
};
} // namespace detail

/// Gives the text to show for a text key and its untranslated text.
using TextTranslator = std::function<std::string(std::string_view key, std::string_view untranslated)>;

class Tables {
public:
    /// Reads every table of ConfigTableList in order. The first missing or bad file ends the
    /// construction; no registry results and the tables read before it are dropped.
    explicit Tables(const ConfigFileLoader& loader);

    template <ConfigTable Table> [[nodiscard]] const Table& Get() const { return std::get<Table>(tables_); }

    /// The step that puts translated text in place of the rows' text keys. No field of the game's tables is
    /// translated in place (the windows look their keys up as they show them), so every row stays as read.
    void TranslateText(const TextTranslator& /*translator*/) {}

private:
    detail::TableTuple<ConfigTableList>::Type tables_;
};

} // namespace config
