/*
 * Describes the rows of the world tables and lists their fields for the generic readers and
 * writers. DocWorld is the hub: its id fields lead into other tables, so loading a world's content
 * starts from its row. DocWorldConfig holds one set of values for all worlds, and
 * DocWorldProgressReward is a keyed list of rewards. The "WorldConfig." prefix exists only in the
 * type and table name strings; in C++ everything is directly in `config`.
 */
#pragma once

// The worlds: one row per world (which also names the first row of each of the world's chains in the
// other tables), the settings shared by all worlds, and the rewards of a world's progress counter (loaded,
// never used). The three tables live in the sub-namespace "WorldConfig" of the data.

#include "game/config/ConfigTable.h"
#include "game/config/SharedRecords.h"

#include <cstdint>
#include <string_view>

namespace config {

// Worlds are looked up by `Id`, while `PreId` and `NextId` are ordinary fields to the keyed table.
// The other ids are plain integers, and FromJson does not check that the rows they name exist.
struct DocWorld : ConfigRecordBase<DocWorld> {
    std::int32_t Id = 0;
    std::int32_t PreId = 0;
    std::int32_t NextId = 0;
    std::int32_t UnlockCost = 0;
    std::int32_t UnlockCostUnit = 0;
    ConfigString PrefabPath;
    std::int32_t ProductionLineId = 0;
    std::int32_t ConductorId = 0;
    std::int32_t SitId = 0;
    std::int32_t ResearchId = 0;
    std::int32_t LiveLikeId = 0;
    std::int32_t LiveGiftId = 0;
    std::int32_t AchievementId = 0;
    // The start of this world's chain in TbRewardInEnvironment, so changing the `Id` of that
    // chain's first row means changing this value too.
    std::int32_t FirstRewardEnvironmentId = 0;
    std::int32_t FirstSelectId = 0;
    std::int32_t FirstSpecialAdId = 0;
    std::int32_t NextProgress = 0;
    // An empty array is valid, but the field itself must still be present in the source.
    ConfigList<std::int32_t> ProgressRewardIdList;
    // Each entry is an array of exactly three numbers. An error in the x of the second entry is
    // reported at RandomPosition[1][0].
    ConfigList<Vector3> RandomPosition;
    ConfigString ESIcon;
    ConfigString UIBigImage;
    ConfigString UITitle;
    ConfigString UIDesc;
    std::int32_t UnlockUIIndex = 0;

    static constexpr std::string_view TypeName = "WorldConfig.DocWorld";
    // All 24 fields are required in each world's object, including those a world has no use for.
    // ToJson writes the members by going through this same list.
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocWorld::Id);
        visit("PreId", &DocWorld::PreId);
        visit("NextId", &DocWorld::NextId);
        visit("UnlockCost", &DocWorld::UnlockCost);
        visit("UnlockCostUnit", &DocWorld::UnlockCostUnit);
        visit("PrefabPath", &DocWorld::PrefabPath);
        visit("ProductionLineId", &DocWorld::ProductionLineId);
        visit("ConductorId", &DocWorld::ConductorId);
        visit("SitId", &DocWorld::SitId);
        visit("ResearchId", &DocWorld::ResearchId);
        visit("LiveLikeId", &DocWorld::LiveLikeId);
        visit("LiveGiftId", &DocWorld::LiveGiftId);
        visit("AchievementId", &DocWorld::AchievementId);
        visit("FirstRewardEnvironmentId", &DocWorld::FirstRewardEnvironmentId);
        visit("FirstSelectId", &DocWorld::FirstSelectId);
        visit("FirstSpecialAdId", &DocWorld::FirstSpecialAdId);
        visit("NextProgress", &DocWorld::NextProgress);
        visit("ProgressRewardIdList", &DocWorld::ProgressRewardIdList);
        visit("RandomPosition", &DocWorld::RandomPosition);
        visit("ESIcon", &DocWorld::ESIcon);
        visit("UIBigImage", &DocWorld::UIBigImage);
        visit("UITitle", &DocWorld::UITitle);
        visit("UIDesc", &DocWorld::UIDesc);
        visit("UnlockUIIndex", &DocWorld::UnlockUIIndex);
    }
};

// Although the game makes no use of these rows, the table is still loaded, so its data must stay
// complete and its keys unique.
struct DocWorldProgressReward : ConfigRecordBase<DocWorldProgressReward> {
    std::int32_t Id = 0;
    std::int32_t Progress = 0;
    // One DocReward, not the DocRewardSet that the timed offers carry, so the source has the
    // reward's own fields directly in this object.
    DocReward Reward;

