/*
 * Declares the rows and tables of several small features, reusing the currency and reward types of
 * the shared records. Research is read in steps: a `DocResearch` row names two pages, a page gives
 * a span of item ids, and each id in the span leads to a `DocResearchItem` with its cost and
 * effect. Achievements are followed along a chain instead. Settings with a single row sit in
 * keyless records, several of which carry nothing but feature ids. The `ConfigEnumNames` overloads
 * pair the enumerators with their text.
 */
#pragma once

// Five features around the production core: each world's research (one-time upgrades), its achievements
// (money targets that grant a price bonus), the money paid for time away, the rating prompt's switch, the
// backpack of usable items, and the random live gift sold for musical coins.

#include "game/config/ChainedTable.h"
#include "game/config/ConfigTable.h"
#include "game/config/SharedRecords.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace config {

// The numbers run one behind the names: page `Two` is stored as 1, and casting 2 gives a value
// with no enumerator. Compare with the enumerators and not with a page number.
enum class ResearchPageType : std::int32_t { One = 0, Two = 1 };

// The parameter has no name because only its type matters: it selects this overload among the
// `ConfigEnumNames` functions.
constexpr auto ConfigEnumNames(ResearchPageType) {
    using E = EnumName<ResearchPageType>;
    // The array's length is deduced from the entries, so a new enumerator compiles without an
    // entry here and is then missing from the list of names.
    return std::array{E{"One", ResearchPageType::One}, E{"Two", ResearchPageType::Two}};
}

// The numbers are written out, so inserting or moving a line does not shift the others. 0 is a
// real effect and not a "none", so a zeroed value cannot be told apart from a chosen one.
enum class ResearchItemType : std::int32_t {
    TheProbabilityOfAnItemFlashing = 0,
    ThePriceOfAllTheItems = 1,
    TheProductionSpeedOfAllItems = 2,
    ProductionLinePrice = 3,
    ProductionLineSpeed = 4,
    AddTicketValue = 5,
    AudiencesListensMoreTimes = 6,
    AddAudiencesSpeed = 7,
    IncreasedValueForRareProduct = 8,
    SpecialConductor = 9,
    UnlockLive = 10,
};

constexpr auto ConfigEnumNames(ResearchItemType) {
    using E = EnumName<ResearchItemType>;
    // The text and the enumerator of a pair are typed separately. A pair that crosses two effects
    // would still compile, and that text would then stand for the wrong effect.
    return std::array{E{"TheProbabilityOfAnItemFlashing", ResearchItemType::TheProbabilityOfAnItemFlashing},
                      E{"ThePriceOfAllTheItems", ResearchItemType::ThePriceOfAllTheItems},
                      E{"TheProductionSpeedOfAllItems", ResearchItemType::TheProductionSpeedOfAllItems},
                      E{"ProductionLinePrice", ResearchItemType::ProductionLinePrice},
                      E{"ProductionLineSpeed", ResearchItemType::ProductionLineSpeed},
                      E{"AddTicketValue", ResearchItemType::AddTicketValue},
                      E{"AudiencesListensMoreTimes", ResearchItemType::AudiencesListensMoreTimes},
                      E{"AddAudiencesSpeed", ResearchItemType::AddAudiencesSpeed},
                      E{"IncreasedValueForRareProduct", ResearchItemType::IncreasedValueForRareProduct},
                      E{"SpecialConductor", ResearchItemType::SpecialConductor},
                      E{"UnlockLive", ResearchItemType::UnlockLive}};
}

// Shares two names with `ResearchItemType` but not all their numbers:
// `TheProductionSpeedOfAllItems` is 0 here and 2 there, while `ThePriceOfAllTheItems` is 1 in
// both. Casting the speed bonus across would give `TheProbabilityOfAnItemFlashing`, so convert by
// enumerator and not by number.
enum class AchievementItemType : std::int32_t {
    TheProductionSpeedOfAllItems = 0,
    ThePriceOfAllTheItems = 1,
    CustomerIncrease = 2,
};

constexpr auto ConfigEnumNames(AchievementItemType) {
    using E = EnumName<AchievementItemType>;
    return std::array{E{"TheProductionSpeedOfAllItems", AchievementItemType::TheProductionSpeedOfAllItems},
                      E{"ThePriceOfAllTheItems", AchievementItemType::ThePriceOfAllTheItems},
                      E{"CustomerIncrease", AchievementItemType::CustomerIncrease}};
}

struct DocResearch : ConfigRecordBase<DocResearch> {
    std::int32_t Id = 0;
    // Two fields and not a list, so an entry has room for exactly two pages. A third would need a
    // new member, a visit line and another `ResearchPageType` value.
    std::int32_t Page1Id = 0;
    std::int32_t Page2Id = 0;

