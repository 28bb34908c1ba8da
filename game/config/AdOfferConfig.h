/*
 * Declares the enums, row records and table types of the ad offers. Each enum comes with an
 * overload of `ConfigEnumNames` that pairs the text of its enumerators with their values, and each
 * record passes its members by name and pointer to a visitor in `Fields`. A pointer to an enum
 * member carries the enum's type, which is enough to select the matching overload. The aliases at
 * the end decide how rows are reached: by `Id`, along a chain of linked rows, or as the one row of
 * a settings table.
 */
#pragma once

// The offers taken by watching a rewarded ad (or for free within a daily cap once rewarded ads are
// removed): the store's gem and musical-coin ad items, a world's special ads, the two side-bar ads, a
// world's side-bar selective features, and the side-bar information offers with their settings. Every
// duration of these rows is in seconds; the game turns it into milliseconds when it starts a timer.
//
// Side-bar ads and selective features are held by their type and look their row up with the type as the
// key, so valid data gives every such row an `Id` equal to its `Type`.

#include "game/config/ChainedTable.h"
#include "game/config/ConfigTable.h"
#include "game/config/SharedRecords.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace config {

// Numbering starts at 1, so a value-initialised `ESpecialAdType{}` is 0 and equals none of the
// enumerators. A row whose type was not filled in can therefore be told from a real one.
enum class ESpecialAdType : std::int32_t {
    SuperAdvertise = 1,
    EasyLike = 2,
    HotLive = 3,
    SeniorConductor = 4,
};

// The parameter has no name because its value is not used; its type alone selects the overload.
// Being in the enum's namespace, the function is also found by argument-dependent lookup from a
// template elsewhere.
constexpr auto ConfigEnumNames(ESpecialAdType) {
    using E = EnumName<ESpecialAdType>;
    // The array's element type and length are deduced from the list, here four entries. Adding an
    // entry adjusts the length, but the compiler does not report an enumerator that was left out,
    // so extend the enum and this list together.
    return std::array{E{"SuperAdvertise", ESpecialAdType::SuperAdvertise}, E{"EasyLike", ESpecialAdType::EasyLike},
                      E{"HotLive", ESpecialAdType::HotLive}, E{"SeniorConductor", ESpecialAdType::SeniorConductor}};
}

// These numbers double as row keys: in valid data the `DoubleIncome` row has `Id` 1 and the
// `DoubleSpeed` row `Id` 2. Renumbering an enumerator means renumbering its row.
enum class ESideBarAdType : std::int32_t {
    DoubleIncome = 1,
    DoubleSpeed = 2,
};

constexpr auto ConfigEnumNames(ESideBarAdType) {
    using E = EnumName<ESideBarAdType>;
    return std::array{E{"DoubleIncome", ESideBarAdType::DoubleIncome}, E{"DoubleSpeed", ESideBarAdType::DoubleSpeed}};
}

// The value 2 is `ReduceTimes` here but `DoubleSpeed` in `ESideBarAdType`, so a bare number must
// not be carried from one enum to the other. Being scoped enums, they do not convert into each
// other without a cast.
enum class ESideBarSelectiveFeatureType : std::int32_t {
    DoubleIncome = 1,
    ReduceTimes = 2,
};

constexpr auto ConfigEnumNames(ESideBarSelectiveFeatureType) {
    using E = EnumName<ESideBarSelectiveFeatureType>;
    return std::array{E{"DoubleIncome", ESideBarSelectiveFeatureType::DoubleIncome},
                      E{"ReduceTimes", ESideBarSelectiveFeatureType::ReduceTimes}};
}

// Unlike the offer types above, this one starts at 0, so a value-initialised member already reads
// as `ApplauseAndCheers` and gives no sign that it was never set.
enum class ESideBarInformationType : std::int32_t {
    ApplauseAndCheers = 0,
    AdvancedProgram = 1,
    SpecialGuest = 2,
    MasterConductor = 3,
    Common = 4,
};

constexpr auto ConfigEnumNames(ESideBarInformationType) {
    using E = EnumName<ESideBarInformationType>;
    return std::array{E{"ApplauseAndCheers", ESideBarInformationType::ApplauseAndCheers},
                      E{"AdvancedProgram", ESideBarInformationType::AdvancedProgram},
                      E{"SpecialGuest", ESideBarInformationType::SpecialGuest},
                      E{"MasterConductor", ESideBarInformationType::MasterConductor},
                      E{"Common", ESideBarInformationType::Common}};
}

// The value-initialised state is `None`, an enumerator of its own, so a default here means no ad
// rather than a particular kind.
enum class AdType : std::int32_t {
    None = 0,
    Reward = 1,
    Interstitial = 2,
};

constexpr auto ConfigEnumNames(AdType) {
    using E = EnumName<AdType>;
    return std::array{E{"None", AdType::None}, E{"Reward", AdType::Reward}, E{"Interstitial", AdType::Interstitial}};
}

