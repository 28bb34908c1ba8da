/*
 * Describes the rows of the timed-offer tables as plain data, with the field lists that let
 * generic code fill and write them. Each record gives a TypeName and a Fields function; FromJson
 * and ToJson go through those fields by name, descending into nested records and lists, and the
 * byte reader is driven by the same lists. The aliases at the end bind row types to table names
 * and to a shape: keyed by Id, chained, or a single row. DocTurntable alone adds behaviour, the
 * weighted choice of a sector. A new field needs its member, its visit line and matching data
 * together.
 */
#pragma once

// The timed offers: the four flying objects, the rewards placed in a world's scene, the profit boost and
// the time warp sold for gems, the lucky turntable and the money piggy bank. `FlyingObjectSpawnDuration`
// is milliseconds; every other duration here is seconds.
//
// Flying objects are held by their type and look their row up with the type as the key, so valid data
// gives every row an `Id` equal to its `Type`.

#include "game/config/AdOfferConfig.h"
#include "game/config/ChainedTable.h"
#include "game/config/ConfigTable.h"
#include "game/config/SharedRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace config {

// The values start at 1, so a value-initialised `Type{}` holds 0, which is none of the four. The
// numbers are part of the data format: a source may give a number in place of a name, so 2 reads
// as SpeedUp, and renumbering would change what such a source means.
enum class EFlyingObjectType : std::int32_t {
    FreeMoney = 1,
    SpeedUp = 2,
    AutomaticCollectionNote = 3,
    AutomaticCollection = 4,
};

// The unnamed parameter only selects the overload for this enumeration; its value is not read.
constexpr auto ConfigEnumNames(EFlyingObjectType) {
    using E = EnumName<EFlyingObjectType>;
    // The array's length is deduced from its entries, so a new enumerator needs just one more
    // entry. Without it, a source that uses the name fails with "not a value name", and ToJson
    // falls back to writing the number.
    return std::array{E{"FreeMoney", EFlyingObjectType::FreeMoney}, E{"SpeedUp", EFlyingObjectType::SpeedUp},
                      E{"AutomaticCollectionNote", EFlyingObjectType::AutomaticCollectionNote},
                      E{"AutomaticCollection", EFlyingObjectType::AutomaticCollection}};
}

// Unlike the flying object types, 0 is a named value here, so a value-initialised reward type is
// None.
enum class TurntableRewardType : std::int32_t {
    None = 0,
    Money = 1,
    Diamond = 2,
    Prop = 3,
    Redouble = 4,
};

constexpr auto ConfigEnumNames(TurntableRewardType) {
    using E = EnumName<TurntableRewardType>;
    // None is listed like the others, so a source may spell it out, and a dump writes "None"
    // rather than 0.
    return std::array{E{"None", TurntableRewardType::None}, E{"Money", TurntableRewardType::Money},
                      E{"Diamond", TurntableRewardType::Diamond}, E{"Prop", TurntableRewardType::Prop},
                      E{"Redouble", TurntableRewardType::Redouble}};
}

// The zeros below are only starting values: FromJson fails on a missing field, so no default
// stands in for data left out of a source.
struct DocFlyingObject : ConfigRecordBase<DocFlyingObject> {
    std::int32_t Id = 0;
    std::int32_t PreId = 0;
    std::int32_t NextId = 0;
    std::int32_t FeatureId = 0;
    // Duplicates `Id` as an enumeration; FromJson reads the two independently and does not compare
    // them, so the data has to keep them equal.
    EFlyingObjectType Type{};
    float RewardDuration = 0;
    float ExtendDuration = 0;
    float RewardValue = 0;
    ConfigString PrefabPath;
    ConfigString SpritePath;
    ConfigString UIDesc;
    ConfigString UIExtendDesc;
    std::int32_t UIInfoSwitcherIndex = 0;

