/*
 * Declares the row types of eight configuration tables and, at the end, the tables built from
 * them. Each record lists its members and then names them again in Fields, in the same order, so
 * generic code can walk a record without knowing its type. The table form decides how a row is
 * reached: by Id in a keyed table, along the links in a chained one, and directly through `->`
 * where the file holds a single row. Records refer to other rows by number rather than by pointer,
 * so following a reference takes a lookup in the table concerned.
 */
#pragma once

// Everything in a world's studio besides its producers: the production lines that hold them, the store
// offer that upgrades a world's conductor, the conductor, the seats of the audience and their settings, the
// cats and their animation names, and the catalogue of items the producers make.

#include "game/config/ChainedTable.h"
#include "game/config/ConfigTable.h"
#include "game/config/SharedRecords.h"

#include <cstdint>
#include <string_view>

namespace config {

// One link of a chain: PreId and NextId name neighbouring rows of this same table, so changing an
// Id means changing the links that point to it as well.
struct DocProductionLine : ConfigRecordBase<DocProductionLine> {
    std::int32_t Id = 0;
    std::int32_t PreId = 0;
    std::int32_t NextId = 0;
    std::int32_t WorldId = 0;
    std::int32_t FirstChildId = 0;
    std::int32_t UnlockCost = 0;
    std::int32_t UnlockCostUnit = 0;
    std::int32_t AvailableId = 0;
    // The characters are kept in the arena of the table, not in the row, so the text is valid only
    // as long as the table lives.
    ConfigString PrefabPath;
    float ProductionBaseTime = 0;
    // Needs no initialiser, unlike the plain numbers around it, because Vector3 sets its own three
    // members to 0.
    Vector3 CameraPos;
    float CameraSize = 0;
    Vector3 CameraOffsetMinRange;
    float UIUpgradeOffset = 0;
    float ItemAniLengthMul = 0;

    // Written by hand, not derived from the struct, so renaming the type leaves this text as it
    // was.
    static constexpr std::string_view TypeName = "DocProductionLine";
    // Hands the visitor a name and a pointer to member, not a value, so no row is needed to list
    // the fields; a visitor that has a row reads the value with `row.*member`. The members differ
    // in type, so the visitor must accept a pointer to each of them. A member without a visit call
    // stays invisible to code that works through Fields.
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocProductionLine::Id);
        visit("PreId", &DocProductionLine::PreId);
        visit("NextId", &DocProductionLine::NextId);
        visit("WorldId", &DocProductionLine::WorldId);
        visit("FirstChildId", &DocProductionLine::FirstChildId);
        visit("UnlockCost", &DocProductionLine::UnlockCost);
        visit("UnlockCostUnit", &DocProductionLine::UnlockCostUnit);
        visit("AvailableId", &DocProductionLine::AvailableId);
        visit("PrefabPath", &DocProductionLine::PrefabPath);
        visit("ProductionBaseTime", &DocProductionLine::ProductionBaseTime);
        visit("CameraPos", &DocProductionLine::CameraPos);
        visit("CameraSize", &DocProductionLine::CameraSize);
        visit("CameraOffsetMinRange", &DocProductionLine::CameraOffsetMinRange);
        visit("UIUpgradeOffset", &DocProductionLine::UIUpgradeOffset);
        visit("ItemAniLengthMul", &DocProductionLine::ItemAniLengthMul);
    }
};

// Keyed by its own Id, so several rows may carry the same WorldId; finding the rows of a world
// means going through DataList().
struct DocSpecialProductionLine : ConfigRecordBase<DocSpecialProductionLine> {
    std::int32_t Id = 0;
    std::int32_t WorldId = 0;
    std::int32_t OfferDataId = 0;
    // Held by value, so the rewards come with the row and need no lookup, unlike something
    // referred to by an id.
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocSpecialProductionLine";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocSpecialProductionLine::Id);
        visit("WorldId", &DocSpecialProductionLine::WorldId);
        visit("OfferDataId", &DocSpecialProductionLine::OfferDataId);
        visit("RewardSet", &DocSpecialProductionLine::RewardSet);
    }
};

// Has PreId and NextId, yet its table is a KeyedTable, which finds rows by Id and ignores the
// links. To step onward, a caller passes NextId to GetOrDefault and stops at nullptr, which it
// gives when no row has that id.
struct DocConductor : ConfigRecordBase<DocConductor> {
    std::int32_t Id = 0;
    std::int32_t PreId = 0;
    std::int32_t NextId = 0;
    std::int32_t WorldId = 0;
    std::int32_t MaxLevel = 0;
    ConfigString PrefabPath;
    ConfigString SkeletonDataPath;
    ConfigString Title;
    ConfigString Desc;
    std::int32_t PeopleId = 0;
    // Lists share the table's arena with the texts. If 4000 bytes of the file are left when the
    // table starts reading, the arena is told to expect 5000: 4000 for the copy of the file and
    // 1000 for elements of lists like this one.
    ConfigList<ConfigString> SkinList;
    ConfigString MusicPrefabPath;
    ConfigList<ConfigString> MusicClipList;

    static constexpr std::string_view TypeName = "DocConductor";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocConductor::Id);
        visit("PreId", &DocConductor::PreId);
        visit("NextId", &DocConductor::NextId);
        visit("WorldId", &DocConductor::WorldId);
        visit("MaxLevel", &DocConductor::MaxLevel);
        visit("PrefabPath", &DocConductor::PrefabPath);
        visit("SkeletonDataPath", &DocConductor::SkeletonDataPath);
        visit("Title", &DocConductor::Title);
        visit("Desc", &DocConductor::Desc);
        visit("PeopleId", &DocConductor::PeopleId);
        visit("SkinList", &DocConductor::SkinList);
        visit("MusicPrefabPath", &DocConductor::MusicPrefabPath);
        visit("MusicClipList", &DocConductor::MusicClipList);
    }
};

