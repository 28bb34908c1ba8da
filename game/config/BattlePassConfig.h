/*
 * Describes the battle pass data as plain records and binds each record to a table type. Every
 * record has a static Fields function that hands a visitor the name and member pointer of its
 * fields, so generic code can fill or inspect a row without knowing its type. The aliases at the
 * end choose how rows are reached: a single row for the settings, chains followed through NextId
 * for tiers and tasks, and lookup by Id for the rest. The records hold data only; limits, costs
 * and rewards are applied by the code that reads them.
 */
#pragma once

// The battle pass: its settings (with those of the auto-like machine), its tiers and tasks (chains from
// key 1), the task levels, and its store (currency packs, the point pack, the premium pass and the two
// items claimed by watching an ad; the single items use the row with key 1 of their table).

#include "game/config/ChainedTable.h"
#include "game/config/ConfigTable.h"
#include "game/config/SharedRecords.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace config {

// Values start at 1, so a value-initialised type (0) matches no enumerator. The underlying type is
// fixed, so any 32-bit number can be held here, and a switch over it must cope with numbers that
// have no name.
enum class BattlePassTaskType : std::int32_t {
    CatGrowth = 1,
    NumberOfMusicalCats = 2,
    ClickBigNote = 3,
    LikeCount = 4,
    GiftsReceived = 5,
    GainStars = 6,
};

// The unnamed parameter only selects this overload by enum type; its value is not used. The
// compiler does not tie this list to the enum, so a new enumerator needs its own entry here.
constexpr auto ConfigEnumNames(BattlePassTaskType) {
    using E = EnumName<BattlePassTaskType>;
    // The array's length is deduced from its entries, so adding one needs no count changed.
    return std::array{E{"CatGrowth", BattlePassTaskType::CatGrowth},
                      E{"NumberOfMusicalCats", BattlePassTaskType::NumberOfMusicalCats},
                      E{"ClickBigNote", BattlePassTaskType::ClickBigNote},
                      E{"LikeCount", BattlePassTaskType::LikeCount},
                      E{"GiftsReceived", BattlePassTaskType::GiftsReceived},
                      E{"GainStars", BattlePassTaskType::GainStars}};
}

// The record passes itself to its base, which gives the base the concrete type at compile time.
// When a record is copied to start a new one, this argument has to change along with the struct's
// name.
struct DocBattlePassConfig : ConfigRecordBase<DocBattlePassConfig> {
    std::int32_t FeatureId = 0;
    std::int32_t AutoMachineMaxLevel = 0;
    std::int32_t AutoMachineBaseUpgradeCost = 0;
    std::int32_t AutoMachineLevelAddCost = 0;
    float AutoLikeMachineBaseInterval = 0;
    float AutoLikeMachineLevelBaseReduce = 0;
    float AutoLikeMachineMinInterval = 0;
    std::int32_t AutoLikeMachinePerLikeCount = 0;

    static constexpr std::string_view TypeName = "DocBattlePassConfig";
    // Works on member pointers, so it needs no row; the visitor applies each pointer to whichever
    // row it handles. The visitor is called as an lvalue and never forwarded, so it can carry
    // state, such as a read position, from one field to the next. Calls follow declaration order,
    // and a new member belongs at the same place in both lists.
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("FeatureId", &DocBattlePassConfig::FeatureId);
        visit("AutoMachineMaxLevel", &DocBattlePassConfig::AutoMachineMaxLevel);
        visit("AutoMachineBaseUpgradeCost", &DocBattlePassConfig::AutoMachineBaseUpgradeCost);
        visit("AutoMachineLevelAddCost", &DocBattlePassConfig::AutoMachineLevelAddCost);
        // The member type changes from int32 to float here, so a visitor must accept several
        // pointer types, for instance as a generic lambda.
        visit("AutoLikeMachineBaseInterval", &DocBattlePassConfig::AutoLikeMachineBaseInterval);
        visit("AutoLikeMachineLevelBaseReduce", &DocBattlePassConfig::AutoLikeMachineLevelBaseReduce);
        visit("AutoLikeMachineMinInterval", &DocBattlePassConfig::AutoLikeMachineMinInterval);
        visit("AutoLikeMachinePerLikeCount", &DocBattlePassConfig::AutoLikeMachinePerLikeCount);
    }
};

struct DocBattlePass : ConfigRecordBase<DocBattlePass> {
    std::int32_t Id = 0;
    // Chain does not read this; it walks forward through NextId alone.
    std::int32_t PreId = 0;
    // If rows 1, 2 and 3 have NextId 2, 3 and 0, and no row has id 0, Chain(1) returns the three
    // in that order. If row 3 named 2 instead, the same three rows come back and a loop to id 2 is
    // logged.
    std::int32_t NextId = 0;
    std::int32_t Exp = 0;
    std::int32_t MaxLevel = 0;
    // A nested record held by value and visited as one field, so a visitor must handle a record
    // type as well as scalars.
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocBattlePass";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocBattlePass::Id);
        visit("PreId", &DocBattlePass::PreId);
        visit("NextId", &DocBattlePass::NextId);
        visit("Exp", &DocBattlePass::Exp);
        visit("MaxLevel", &DocBattlePass::MaxLevel);
        visit("RewardSet", &DocBattlePass::RewardSet);
    }
};

// ChainedTable uses the member names Id and NextId directly, so renaming either one here breaks
// the TbBattlePassTask alias.
struct DocBattlePassTask : ConfigRecordBase<DocBattlePassTask> {
    std::int32_t Id = 0;
    std::int32_t PreId = 0;
    std::int32_t NextId = 0;
    std::int32_t LevelStartId = 0;
    std::int32_t LevelEndId = 0;
    BattlePassTaskType Type{};
    // The texts are views into the table's arena. Copying a row copies the views and not the
    // characters, so a copy must not outlive the table.
    ConfigString Title;
    ConfigString Desc;
    ConfigString RewardIconPath;
    std::int32_t MaxLevel = 0;

