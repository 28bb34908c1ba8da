/*
 * Declares plain records and, at the end, binds each one to a table type. A record describes
 * itself through `TypeName` and a static `Fields`, which hands a visitor the text name and member
 * pointer of each stored field, so code that walks records need not know their members. Producers
 * are linked into chains, the shared settings are one row without a key, and the curves are looked
 * up by `Id` or by star count. Links to other tables are bare integer ids; nothing here resolves
 * or checks them.
 */
#pragma once

// The producers (the working stations of a line), the settings shared by all producers, and their curves:
// production pace by level, level-ups per star by star count, and the badge of each reset.

#include "game/config/ChainedTable.h"
#include "game/config/ConfigTable.h"

#include <cstdint>
#include <string_view>

namespace config {

// The lists and the map are held by value, while the id fields lead to other rows and have to be
// looked up. Every number starts at 0, so a field that is never filled reads as 0 and not as
// garbage.
struct DocProducer : ConfigRecordBase<DocProducer> {
    std::int32_t Id = 0;
    // `PreId` and `NextId` tie neighbours together: when 12 follows 11, row 11 has NextId 12 and
    // row 12 has PreId 11. Inserting a producer between them therefore touches three rows: the new
    // one and both neighbours.
    std::int32_t PreId = 0;
    std::int32_t NextId = 0;
    std::int32_t WorldId = 0;
    std::int32_t ProductionLineId = 0;
    std::int32_t Floor = 0;
    std::int32_t MaxLevel = 0;
    std::int32_t MaxReset = 0;
    ConfigList<std::int32_t> ItemIdList;
    ConfigList<std::int32_t> RareItemIdList;
    ConfigList<std::int32_t> ResetStarList;
    ConfigList<ConfigString> SkinList;
    std::int32_t AvailableId = 0;
    ConfigString PrefabPath;
    ConfigString SkeletonDataPath;
    ConfigString Title;
    ConfigString Desc;
    // A map and not a list, so its integer keys may have gaps and a lookup has to allow for a
    // missing key.
    ConfigMap<std::int32_t, std::int32_t> StarPeopleCount;
    ConfigList<std::int32_t> PeopleIdList;
    ConfigString ProductionAnimName;
    std::int32_t ProductionActionCount = 0;
    ConfigString MusicPrefabPath;
    ConfigList<ConfigString> MusicClipList;

    // Plain text with no link to the struct's name: renaming the struct does not change it.
    static constexpr std::string_view TypeName = "DocProducer";
    // Static, because it deals in member pointers and needs no record: the visitor applies each
    // pointer to whatever row it holds. The text and the pointer are separate arguments, and the
    // compiler does not check that they agree. A new member needs its own visit line, or code that
    // walks `Fields` passes over it.
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocProducer::Id);
        visit("PreId", &DocProducer::PreId);
        visit("NextId", &DocProducer::NextId);
        visit("WorldId", &DocProducer::WorldId);
        visit("ProductionLineId", &DocProducer::ProductionLineId);
        visit("Floor", &DocProducer::Floor);
        visit("MaxLevel", &DocProducer::MaxLevel);
        visit("MaxReset", &DocProducer::MaxReset);
        visit("ItemIdList", &DocProducer::ItemIdList);
        visit("RareItemIdList", &DocProducer::RareItemIdList);
        visit("ResetStarList", &DocProducer::ResetStarList);
        visit("SkinList", &DocProducer::SkinList);
        visit("AvailableId", &DocProducer::AvailableId);
        visit("PrefabPath", &DocProducer::PrefabPath);
        visit("SkeletonDataPath", &DocProducer::SkeletonDataPath);
        visit("Title", &DocProducer::Title);
        visit("Desc", &DocProducer::Desc);
        visit("StarPeopleCount", &DocProducer::StarPeopleCount);
        visit("PeopleIdList", &DocProducer::PeopleIdList);
        visit("ProductionAnimName", &DocProducer::ProductionAnimName);
        visit("ProductionActionCount", &DocProducer::ProductionActionCount);
        visit("MusicPrefabPath", &DocProducer::MusicPrefabPath);
        visit("MusicClipList", &DocProducer::MusicClipList);
    }
};