struct DocSit : ConfigRecordBase<DocSit> {
    std::int32_t Id = 0;
    std::int32_t PreId = 0;
    std::int32_t NextId = 0;
    std::int32_t WorldId = 0;
    std::int32_t FirstChildId = 0;
    bool IsNormal = false;
    // The file may hold a number that has no named value, so code that branches on this needs a
    // path for the rest.
    CurrencyType CostType = CurrencyType::None;
    std::int32_t UnlockCost = 0;
    std::int32_t UnlockCostUnit = 0;
    ConfigString SitPrefabPath;
    ConfigList<std::int32_t> PeopleIdList;

    static constexpr std::string_view TypeName = "DocSit";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocSit::Id);
        visit("PreId", &DocSit::PreId);
        visit("NextId", &DocSit::NextId);
        visit("WorldId", &DocSit::WorldId);
        visit("FirstChildId", &DocSit::FirstChildId);
        visit("IsNormal", &DocSit::IsNormal);
        visit("CostType", &DocSit::CostType);
        visit("UnlockCost", &DocSit::UnlockCost);
        visit("UnlockCostUnit", &DocSit::UnlockCostUnit);
        visit("SitPrefabPath", &DocSit::SitPrefabPath);
        visit("PeopleIdList", &DocSit::PeopleIdList);
    }
};

// The file must state a row count of 1; a count of 0 or 2 throws ConfigFormatError before any
// field is read. FeatureId is therefore an ordinary field here, not a lookup key.
struct DocSitConfig : ConfigRecordBase<DocSitConfig> {
    std::int32_t FeatureId = 0;
    float AudienceSpeed = 0;

    static constexpr std::string_view TypeName = "DocSitConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("FeatureId", &DocSitConfig::FeatureId);
        visit("AudienceSpeed", &DocSitConfig::AudienceSpeed);
    }
};

// A second row with the same Id stops the loading with ConfigDuplicateKeyError; it does not
// replace the first.
struct DocPeople : ConfigRecordBase<DocPeople> {
    std::int32_t Id = 0;
    ConfigString PrefabPath;
    ConfigList<ConfigString> SkinList;

    static constexpr std::string_view TypeName = "DocPeople";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocPeople::Id);
        visit("PrefabPath", &DocPeople::PrefabPath);
        visit("SkinList", &DocPeople::SkinList);
    }
};

// Comes from a one-row table, so no id selects these values; a setting that has to differ from one
// person to another belongs in DocPeople.
struct PeopleConfig : ConfigRecordBase<PeopleConfig> {
    std::int32_t ItemStackCount = 0;
    ConfigString FrontSkeletonDataAsset;
    ConfigString BackSkeletonDataAsset;
    ConfigString Leave;
    ConfigString Walk;
    ConfigString Idle;
    ConfigString Appear;
    ConfigString Listen;
    ConfigString Performance;
    std::int32_t PeopleSortingOrder = 0;

    static constexpr std::string_view TypeName = "PeopleConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("ItemStackCount", &PeopleConfig::ItemStackCount);
        visit("FrontSkeletonDataAsset", &PeopleConfig::FrontSkeletonDataAsset);
        visit("BackSkeletonDataAsset", &PeopleConfig::BackSkeletonDataAsset);
        visit("Leave", &PeopleConfig::Leave);
        visit("Walk", &PeopleConfig::Walk);
        visit("Idle", &PeopleConfig::Idle);
        visit("Appear", &PeopleConfig::Appear);
        visit("Listen", &PeopleConfig::Listen);
        visit("Performance", &PeopleConfig::Performance);
        visit("PeopleSortingOrder", &PeopleConfig::PeopleSortingOrder);
    }
};

// Get with an Id that has no row throws, and the message names key and table, as in "key 7 not
// found in TbItem"; use GetOrDefault where a missing item is acceptable.
struct DocItem : ConfigRecordBase<DocItem> {
    std::int32_t Id = 0;
    ConfigString PrefabPath;
    ConfigString SpritePath;
    ConfigString MaskSpritePath;
    ConfigString ItemName;
    ConfigString ItemDesc;
    ConfigList<std::int32_t> DialogueIdList;

    static constexpr std::string_view TypeName = "DocItem";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocItem::Id);
        visit("PrefabPath", &DocItem::PrefabPath);
        visit("SpritePath", &DocItem::SpritePath);
        visit("MaskSpritePath", &DocItem::MaskSpritePath);
        visit("ItemName", &DocItem::ItemName);
        visit("ItemDesc", &DocItem::ItemDesc);
        visit("DialogueIdList", &DocItem::DialogueIdList);
    }
};

/// A world's lines are the chain from its `ProductionLineId`.
using TbProductionLine = ChainedTable<"TbProductionLine", DocProductionLine>;
using TbSpecialProductionLine =
    KeyedTable<"TbSpecialProductionLine", DocSpecialProductionLine, &DocSpecialProductionLine::Id>;
using TbConductor = KeyedTable<"TbConductor", DocConductor, &DocConductor::Id>;
/// A world's seats are the chain from its `SitId`.
using TbSit = ChainedTable<"TbSit", DocSit>;
using TbSitConfig = SingleRowTable<"TbSitConfig", DocSitConfig>;
using TbPeople = KeyedTable<"TbPeople", DocPeople, &DocPeople::Id>;
using TbPeopleConfig = SingleRowTable<"TbPeopleConfig", PeopleConfig>;
using TbItem = KeyedTable<"TbItem", DocItem, &DocItem::Id>;

} // namespace config