struct DocGemAd : ConfigRecordBase<DocGemAd> {
    std::int32_t Id = 0;
    std::int32_t MaxTimes = 0;
    // A nested record instead of an id, so the row carries its reward with it and needs no second
    // lookup.
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocGemAd";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        // The visitor meets plain integers as well as a whole record in `RewardSet`, and must
        // handle both kinds.
        visit("Id", &DocGemAd::Id);
        visit("MaxTimes", &DocGemAd::MaxTimes);
        visit("RewardSet", &DocGemAd::RewardSet);
    }
};

// Has the same members as `DocGemAd` but is a type of its own with its own table. Ids are separate
// too: `Id` 3 here and `Id` 3 there are different offers.
struct DocMusicalCoinAd : ConfigRecordBase<DocMusicalCoinAd> {
    std::int32_t Id = 0;
    std::int32_t MaxTimes = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocMusicalCoinAd";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocMusicalCoinAd::Id);
        visit("MaxTimes", &DocMusicalCoinAd::MaxTimes);
        visit("RewardSet", &DocMusicalCoinAd::RewardSet);
    }
};

// One link of a chain. The table alias names no key member for it, unlike the keyed tables, which
// are given `&...::Id`; keep the names `Id`, `PreId` and `NextId`, which the other chained record
// shares.
struct DocSpecialAd : ConfigRecordBase<DocSpecialAd> {
    std::int32_t Id = 0;
    // The links mirror each other: if row 11 has `NextId` 12, row 12 has `PreId` 11. Inserting a
    // row between them changes one link in each neighbour.
    std::int32_t PreId = 0;
    std::int32_t NextId = 0;
    ESpecialAdType Type{};
    std::int32_t FeatureId = 0;
    // In seconds, like the two durations below: 600 becomes 600000 milliseconds for a timer.
    // Multiply in 64 bits, since a 32-bit product overflows above 2147483 seconds.
    std::int32_t CoolDownDuration = 0;
    std::int32_t RewardDuration = 0;
    std::int32_t ExtendDuration = 0;
    // A float, so fractions are possible: 1.5 is held exactly, 1.1 only approximately, which
    // matters when comparing for equality.
    float RewardValue = 0;
    std::int32_t GemCost = 0;
    ConfigString Title;
    ConfigString Desc;
    ConfigString UIExtendDesc;
    ConfigString SpritePath;

    static constexpr std::string_view TypeName = "DocSpecialAd";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocSpecialAd::Id);
        visit("PreId", &DocSpecialAd::PreId);
        visit("NextId", &DocSpecialAd::NextId);
        visit("Type", &DocSpecialAd::Type);
        visit("FeatureId", &DocSpecialAd::FeatureId);
        visit("CoolDownDuration", &DocSpecialAd::CoolDownDuration);
        visit("RewardDuration", &DocSpecialAd::RewardDuration);
        visit("ExtendDuration", &DocSpecialAd::ExtendDuration);
        visit("RewardValue", &DocSpecialAd::RewardValue);
        visit("GemCost", &DocSpecialAd::GemCost);
        visit("Title", &DocSpecialAd::Title);
        visit("Desc", &DocSpecialAd::Desc);
        visit("UIExtendDesc", &DocSpecialAd::UIExtendDesc);
        visit("SpritePath", &DocSpecialAd::SpritePath);
    }
};

// Has neither chain links nor an `ExtendDuration`: the row is found directly by its type, and it
// describes no extension.
struct DocSideBarAd : ConfigRecordBase<DocSideBarAd> {
    std::int32_t Id = 0;
    ESideBarAdType Type{};
    std::int32_t FeatureId = 0;
    std::int32_t CoolDownDuration = 0;
    std::int32_t RewardDuration = 0;
    float RewardValue = 0;
    std::int32_t GemCost = 0;
    std::int32_t UIInfoSwitcherIndex = 0;

    static constexpr std::string_view TypeName = "DocSideBarAd";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocSideBarAd::Id);
        visit("Type", &DocSideBarAd::Type);
        visit("FeatureId", &DocSideBarAd::FeatureId);
        visit("CoolDownDuration", &DocSideBarAd::CoolDownDuration);
        visit("RewardDuration", &DocSideBarAd::RewardDuration);
        visit("RewardValue", &DocSideBarAd::RewardValue);
        visit("GemCost", &DocSideBarAd::GemCost);
        visit("UIInfoSwitcherIndex", &DocSideBarAd::UIInfoSwitcherIndex);
    }
};

// Reached in two ways, along a world's chain and by type. As `Id` equals `Type` and there are two
// types, valid data has at most two rows, 1 and 2, and a chain chooses among them: starting at 2
// with `NextId` 1 offers `ReduceTimes` before `DoubleIncome`.
struct DocSideBarSelectiveFeature : ConfigRecordBase<DocSideBarSelectiveFeature> {
    std::int32_t Id = 0;
    std::int32_t PreId = 0;
    std::int32_t NextId = 0;
    ESideBarSelectiveFeatureType Type{};
    std::int32_t FeatureId = 0;
    std::int32_t CoolDownDuration = 0;
    std::int32_t RewardDuration = 0;
    std::int32_t ExtendDuration = 0;
    float RewardValue = 0;
    std::int32_t GemCost = 0;
    std::int32_t UIInfoSwitcherIndex = 0;
    ConfigString UITitle;
    ConfigString UIDesc;
    ConfigString UIExtendDesc;
    ConfigString SpritePath;
    ConfigString PrefabPath;

