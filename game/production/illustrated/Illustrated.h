#pragma once

// A world's collection book: one entry per item kind of the item table, in the table's order. An entry is
// unlocked when a producer of the current world is given its item by a replacement. The book's switch
// (fixed feature id 21) decides, with the world's live gifts, whether the main screen offers the
// collection. The operations are in IllustratedSystem.h.
//
// Sections: events; Illustrated; IllustratedComponent; lifecycle systems; save layouts.

#include <cstdint>

#include "game/config/LineConfig.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace production {

class Illustrated;
class IllustratedComponent;

// -- Events -----------------------------------------------------------------------------------------------

/// The book's switch turned on.
struct IllustratedFeatureActivateEvent {
    framework::EntityRef<IllustratedComponent> data;
};
/// An entry was unlocked.
struct IllustratedUnlockEvent {
    framework::EntityRef<Illustrated> data;
};

// -- Illustrated --------------------------------------------------------------------------------------------

/// One entry: its ConfigIdComponent holds the TbItem row id, its WrapUnlockComponent whether it is unlocked.
class Illustrated final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 6012;

    bool HasGetReward = false; // the entry's one-time reward was taken

    /// The entry's item row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocItem& DocData() const;
};

// -- IllustratedComponent -------------------------------------------------------------------------------------

/// A component of its World; the entries are its children, indexed by item id by its
/// ConfigIdChildDictComponent and, once unlocked, by that one's ConfigIdUnlockChildDictComponent.
class IllustratedComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 6011;
    static constexpr int32_t kFeatureId = 21;
    static constexpr int32_t kFirstConfigId = 1;
};

// -- Lifecycle --------------------------------------------------------------------------------------------------

/// The dictionary, the switch, then one locked entry per TbItem row.
class IllustratedComponentAwakeSystem final : public framework::AwakeSystem<IllustratedComponent> {
protected:
    void Awake(IllustratedComponent& self) override;
};

/// Indexes the unlocked entries again.
class IllustratedComponentDeserializeSystem final : public framework::DeserializeSystem<IllustratedComponent> {
protected:
    void Deserialize(IllustratedComponent& self) override;
};

/// Created with its TbItem row id, locked.
class IllustratedAwakeSystem final : public framework::AwakeSystem<Illustrated, int32_t> {
protected:
    void Awake(Illustrated& self, const int32_t& itemId) override;
};

} // namespace production

// -- Save layouts -------------------------------------------------------------------------------------------------

template <> struct framework::SaveLayout<production::IllustratedComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<production::Illustrated> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &production::Illustrated::HasGetReward,
                                               EntityMember::childrenDB, EntityMember::Id};
};
