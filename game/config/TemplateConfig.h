/*
 * Describes the rows of these tables as plain data, with `Fields` in each type giving the names
 * and member pointers in declaration order. Two types exist only as list elements inside another
 * row: behaviour settings inside a unit AI and actions inside a skill. The aliases at the end tie
 * the outer types to their file names and, except for the single-row unit settings, to `Id` as the
 * key. Ids that point to other rows are bare integers that nothing here resolves or checks.
 */
#pragma once

// Tables that the start-up reads with all the others but that no rule of the game looks up: units and
// their behaviour settings, skills, status effects, spawns and spawn grids, pedestrians, producer work
// stations, dialogues and props (the reward packs are with the shared records). Their files must still be
// present and well formed, so their layouts are kept exactly.

#include "game/config/ConfigTable.h"
#include "game/config/SharedRecords.h"

#include <cstdint>
#include <string_view>

namespace config {

// Although no rule looks units up, removing or reordering a field would still matter, because the
// whole file is read at start-up and a failure there leaves no registry at all.
struct DocUnit : ConfigRecordBase<DocUnit> {
    std::int32_t Id = 0;
    ConfigString Name;
    ConfigString IconPath;
    ConfigString PrefabPath;
    // Kept as a number and not resolved to a `DocUnitAI` row, so a unit can be read whether or not
    // such a row exists.
    std::int32_t AIId = 0;
    // Attack, speed and range are whole numbers: a speed of 1.5 cannot be stored as such, and the
    // row does not state any scale.
    std::int32_t Atk = 0;
    std::int32_t MoveSpeed = 0;
    // Has no initializer here, unlike the integers around it; its starting value is whatever
    // `Vector3` itself provides.
    Vector3 LocalScale;
    std::int32_t DetectionRange = 0;

    static constexpr std::string_view TypeName = "DocUnit";
    // Visits the three strings in a fixed order. Since they share a type, swapping the name with a
    // path would compile without complaint.
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocUnit::Id);
        visit("Name", &DocUnit::Name);
        visit("IconPath", &DocUnit::IconPath);
        visit("PrefabPath", &DocUnit::PrefabPath);
        visit("AIId", &DocUnit::AIId);
        visit("Atk", &DocUnit::Atk);
        visit("MoveSpeed", &DocUnit::MoveSpeed);
        visit("LocalScale", &DocUnit::LocalScale);
        visit("DetectionRange", &DocUnit::DetectionRange);
    }
};

// An element of `DocUnitAI::Configs` and not a table row, so its `Id` is not a key and no `Get` on
// a table reaches it directly.
struct DocUnitAIConfig : ConfigRecordBase<DocUnitAIConfig> {
    std::int32_t Id = 0;
    std::int32_t AIId = 0;
    ConfigString Name;
    // The type fixes neither the length nor the meaning of the entries, so code that reads them
    // must check the size before indexing.
    ConfigList<std::int32_t> Params;

    static constexpr std::string_view TypeName = "DocUnitAIConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocUnitAIConfig::Id);
        visit("AIId", &DocUnitAIConfig::AIId);
        visit("Name", &DocUnitAIConfig::Name);
        visit("Params", &DocUnitAIConfig::Params);
    }
};

// Owns its settings as a nested list, so one row brings all its behaviour settings along without a
// second lookup.
struct DocUnitAI : ConfigRecordBase<DocUnitAI> {
    std::int32_t Id = 0;
    ConfigList<DocUnitAIConfig> Configs;

    static constexpr std::string_view TypeName = "DocUnitAI";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocUnitAI::Id);
        // One visit covers the whole list; the fields of each element come from
        // `DocUnitAIConfig::Fields`. A change to that type therefore changes the layout of this
        // table's file as well.
        visit("Configs", &DocUnitAI::Configs);
    }
};

// A single-row record, despite a name close to that of `DocUnitAIConfig`, which is a list element.
struct DocUnitConfig : ConfigRecordBase<DocUnitConfig> {
    std::int32_t PlayerUnitId = 0;

    static constexpr std::string_view TypeName = "DocUnitConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("PlayerUnitId", &DocUnitConfig::PlayerUnitId);
    }
};

// One step of a skill, reached only through `DocSkill::Actions`. The order within that list is the
// order of the data; nothing here sorts by `InvokeTime`.
struct DocSkillAction : ConfigRecordBase<DocSkillAction> {
    std::int32_t Id = 0;
    ConfigString Name;
    // 64 bits wide, unlike the ids. Narrowing it would change the type the visitor receives, and
    // with it how the value is read.
    std::int64_t InvokeTime = 0;
    Vector3 Position;
    Vector3 Scale;
    // Three lists of different element types, for numbers, texts and vectors. They are
    // independent: nothing makes their lengths equal, so an index valid in one may be out of range
    // in another.
    ConfigList<std::int32_t> Params;
    ConfigList<ConfigString> Params2;
    ConfigList<Vector3> Params3;

    static constexpr std::string_view TypeName = "DocSkillAction";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocSkillAction::Id);
        visit("Name", &DocSkillAction::Name);
        visit("InvokeTime", &DocSkillAction::InvokeTime);
        visit("Position", &DocSkillAction::Position);
        visit("Scale", &DocSkillAction::Scale);
        visit("Params", &DocSkillAction::Params);
        visit("Params2", &DocSkillAction::Params2);
        visit("Params3", &DocSkillAction::Params3);
    }
};

// Holds its actions by value; an id of an action is not checked for being unique within the skill
// by this type.
struct DocSkill : ConfigRecordBase<DocSkill> {
    std::int32_t Id = 0;
    ConfigList<DocSkillAction> Actions;

    static constexpr std::string_view TypeName = "DocSkill";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocSkill::Id);
        visit("Actions", &DocSkill::Actions);
    }
};