    static constexpr std::string_view TypeName = "WorldConfig.DocWorldProgressReward";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocWorldProgressReward::Id);
        visit("Progress", &DocWorldProgressReward::Progress);
        visit("Reward", &DocWorldProgressReward::Reward);
    }
};

// A single row without an `Id`; its source is one object. The multipliers are whole numbers, so
// FromJson refuses a value such as 1.5 for them with "expected an integer".
struct DocWorldConfig : ConfigRecordBase<DocWorldConfig> {
    std::int32_t WorldBaseMul = 0;
    std::int32_t WorldIdMul = 0;
    std::int32_t WorldResetMul = 0;
    std::int32_t WorldResetBaseMul = 0;
    std::int32_t WorldResetIdMul = 0;
    std::int32_t WorldResetTimesMul = 0;
    std::int32_t WorldProgressFeatureId = 0;
    std::int32_t SecondWorldUnlockFeatureId = 0;
    std::int32_t ThirdWorldUnlockFeatureId = 0;
    std::int32_t ProducerPeopleCount = 0;
    // The only fractional number among the plain fields of this row; an integer in the source is
    // accepted as well.
    float CustomerCountPercentage = 0;
    std::int32_t PedestrianMaxCount = 0;
    // Written in the source as [x, y, z]; an array of any other length is refused.
    Vector3 PedestrianPositionOffset;
    std::int32_t IllustratedGemReward = 0;
    std::int32_t MaxRareItem = 0;
    std::int32_t GetStarsFeatureId = 0;
    std::int32_t GetStarsRewardCount = 0;
    std::int64_t AudienceInterval = 0;
    // The spelling is part of the data format, since the same text is the member's name in the
    // source. A source with "GetStarsReappearDuration" instead still has 19 members, but the
    // lookup of this name fails and the other spelling is reported as not a field. Renaming it
    // means changing the visit string and the sources together.
    std::int64_t GetStarsReapearDuration = 0;

    static constexpr std::string_view TypeName = "WorldConfig.DocWorldConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("WorldBaseMul", &DocWorldConfig::WorldBaseMul);
        visit("WorldIdMul", &DocWorldConfig::WorldIdMul);
        visit("WorldResetMul", &DocWorldConfig::WorldResetMul);
        visit("WorldResetBaseMul", &DocWorldConfig::WorldResetBaseMul);
        visit("WorldResetIdMul", &DocWorldConfig::WorldResetIdMul);
        visit("WorldResetTimesMul", &DocWorldConfig::WorldResetTimesMul);
        visit("WorldProgressFeatureId", &DocWorldConfig::WorldProgressFeatureId);
        visit("SecondWorldUnlockFeatureId", &DocWorldConfig::SecondWorldUnlockFeatureId);
        visit("ThirdWorldUnlockFeatureId", &DocWorldConfig::ThirdWorldUnlockFeatureId);
        visit("ProducerPeopleCount", &DocWorldConfig::ProducerPeopleCount);
        visit("CustomerCountPercentage", &DocWorldConfig::CustomerCountPercentage);
        visit("PedestrianMaxCount", &DocWorldConfig::PedestrianMaxCount);
        visit("PedestrianPositionOffset", &DocWorldConfig::PedestrianPositionOffset);
        visit("IllustratedGemReward", &DocWorldConfig::IllustratedGemReward);
        visit("MaxRareItem", &DocWorldConfig::MaxRareItem);
        visit("GetStarsFeatureId", &DocWorldConfig::GetStarsFeatureId);
        visit("GetStarsRewardCount", &DocWorldConfig::GetStarsRewardCount);
        visit("AudienceInterval", &DocWorldConfig::AudienceInterval);
        visit("GetStarsReapearDuration", &DocWorldConfig::GetStarsReapearDuration);
    }
};

using TbWorld = KeyedTable<"WorldConfig.TbWorld", DocWorld, &DocWorld::Id>;
using TbWorldProgressReward =
    KeyedTable<"WorldConfig.TbWorldProgressReward", DocWorldProgressReward, &DocWorldProgressReward::Id>;
using TbWorldConfig = SingleRowTable<"WorldConfig.TbWorldConfig", DocWorldConfig>;

} // namespace config