    static constexpr std::string_view TypeName = "DocFlyingObject";
    // Hands the visitor each field's source name and a pointer to member, so the list can be
    // walked without a row. FromJson does that to count the 13 fields: a source object with 14
    // members is searched for the unknown one. With 13 members of which one is misspelled, the
    // lookup of the real name fails and the misspelling is reported first. The string must match
    // the data, not just the member.
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocFlyingObject::Id);
        visit("PreId", &DocFlyingObject::PreId);
        visit("NextId", &DocFlyingObject::NextId);
        visit("FeatureId", &DocFlyingObject::FeatureId);
        visit("Type", &DocFlyingObject::Type);
        visit("RewardDuration", &DocFlyingObject::RewardDuration);
        visit("ExtendDuration", &DocFlyingObject::ExtendDuration);
        visit("RewardValue", &DocFlyingObject::RewardValue);
        visit("PrefabPath", &DocFlyingObject::PrefabPath);
        visit("SpritePath", &DocFlyingObject::SpritePath);
        visit("UIDesc", &DocFlyingObject::UIDesc);
        visit("UIExtendDesc", &DocFlyingObject::UIExtendDesc);
        visit("UIInfoSwitcherIndex", &DocFlyingObject::UIInfoSwitcherIndex);
    }
};

// Settings common to all flying objects. It has no `Id` because its table holds one row, whose
// source is a single object and not an array.
struct DocFlyingObjectConfig : ConfigRecordBase<DocFlyingObjectConfig> {
    std::int32_t FlyingObjectFeatureId = 0;
    // 64 bits, as 32-bit milliseconds would run out after about 24.8 days (2,147,483,647 ms). The
    // unit differs from the durations in DocFlyingObject: 30 seconds is 30000 here and 30 there.
    std::int64_t FlyingObjectSpawnDuration = 0;
    float FlyingObjectSpeedMul = 0;
    std::int32_t FreeMoneyFirstTimeMul = 0;

    static constexpr std::string_view TypeName = "DocFlyingObjectConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("FlyingObjectFeatureId", &DocFlyingObjectConfig::FlyingObjectFeatureId);
        visit("FlyingObjectSpawnDuration", &DocFlyingObjectConfig::FlyingObjectSpawnDuration);
        visit("FlyingObjectSpeedMul", &DocFlyingObjectConfig::FlyingObjectSpeedMul);
        visit("FreeMoneyFirstTimeMul", &DocFlyingObjectConfig::FreeMoneyFirstTimeMul);
    }
};

// The one row type here whose table is a ChainedTable. DocFlyingObject has `PreId` and `NextId`
// too, but its table is looked up by key.
struct DocRewardInEnvironment : ConfigRecordBase<DocRewardInEnvironment> {
    std::int32_t Id = 0;
    std::int32_t PreId = 0;
    std::int32_t NextId = 0;
    CurrencyType Type{};
    // The type is written with its namespace because the member has the same name: an unqualified
    // `AdType` would change its meaning inside the class, which compilers may reject.
    config::AdType AdType{};
    std::int32_t Value = 0;
    std::int32_t RewardValue = 0;
    ConfigString Title;
    ConfigString Desc;
    ConfigString PrefabPath;
    ConfigString SpritePath;

    static constexpr std::string_view TypeName = "DocRewardInEnvironment";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocRewardInEnvironment::Id);
        visit("PreId", &DocRewardInEnvironment::PreId);
        visit("NextId", &DocRewardInEnvironment::NextId);
        visit("Type", &DocRewardInEnvironment::Type);
        visit("AdType", &DocRewardInEnvironment::AdType);
        visit("Value", &DocRewardInEnvironment::Value);
        visit("RewardValue", &DocRewardInEnvironment::RewardValue);
        visit("Title", &DocRewardInEnvironment::Title);
        visit("Desc", &DocRewardInEnvironment::Desc);
        visit("PrefabPath", &DocRewardInEnvironment::PrefabPath);
        visit("SpritePath", &DocRewardInEnvironment::SpritePath);
    }
};

// The settings shared by the scene rewards, kept apart from the rows so that the interval is not
// repeated in each of them.
struct DocRewardInEnvironmentConfig : ConfigRecordBase<DocRewardInEnvironmentConfig> {
    std::int32_t RewardInEnvironmentFeatureId = 0;
    std::int32_t RewardInEnvironmentInterval = 0;