    static constexpr std::string_view TypeName = "DocResearch";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocResearch::Id);
        visit("Page1Id", &DocResearch::Page1Id);
        visit("Page2Id", &DocResearch::Page2Id);
    }
};

/// A research page: the items with every id from `ItemStartId` to `ItemEndId`, both included.
struct DocResearchPage : ConfigRecordBase<DocResearchPage> {
    std::int32_t Id = 0;
    ResearchPageType Type = ResearchPageType::One;
    // With ItemStartId 101 and ItemEndId 105 the page has 105 - 101 + 1 = 5 items, so a loop over
    // it runs while the id is `<=` the end. Equal ids give a page of one item.
    std::int32_t ItemStartId = 0;
    std::int32_t ItemEndId = 0;

    static constexpr std::string_view TypeName = "DocResearchPage";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocResearchPage::Id);
        visit("Type", &DocResearchPage::Type);
        visit("ItemStartId", &DocResearchPage::ItemStartId);
        visit("ItemEndId", &DocResearchPage::ItemEndId);
    }
};

struct DocResearchItem : ConfigRecordBase<DocResearchItem> {
    std::int32_t Id = 0;
    ConfigString Title;
    ConfigString Desc;
    // The enum has no "none", so the default is simply its value 0: an item whose type was never
    // filled looks like a valid one.
    ResearchItemType Type = ResearchItemType::TheProbabilityOfAnItemFlashing;
    CurrencyType CostType = CurrencyType::None;
    // A double reaches amounts far beyond 32 bits, but whole numbers are exact only up to 2^53,
    // about 9.007e15. `CostGem` is a separate integer amount, and nothing in the record picks
    // between the two.
    double Cost = 0;
    std::int32_t CostGem = 0;
    std::int32_t Condition = 0;
    // One number serves every `Type`, so it has a meaning only when read together with that field.
    float AddValue = 0;
    ConfigString IconPath;

    static constexpr std::string_view TypeName = "DocResearchItem";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocResearchItem::Id);
        visit("Title", &DocResearchItem::Title);
        visit("Desc", &DocResearchItem::Desc);
        visit("Type", &DocResearchItem::Type);
        visit("CostType", &DocResearchItem::CostType);
        visit("Cost", &DocResearchItem::Cost);
        visit("CostGem", &DocResearchItem::CostGem);
        visit("Condition", &DocResearchItem::Condition);
        visit("AddValue", &DocResearchItem::AddValue);
        visit("IconPath", &DocResearchItem::IconPath);
    }
};

struct DocResearchConfig : ConfigRecordBase<DocResearchConfig> {
    // Holds the id of a feature row and not the switch itself, so whether the feature is active
    // has to be looked up through that id.
    std::int32_t ResearchFeatureId = 0;
    std::int32_t ResearchAddOptionFeatureId = 0;

    static constexpr std::string_view TypeName = "DocResearchConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("ResearchFeatureId", &DocResearchConfig::ResearchFeatureId);
        visit("ResearchAddOptionFeatureId", &DocResearchConfig::ResearchAddOptionFeatureId);
    }
};

struct DocAchievement : ConfigRecordBase<DocAchievement> {
    std::int32_t Id = 0;
    // The links decide which achievement comes next, not the size of the ids: 7 may be followed by
    // 3. A change to one link has to be matched in the neighbouring row.
    std::int32_t PreId = 0;
    std::int32_t NextId = 0;
    AchievementItemType Type = AchievementItemType::TheProductionSpeedOfAllItems;
    ConfigString Title;
    ConfigString Desc;
    std::int32_t AchievementPoint = 0;
    std::int32_t AchievementPointUnit = 0;
    std::int32_t Condition = 0;
    float RewardValue = 0;

    static constexpr std::string_view TypeName = "DocAchievement";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocAchievement::Id);
        visit("PreId", &DocAchievement::PreId);
        visit("NextId", &DocAchievement::NextId);
        visit("Type", &DocAchievement::Type);
        visit("Title", &DocAchievement::Title);
        visit("Desc", &DocAchievement::Desc);
        visit("AchievementPoint", &DocAchievement::AchievementPoint);
        visit("AchievementPointUnit", &DocAchievement::AchievementPointUnit);
        visit("Condition", &DocAchievement::Condition);
        visit("RewardValue", &DocAchievement::RewardValue);
    }
};

struct DocAchievementConfig : ConfigRecordBase<DocAchievementConfig> {
    std::int32_t AchievementFeatureId = 0;