// There is no `Id` because the table holds a single row, so no key is needed to reach it.
struct DocProducerConfig : ConfigRecordBase<DocProducerConfig> {
    // One value for all producers, whereas `DocProducerStar::StarInterval` has one per star count.
    // The two are separate fields, and neither is filled from the other here.
    std::int32_t ProducerStarInterval = 0;
    std::int32_t ProducerRareItemFeatureId = 0;
    std::int32_t ProducerItemStackMaxLayerCountBase = 0;
    std::int32_t ProducerItemStackALayerMaxCountBase = 0;
    ConfigList<float> ProducerChooseItemPriceIncreaseList;
    float RareItemRandom = 0;
    float ReplaceItemAddValue = 0;
    float WaitReplaceTime = 0;
    float SpeedUpMulValue = 0;
    float ProductionSpeedUpDuration = 0;
    float ProgressMulValue = 0;
    std::int32_t QueueCount = 0;
    // Durations in this record come in three types: `float`, `int64_t` and, on the last field,
    // `int32_t`. Copying this one into an `int32_t` would lose values above 2,147,483,647, and the
    // type does not tell the unit.
    std::int64_t CoolDownDuration = 0;
    std::int32_t ItemSortLayer = 0;
    std::int32_t ResetGemCount = 0;
    std::int32_t StarGemReward = 0;
    float ItemSpeed = 0;
    float RareItemSpeedMul = 0;
    std::int64_t FiveUpgradeAdTimerDuration = 0;
    std::int64_t CatAdTimerDuration = 0;
    // A whole number, unlike the float `RareItemSpeedMul`: a factor of 2 or 3 fits, 2.5 does not.
    std::int32_t RareItemPriceMul = 0;
    std::int32_t CanAdUpgradeLevel = 0;
    std::int32_t PopUpCatAdPerLevel = 0;
    std::int32_t CatAdFeatureId = 0;
    // This list and `ProduceExtraItemLevel` are separate, and the record does not force equal
    // lengths. Code that pairs their entries by index has to check both sizes.
    ConfigList<std::int32_t> ProduceExtraItemId;
    ConfigList<std::int32_t> ProduceExtraItemLevel;
    std::int32_t ExtraRareItemSpawnDuration = 0;

    static constexpr std::string_view TypeName = "DocProducerConfig";
    // The visitor receives pointers to `int32_t`, `int64_t`, `float` and list members, so its call
    // operator must accept each of these types. It is called as the same object throughout, so a
    // visitor with state keeps that state from the first field to the last.
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("ProducerStarInterval", &DocProducerConfig::ProducerStarInterval);
        visit("ProducerRareItemFeatureId", &DocProducerConfig::ProducerRareItemFeatureId);
        visit("ProducerItemStackMaxLayerCountBase", &DocProducerConfig::ProducerItemStackMaxLayerCountBase);
        visit("ProducerItemStackALayerMaxCountBase", &DocProducerConfig::ProducerItemStackALayerMaxCountBase);
        visit("ProducerChooseItemPriceIncreaseList", &DocProducerConfig::ProducerChooseItemPriceIncreaseList);
        visit("RareItemRandom", &DocProducerConfig::RareItemRandom);
        visit("ReplaceItemAddValue", &DocProducerConfig::ReplaceItemAddValue);
        visit("WaitReplaceTime", &DocProducerConfig::WaitReplaceTime);
        visit("SpeedUpMulValue", &DocProducerConfig::SpeedUpMulValue);
        visit("ProductionSpeedUpDuration", &DocProducerConfig::ProductionSpeedUpDuration);
        visit("ProgressMulValue", &DocProducerConfig::ProgressMulValue);
        visit("QueueCount", &DocProducerConfig::QueueCount);
        visit("CoolDownDuration", &DocProducerConfig::CoolDownDuration);
        visit("ItemSortLayer", &DocProducerConfig::ItemSortLayer);
        visit("ResetGemCount", &DocProducerConfig::ResetGemCount);
        visit("StarGemReward", &DocProducerConfig::StarGemReward);
        visit("ItemSpeed", &DocProducerConfig::ItemSpeed);
        visit("RareItemSpeedMul", &DocProducerConfig::RareItemSpeedMul);
        visit("FiveUpgradeAdTimerDuration", &DocProducerConfig::FiveUpgradeAdTimerDuration);
        visit("CatAdTimerDuration", &DocProducerConfig::CatAdTimerDuration);
        visit("RareItemPriceMul", &DocProducerConfig::RareItemPriceMul);
        visit("CanAdUpgradeLevel", &DocProducerConfig::CanAdUpgradeLevel);
        visit("PopUpCatAdPerLevel", &DocProducerConfig::PopUpCatAdPerLevel);
        visit("CatAdFeatureId", &DocProducerConfig::CatAdFeatureId);
        visit("ProduceExtraItemId", &DocProducerConfig::ProduceExtraItemId);
        visit("ProduceExtraItemLevel", &DocProducerConfig::ProduceExtraItemLevel);
        visit("ExtraRareItemSpawnDuration", &DocProducerConfig::ExtraRareItemSpawnDuration);
    }
};