    static constexpr std::string_view TypeName = "DocRewardInEnvironmentConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("RewardInEnvironmentFeatureId", &DocRewardInEnvironmentConfig::RewardInEnvironmentFeatureId);
        visit("RewardInEnvironmentInterval", &DocRewardInEnvironmentConfig::RewardInEnvironmentInterval);
    }
};

// Has the same three fields as DocTimeWrap but is a separate type with its own table. Ids need to
// be unique only within one table, so a boost and a time wrap may both have `Id` 1.
struct DocProfitBoost : ConfigRecordBase<DocProfitBoost> {
    std::int32_t Id = 0;
    std::int32_t Price = 0;
    // A nested record, written in the source as an object with its own complete set of fields. An
    // error inside it is reported with the whole path, such as RewardSet.RewardList[0].Count.
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocProfitBoost";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocProfitBoost::Id);
        visit("Price", &DocProfitBoost::Price);
        visit("RewardSet", &DocProfitBoost::RewardSet);
    }
};

struct DocTimeWrap : ConfigRecordBase<DocTimeWrap> {
    std::int32_t Id = 0;
    std::int32_t Price = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocTimeWrap";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocTimeWrap::Id);
        visit("Price", &DocTimeWrap::Price);
        visit("RewardSet", &DocTimeWrap::RewardSet);
    }
};

// FromJson checks each field by itself, so a relation between two of them, such as
// `RotationMinTime` not exceeding `RotationMaxTime`, is left to the data.
struct DocTurntableConfig : ConfigRecordBase<DocTurntableConfig> {
    std::int32_t LuckyTurntableId = 0;
    std::int32_t RedoubleTurntableId = 0;
    std::int32_t DailyMaxTimes = 0;
    std::int32_t DailyFreeTimes = 0;
    std::int32_t FeatureId = 0;
    float FlickerIntervalTime = 0;
    std::int32_t FlickerCount = 0;
    std::int32_t ExtraTurnCount = 0;
    float RotationMinTime = 0;
    float RotationMaxTime = 0;

    static constexpr std::string_view TypeName = "DocTurntableConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("LuckyTurntableId", &DocTurntableConfig::LuckyTurntableId);
        visit("RedoubleTurntableId", &DocTurntableConfig::RedoubleTurntableId);
        visit("DailyMaxTimes", &DocTurntableConfig::DailyMaxTimes);
        visit("DailyFreeTimes", &DocTurntableConfig::DailyFreeTimes);
        visit("FeatureId", &DocTurntableConfig::FeatureId);
        visit("FlickerIntervalTime", &DocTurntableConfig::FlickerIntervalTime);
        visit("FlickerCount", &DocTurntableConfig::FlickerCount);
        visit("ExtraTurnCount", &DocTurntableConfig::ExtraTurnCount);
        visit("RotationMinTime", &DocTurntableConfig::RotationMinTime);
        visit("RotationMaxTime", &DocTurntableConfig::RotationMaxTime);
    }
};

// What one sector gives. These records are nested in a wheel and have no table of their own:
// TbTurntableReward, despite its name, has DocTurntable rows. Reading a list does not check `Id`
// for repeats, as it does for the keys of a table.
struct DocTurntableReward : ConfigRecordBase<DocTurntableReward> {
    std::int32_t Id = 0;
    TurntableRewardType Type{};
    ConfigString SpritePath;
    // A float, so whole numbers are exact only up to 16,777,216. Dumps write the shortest text
    // that reads back as the same value, 0.1 and not 0.10000000149.
    float Count = 0;
    std::int32_t Param = 0;

    static constexpr std::string_view TypeName = "DocTurntableReward";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocTurntableReward::Id);
        visit("Type", &DocTurntableReward::Type);
        visit("SpritePath", &DocTurntableReward::SpritePath);
        visit("Count", &DocTurntableReward::Count);
        visit("Param", &DocTurntableReward::Param);
    }
};

