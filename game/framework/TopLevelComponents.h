#pragma once

// The saved top-level components: components of the root scene that the save keeps, in the order the game
// ensures them after loading or creating a save (each one's awake systems run as it is added, so this is
// also their creation order). Each subsystem fills the slots of its own components.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"
#include "game/framework/EntityScene.h"
#include "game/framework/Save.h"
#include "game/framework/SlotTable.h"

namespace framework {

enum class TopLevelSlot : uint8_t {
    DBComponent = 1,
    RoleComponent,
    SettingComponent,
    CurrencyComponent,
    PlayerInfoComponent,
    GameStatsComponent,
    AdComponent,
    SideBarAdComponent,
    SideBarInformationComponent,
    InGameStoreComponent,
    WorldComponent,
    TimeCycleComponent,
    RateComponent,
    FlyingObjectComponent,
    TurntableComponent,
    PiggyBankComponent,
    DiamondBankComponent,
    BattlePassComponent,
    BattlePassTaskComponent,
    BattlePassStoreComponent,
    BackpackComponent,
    AutoLikeComponent,
};

struct TopLevelSlotNames {
    static constexpr TopLevelSlot kFirst = TopLevelSlot::DBComponent;
    static constexpr std::array<std::string_view, 22> kSlots{
        "DBComponent",
        "RoleComponent",
        "SettingComponent",
        "CurrencyComponent",
        "PlayerInfoComponent",
        "GameStatsComponent",
        "AdComponent",
        "SideBarAdComponent",
        "SideBarInformationComponent",
        "InGameStoreComponent",
        "WorldComponent",
        "TimeCycleComponent",
        "RateComponent",
        "FlyingObjectComponent",
        "TurntableComponent",
        "PiggyBankComponent",
        "DiamondBankComponent",
        "BattlePassComponent",
        "BattlePassTaskComponent",
        "BattlePassStoreComponent",
        "BackpackComponent",
        "AutoLikeComponent",
    };
};

/// Makes sure the root scene has the component of one slot, enlisted in the save.
using EnsureTopLevel = void (*)(EntityScene& scene, Save& save);
using TopLevelComponents = SlotTable<TopLevelSlot, EnsureTopLevel, TopLevelSlotNames>;

/// Adds a new `T` (running its awake systems) and lists it in the save, unless the scene has one already.
template <class T> void CheckSaveEntity(EntityScene& scene, Save& save) {
    if (scene.GetComponent<T>()) return;
    SaveSystem::AddEntity(save, scene.AddComponent<T>());
}

/// A registration file's line for one saved top-level component: `T` fills `slot`, and a save may list it.
template <class T> void AddTopLevelComponent(ClassList& classes, SaveTagTable& tags, TopLevelSlot slot) {
    classes.Slots<TopLevelComponents>().Fill(slot, &CheckSaveEntity<T>);
    tags.AddTopLevel(TypeOf<T>());
}

} // namespace framework