// One point of the pace curve, stored and not computed: a level gets its speed from the row filed
// under it, and there is no formula here to fall back on.
struct DocProducerSpeed : ConfigRecordBase<DocProducerSpeed> {
    std::int32_t Id = 0;
    float Speed = 0;

    static constexpr std::string_view TypeName = "DocProducerSpeed";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocProducerSpeed::Id);
        visit("Speed", &DocProducerSpeed::Speed);
    }
};

// The key is `Star`, and there is no `Id`. A row with Star 2 and StarInterval 25 is found under 2
// and gives 25 level-ups for a star at that count.
struct DocProducerStar : ConfigRecordBase<DocProducerStar> {
    std::int32_t Star = 0;
    std::int32_t StarInterval = 0;

    static constexpr std::string_view TypeName = "DocProducerStar";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Star", &DocProducerStar::Star);
        visit("StarInterval", &DocProducerStar::StarInterval);
    }
};

struct DocProducerReset : ConfigRecordBase<DocProducerReset> {
    std::int32_t Id = 0;
    std::int32_t ResetCost = 0;
    // Two maps of icon paths stand beside two single paths. All four are visited as fields of
    // their own, and no step here fills one from another, so an empty single path stays empty even
    // when the map has entries.
    ConfigMap<std::int32_t, ConfigString> ResetIconPathMap;
    ConfigMap<std::int32_t, ConfigString> NextResetIconPathMap;
    ConfigString ResetIconPath;
    ConfigString NextResetIconPath;

    static constexpr std::string_view TypeName = "DocProducerReset";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocProducerReset::Id);
        visit("ResetCost", &DocProducerReset::ResetCost);
        visit("ResetIconPathMap", &DocProducerReset::ResetIconPathMap);
        visit("NextResetIconPathMap", &DocProducerReset::NextResetIconPathMap);
        visit("ResetIconPath", &DocProducerReset::ResetIconPath);
        visit("NextResetIconPath", &DocProducerReset::NextResetIconPath);
    }
};

/// A line's producers are the chain from the line's `FirstChildId`.
using TbProducer = ChainedTable<"TbProducer", DocProducer>;
using TbProducerConfig = SingleRowTable<"TbProducerConfig", DocProducerConfig>;
using TbProducerSpeed = KeyedTable<"TbProducerSpeed", DocProducerSpeed, &DocProducerSpeed::Id>;
/// The one table keyed by a field other than `Id`: a star count.
using TbProducerStar = KeyedTable<"TbProducerStar", DocProducerStar, &DocProducerStar::Star>;
using TbProducerReset = KeyedTable<"TbProducerReset", DocProducerReset, &DocProducerReset::Id>;

} // namespace config