    static constexpr std::string_view TypeName = "DocSideBarSelectiveFeature";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocSideBarSelectiveFeature::Id);
        visit("PreId", &DocSideBarSelectiveFeature::PreId);
        visit("NextId", &DocSideBarSelectiveFeature::NextId);
        visit("Type", &DocSideBarSelectiveFeature::Type);
        visit("FeatureId", &DocSideBarSelectiveFeature::FeatureId);
        visit("CoolDownDuration", &DocSideBarSelectiveFeature::CoolDownDuration);
        visit("RewardDuration", &DocSideBarSelectiveFeature::RewardDuration);
        visit("ExtendDuration", &DocSideBarSelectiveFeature::ExtendDuration);
        visit("RewardValue", &DocSideBarSelectiveFeature::RewardValue);
        visit("GemCost", &DocSideBarSelectiveFeature::GemCost);
        visit("UIInfoSwitcherIndex", &DocSideBarSelectiveFeature::UIInfoSwitcherIndex);
        visit("UITitle", &DocSideBarSelectiveFeature::UITitle);
        visit("UIDesc", &DocSideBarSelectiveFeature::UIDesc);
        visit("UIExtendDesc", &DocSideBarSelectiveFeature::UIExtendDesc);
        visit("SpritePath", &DocSideBarSelectiveFeature::SpritePath);
        visit("PrefabPath", &DocSideBarSelectiveFeature::PrefabPath);
    }
};

// Names its world in the row itself instead of being linked into a chain. `Id` is independent of
// `Type` here, so several rows can share a type.
struct DocSideBarInformation : ConfigRecordBase<DocSideBarInformation> {
    std::int32_t Id = 0;
    std::int32_t WorldId = 0;
    ESideBarInformationType Type{};
    // The enum is qualified because the member has the same name; inside the struct a plain
    // `AdType` would then mean two things, which compilers may reject.
    config::AdType AdType{};
    std::int32_t Value = 0;
    // A whole number, unlike the float `RewardValue` of the special, side-bar and selective rows.
    std::int32_t RewardValue = 0;
    ConfigString Title;
    ConfigString Desc;
    ConfigString EsPrefabPath;
    ConfigString SpritePath;

    static constexpr std::string_view TypeName = "DocSideBarInformation";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocSideBarInformation::Id);
        visit("WorldId", &DocSideBarInformation::WorldId);
        visit("Type", &DocSideBarInformation::Type);
        visit("AdType", &DocSideBarInformation::AdType);
        visit("Value", &DocSideBarInformation::Value);
        visit("RewardValue", &DocSideBarInformation::RewardValue);
        visit("Title", &DocSideBarInformation::Title);
        visit("Desc", &DocSideBarInformation::Desc);
        visit("EsPrefabPath", &DocSideBarInformation::EsPrefabPath);
        visit("SpritePath", &DocSideBarInformation::SpritePath);
    }
};

// Settings shared by the information offers, kept in a single row and so without an `Id`.
struct DocSideBarInformationConfig : ConfigRecordBase<DocSideBarInformationConfig> {
    std::int32_t SideBarInformationFeatureId = 0;
    std::int32_t SideBarInformationMaxCount = 0;
    std::int32_t SideBarInformationInterval = 0;
    // Set independently of the interval above and, like it, given in seconds.
    std::int32_t CommonSideBarInformationInterval = 0;

    static constexpr std::string_view TypeName = "DocSideBarInformationConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("SideBarInformationFeatureId", &DocSideBarInformationConfig::SideBarInformationFeatureId);
        visit("SideBarInformationMaxCount", &DocSideBarInformationConfig::SideBarInformationMaxCount);
        visit("SideBarInformationInterval", &DocSideBarInformationConfig::SideBarInformationInterval);
        visit("CommonSideBarInformationInterval", &DocSideBarInformationConfig::CommonSideBarInformationInterval);
    }
};

using TbGemAd = KeyedTable<"TbGemAd", DocGemAd, &DocGemAd::Id>;
using TbMusicalCoinAd = KeyedTable<"TbMusicalCoinAd", DocMusicalCoinAd, &DocMusicalCoinAd::Id>;
/// A world's special ads are the chain from its `FirstSpecialAdId`.
using TbSpecialAd = ChainedTable<"TbSpecialAd", DocSpecialAd>;
using TbSideBarAd = KeyedTable<"TbSideBarAd", DocSideBarAd, &DocSideBarAd::Id>;
/// A world's selective features are the chain from its `FirstSelectId`.
using TbSideBarSelectiveFeature = ChainedTable<"TbSideBarSelectiveFeature", DocSideBarSelectiveFeature>;
using TbSideBarInformation = KeyedTable<"TbSideBarInformation", DocSideBarInformation, &DocSideBarInformation::Id>;
using TbSideBarInformationConfig = SingleRowTable<"TbSideBarInformationConfig", DocSideBarInformationConfig>;

} // namespace config