    static constexpr std::string_view TypeName = "DocBattlePassTask";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocBattlePassTask::Id);
        visit("PreId", &DocBattlePassTask::PreId);
        visit("NextId", &DocBattlePassTask::NextId);
        visit("LevelStartId", &DocBattlePassTask::LevelStartId);
        visit("LevelEndId", &DocBattlePassTask::LevelEndId);
        visit("Type", &DocBattlePassTask::Type);
        visit("Title", &DocBattlePassTask::Title);
        visit("Desc", &DocBattlePassTask::Desc);
        visit("RewardIconPath", &DocBattlePassTask::RewardIconPath);
        visit("MaxLevel", &DocBattlePassTask::MaxLevel);
    }
};

struct DocBattlePassTaskLevel : ConfigRecordBase<DocBattlePassTaskLevel> {
    // The alias below passes this member as the table's key. Level is ordinary data and plays no
    // part in the lookup.
    std::int32_t Id = 0;
    std::int32_t Level = 0;
    std::int32_t Exp = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocBattlePassTaskLevel";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocBattlePassTaskLevel::Id);
        visit("Level", &DocBattlePassTaskLevel::Level);
        visit("Exp", &DocBattlePassTaskLevel::Exp);
        visit("RewardSet", &DocBattlePassTaskLevel::RewardSet);
    }
};

struct DocBattlePassCurrency : ConfigRecordBase<DocBattlePassCurrency> {
    std::int32_t Id = 0;
    std::int32_t OfferDataId = 0;
    std::int32_t MaxTimes = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocBattlePassCurrency";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocBattlePassCurrency::Id);
        visit("OfferDataId", &DocBattlePassCurrency::OfferDataId);
        visit("MaxTimes", &DocBattlePassCurrency::MaxTimes);
        visit("RewardSet", &DocBattlePassCurrency::RewardSet);
    }
};

// Has the same members as DocBattlePassCurrency but stays a separate type, because Fields yields
// pointers to this struct's own members and the rows belong to another table.
struct DocBPPointPurchase : ConfigRecordBase<DocBPPointPurchase> {
    std::int32_t Id = 0;
    std::int32_t OfferDataId = 0;
    std::int32_t MaxTimes = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocBPPointPurchase";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocBPPointPurchase::Id);
        visit("OfferDataId", &DocBPPointPurchase::OfferDataId);
        visit("MaxTimes", &DocBPPointPurchase::MaxTimes);
        visit("RewardSet", &DocBPPointPurchase::RewardSet);
    }
};

// Carries no MaxTimes, unlike the two records before it, so a limit on repeats cannot be taken
// from this row.
struct DocBattlePassPurchase : ConfigRecordBase<DocBattlePassPurchase> {
    std::int32_t Id = 0;
    std::int32_t OfferDataId = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocBattlePassPurchase";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocBattlePassPurchase::Id);
        visit("OfferDataId", &DocBattlePassPurchase::OfferDataId);
        visit("RewardSet", &DocBattlePassPurchase::RewardSet);
    }
};

// Carries no OfferDataId, so a row here names no offer, only a count and a reward.
struct DocBattlePassPointAd : ConfigRecordBase<DocBattlePassPointAd> {
    std::int32_t Id = 0;
    std::int32_t MaxTimes = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocBattlePassPointAd";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocBattlePassPointAd::Id);
        visit("MaxTimes", &DocBattlePassPointAd::MaxTimes);
        visit("RewardSet", &DocBattlePassPointAd::RewardSet);
    }
};

struct DocBattlePassMusicalCoinAd : ConfigRecordBase<DocBattlePassMusicalCoinAd> {
    std::int32_t Id = 0;
    std::int32_t MaxTimes = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocBattlePassMusicalCoinAd";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        // These pointers must name this struct. One left over from DocBattlePassPointAd could not
        // be applied to a row of this type.
        visit("Id", &DocBattlePassMusicalCoinAd::Id);
        visit("MaxTimes", &DocBattlePassMusicalCoinAd::MaxTimes);
        visit("RewardSet", &DocBattlePassMusicalCoinAd::RewardSet);
    }
};

using TbBattlePassConfig = SingleRowTable<"TbBattlePassConfig", DocBattlePassConfig>;
/// The tiers are the chain from key 1.
using TbBattlePass = ChainedTable<"TbBattlePass", DocBattlePass>;
/// The tasks are the chain from key 1.
using TbBattlePassTask = ChainedTable<"TbBattlePassTask", DocBattlePassTask>;
using TbBattlePassTaskLevel = KeyedTable<"TbBattlePassTaskLevel", DocBattlePassTaskLevel, &DocBattlePassTaskLevel::Id>;
using TbBattlePassCurrency = KeyedTable<"TbBattlePassCurrency", DocBattlePassCurrency, &DocBattlePassCurrency::Id>;
using TbBPPointPurchase = KeyedTable<"TbBPPointPurchase", DocBPPointPurchase, &DocBPPointPurchase::Id>;
using TbBattlePassPurchase = KeyedTable<"TbBattlePassPurchase", DocBattlePassPurchase, &DocBattlePassPurchase::Id>;
using TbBattlePassPointAd = KeyedTable<"TbBattlePassPointAd", DocBattlePassPointAd, &DocBattlePassPointAd::Id>;
using TbBattlePassMusicalCoinAd =
    KeyedTable<"TbBattlePassMusicalCoinAd", DocBattlePassMusicalCoinAd, &DocBattlePassMusicalCoinAd::Id>;

} // namespace config