    static constexpr std::string_view TypeName = "DocAchievementConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("AchievementFeatureId", &DocAchievementConfig::AchievementFeatureId);
    }
};

// Neither the struct nor its `TypeName` has the `Doc` prefix that the other records here carry, so
// a search or a rule that counts on the prefix misses this one.
struct OfflineRevenueConfig : ConfigRecordBase<OfflineRevenueConfig> {
    std::int32_t OfflineRevenueCalDuration = 0;
    std::int32_t OfflineRevenueMaxDuration = 0;
    // Both multipliers are whole numbers, so a factor such as 1.5 cannot be stored. The default is
    // 0 and not 1: multiplying by an unfilled factor gives 0.
    std::int32_t OfflineRevenueMul = 0;
    std::int32_t OfflineRevenueAdMul = 0;

    static constexpr std::string_view TypeName = "OfflineRevenueConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("OfflineRevenueCalDuration", &OfflineRevenueConfig::OfflineRevenueCalDuration);
        visit("OfflineRevenueMaxDuration", &OfflineRevenueConfig::OfflineRevenueMaxDuration);
        visit("OfflineRevenueMul", &OfflineRevenueConfig::OfflineRevenueMul);
        visit("OfflineRevenueAdMul", &OfflineRevenueConfig::OfflineRevenueAdMul);
    }
};

struct DocRateConfig : ConfigRecordBase<DocRateConfig> {
    std::int32_t RateFeatureId = 0;

    static constexpr std::string_view TypeName = "DocRateConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("RateFeatureId", &DocRateConfig::RateFeatureId);
    }
};

struct DocBackpack : ConfigRecordBase<DocBackpack> {
    std::int32_t Id = 0;
    ERewardType Type = ERewardType::None;
    // Kept apart from `Type` because the two enums are numbered differently: casting
    // `ERewardType::MusicalCoin`, which is 6, to `CurrencyType` gives no enumerator.
    CurrencyType ValueType = CurrencyType::None;
    std::int32_t RewardValue = 0;
    // Starts as false, so an item counts as usable only when its row says so.
    bool CanUse = false;

    static constexpr std::string_view TypeName = "DocBackpack";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocBackpack::Id);
        visit("Type", &DocBackpack::Type);
        visit("ValueType", &DocBackpack::ValueType);
        visit("RewardValue", &DocBackpack::RewardValue);
        visit("CanUse", &DocBackpack::CanUse);
    }
};

struct DocBackpackConfig : ConfigRecordBase<DocBackpackConfig> {
    std::int32_t BackpackFeatureId = 0;

    static constexpr std::string_view TypeName = "DocBackpackConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("BackpackFeatureId", &DocBackpackConfig::BackpackFeatureId);
    }
};

struct DocRandomGift : ConfigRecordBase<DocRandomGift> {
    std::int32_t Id = 0;
    std::int32_t Price = 0;
    std::int32_t MaxTimes = 0;
    // A whole record held by value, which is why its full definition must be included above. The
    // visitor gets it as one field and reaches the members inside through `DocRewardSet::Fields`.
    // Its reward list must have an entry before `GetFirstReward` is called.
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocRandomGift";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocRandomGift::Id);
        visit("Price", &DocRandomGift::Price);
        visit("MaxTimes", &DocRandomGift::MaxTimes);
        visit("RewardSet", &DocRandomGift::RewardSet);
    }
};

using TbResearch = KeyedTable<"TbResearch", DocResearch, &DocResearch::Id>;
using TbResearchPage = KeyedTable<"TbResearchPage", DocResearchPage, &DocResearchPage::Id>;
using TbResearchItem = KeyedTable<"TbResearchItem", DocResearchItem, &DocResearchItem::Id>;
using TbResearchConfig = SingleRowTable<"TbResearchConfig", DocResearchConfig>;
/// A world's achievements are the chain from its `AchievementId`.
using TbAchievement = ChainedTable<"TbAchievement", DocAchievement>;
using TbAchievementConfig = SingleRowTable<"TbAchievementConfig", DocAchievementConfig>;
using TbOfflineRevenueConfig = SingleRowTable<"TbOfflineRevenueConfig", OfflineRevenueConfig>;
using TbRateConfig = SingleRowTable<"TbRateConfig", DocRateConfig>;
using TbBackpack = KeyedTable<"TbBackpack", DocBackpack, &DocBackpack::Id>;
using TbBackpackConfig = SingleRowTable<"TbBackpackConfig", DocBackpackConfig>;
using TbRandomGift = KeyedTable<"TbRandomGift", DocRandomGift, &DocRandomGift::Id>;

} // namespace config