// Repeats the three parameter lists of `DocSkillAction` in the same order, but has no time,
// position or scale.
struct DocStatusEffect : ConfigRecordBase<DocStatusEffect> {
    std::int32_t Id = 0;
    ConfigString Icon;
    // Text and not an enum, so a misspelled type passes through this record unnoticed.
    ConfigString Type;
    ConfigList<std::int32_t> Params;
    ConfigList<ConfigString> Params2;
    ConfigList<Vector3> Params3;

    static constexpr std::string_view TypeName = "DocStatusEffect";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocStatusEffect::Id);
        visit("Icon", &DocStatusEffect::Icon);
        visit("Type", &DocStatusEffect::Type);
        visit("Params", &DocStatusEffect::Params);
        visit("Params2", &DocStatusEffect::Params2);
        visit("Params3", &DocStatusEffect::Params3);
    }
};

// The unit ids are a list, so one spawn row can name several units, the same one twice, or none
// when the list is empty.
struct DocSpawn : ConfigRecordBase<DocSpawn> {
    std::int32_t Id = 0;
    ConfigList<std::int32_t> SpawnUnitIdList;
    // Four neighbouring 64-bit values with no unit in the row. Because their types are equal, only
    // the order of the `visit` lines keeps them apart.
    std::int64_t SpawnBaseInterval = 0;
    std::int64_t SpawnIntervalAccelerate = 0;
    std::int64_t SpawnMaxInterval = 0;
    std::int64_t SpawnCoolDown = 0;

    static constexpr std::string_view TypeName = "DocSpawn";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocSpawn::Id);
        visit("SpawnUnitIdList", &DocSpawn::SpawnUnitIdList);
        visit("SpawnBaseInterval", &DocSpawn::SpawnBaseInterval);
        visit("SpawnIntervalAccelerate", &DocSpawn::SpawnIntervalAccelerate);
        visit("SpawnMaxInterval", &DocSpawn::SpawnMaxInterval);
        visit("SpawnCoolDown", &DocSpawn::SpawnCoolDown);
    }
};

// The unlock condition is a shared record nested by value, so a change to `DocUnlockCondition`
// also alters the layout of this table.
struct DocSpawnGrid : ConfigRecordBase<DocSpawnGrid> {
    std::int32_t Id = 0;
    std::int32_t FeatureId = 0;
    DocUnlockCondition UnlockCondition;

    static constexpr std::string_view TypeName = "DocSpawnGrid";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocSpawnGrid::Id);
        visit("FeatureId", &DocSpawnGrid::FeatureId);
        visit("UnlockCondition", &DocSpawnGrid::UnlockCondition);
    }
};

// Links a pedestrian to a person by number only; several rows may carry the same `PeopleId`, since
// the key is `Id`.
struct DocPedestrian : ConfigRecordBase<DocPedestrian> {
    std::int32_t Id = 0;
    std::int32_t PeopleId = 0;

    static constexpr std::string_view TypeName = "DocPedestrian";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocPedestrian::Id);
        visit("PeopleId", &DocPedestrian::PeopleId);
    }
};

// The paths form a list and the animation name is a single text, so the row has one animation name
// however many paths it holds.
struct DocProducerWorkStation : ConfigRecordBase<DocProducerWorkStation> {
    std::int32_t Id = 0;
    ConfigList<ConfigString> PathList;
    ConfigString AnimName;

    static constexpr std::string_view TypeName = "DocProducerWorkStation";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocProducerWorkStation::Id);
        visit("PathList", &DocProducerWorkStation::PathList);
        visit("AnimName", &DocProducerWorkStation::AnimName);
    }
};

struct DocDialogue : ConfigRecordBase<DocDialogue> {
    std::int32_t Id = 0;
    // Stays as read after a language switch, because `Tables::TranslateText` changes no row.
    ConfigString Content;

    static constexpr std::string_view TypeName = "DocDialogue";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocDialogue::Id);
        visit("Content", &DocDialogue::Content);
    }
};

// Has only the numeric parameter list; a text or vector parameter, as skills and status effects
// have, would need a new field and a matching change in the data.
struct DocProp : ConfigRecordBase<DocProp> {
    std::int32_t Id = 0;
    ConfigString Type;
    ConfigString Icon;
    ConfigList<std::int32_t> Params;

    static constexpr std::string_view TypeName = "DocProp";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocProp::Id);
        visit("Type", &DocProp::Type);
        visit("Icon", &DocProp::Icon);
        visit("Params", &DocProp::Params);
    }
};

using TbUnit = KeyedTable<"TbUnit", DocUnit, &DocUnit::Id>;
using TbUnitAI = KeyedTable<"TbUnitAI", DocUnitAI, &DocUnitAI::Id>;
using TbUnitConfig = SingleRowTable<"TbUnitConfig", DocUnitConfig>;
using TbSkill = KeyedTable<"TbSkill", DocSkill, &DocSkill::Id>;
using TbStatusEffect = KeyedTable<"TbStatusEffect", DocStatusEffect, &DocStatusEffect::Id>;
using TbSpawn = KeyedTable<"TbSpawn", DocSpawn, &DocSpawn::Id>;
using TbSpawnGrid = KeyedTable<"TbSpawnGrid", DocSpawnGrid, &DocSpawnGrid::Id>;
using TbPedestrian = KeyedTable<"TbPedestrian", DocPedestrian, &DocPedestrian::Id>;
using TbProducerWorkStation = KeyedTable<"TbProducerWorkStation", DocProducerWorkStation, &DocProducerWorkStation::Id>;
using TbDialogue = KeyedTable<"TbDialogue", DocDialogue, &DocDialogue::Id>;
using TbProp = KeyedTable<"TbProp", DocProp, &DocProp::Id>;

} // namespace config