struct DocTurntableRewardProbability : ConfigRecordBase<DocTurntableRewardProbability> {
    DocTurntableReward Reward;
    // A share of the wheel's total, not a percentage: weight 5 on a wheel that totals 8 gives 5
    // chances in 8. A weight of 0 or less is never drawn.
    std::int32_t Weight = 0;

    static constexpr std::string_view TypeName = "DocTurntableRewardProbability";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Reward", &DocTurntableRewardProbability::Reward);
        visit("Weight", &DocTurntableRewardProbability::Weight);
    }
};

/// One wheel: its sectors in order.
struct DocTurntable : ConfigRecordBase<DocTurntable> {
    std::int32_t Id = 0;
    // The order matters, as PickSector answers with a position in this list. With weights 5, 0, 3
    // the total is 8: a draw of 4 stops on position 0, while a draw of 5 is reduced to 0 by the
    // first sector, passes the second because 0 is not greater than 0, and stops on position 2.
    // Reordering keeps the odds but changes which draw gives which sector.
    ConfigList<DocTurntableRewardProbability> Rewards;

    static constexpr std::string_view TypeName = "DocTurntable";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocTurntable::Id);
        visit("Rewards", &DocTurntable::Rewards);
    }

    /// The sum of the sectors' weights: the draw for PickSector is taken from 0 to this − 1.
    [[nodiscard]] std::int64_t TotalWeight() const;

    /// The position of the sector that the draw `r` stops on; none when the wheel has no sector to stop
    /// on (no sectors, or weights that sum to 0).
    [[nodiscard]] std::optional<std::size_t> PickSector(std::int64_t r) const;
};

// Combines the offer's limits, values and texts in one row, since there is a single piggy bank and
// not a list of them.
struct DocPiggyBankConfig : ConfigRecordBase<DocPiggyBankConfig> {
    std::int32_t PiggyBankFeatureId = 0;
    std::int32_t PiggyBankMaxCount = 0;
    std::int32_t PiggyBankInterval = 0;
    std::int32_t Value = 0;
    std::int32_t RewardValue = 0;
    // FromJson keeps the characters in the arena of the table being read, and that arena is moved
    // into the table along with the rows.
    ConfigString Desc;
    ConfigString Path;
    ConfigString SpritePath;

    static constexpr std::string_view TypeName = "DocPiggyBankConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("PiggyBankFeatureId", &DocPiggyBankConfig::PiggyBankFeatureId);
        visit("PiggyBankMaxCount", &DocPiggyBankConfig::PiggyBankMaxCount);
        visit("PiggyBankInterval", &DocPiggyBankConfig::PiggyBankInterval);
        visit("Value", &DocPiggyBankConfig::Value);
        visit("RewardValue", &DocPiggyBankConfig::RewardValue);
        visit("Desc", &DocPiggyBankConfig::Desc);
        visit("Path", &DocPiggyBankConfig::Path);
        visit("SpritePath", &DocPiggyBankConfig::SpritePath);
    }
};

using TbFlyingObject = KeyedTable<"TbFlyingObject", DocFlyingObject, &DocFlyingObject::Id>;
using TbFlyingObjectConfig = SingleRowTable<"TbFlyingObjectConfig", DocFlyingObjectConfig>;
/// A world's scene rewards are the chain from its `FirstRewardEnvironmentId`.
using TbRewardInEnvironment = ChainedTable<"TbRewardInEnvironment", DocRewardInEnvironment>;
using TbRewardInEnvironmentConfig = SingleRowTable<"TbRewardInEnvironmentConfig", DocRewardInEnvironmentConfig>;
using TbProfitBoost = KeyedTable<"TbProfitBoost", DocProfitBoost, &DocProfitBoost::Id>;
using TbTimeWrap = KeyedTable<"TbTimeWrap", DocTimeWrap, &DocTimeWrap::Id>;
using TbTurntableConfig = SingleRowTable<"TbTurntableConfig", DocTurntableConfig>;
using TbTurntableReward = KeyedTable<"TbTurntableReward", DocTurntable, &DocTurntable::Id>;
using TbPiggyBankConfig = SingleRowTable<"TbPiggyBankConfig", DocPiggyBankConfig>;

} // namespace config
