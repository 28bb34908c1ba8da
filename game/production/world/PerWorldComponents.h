#pragma once

// The components every world owns, in the order the world builds them at creation and rebuilds them at a
// reset (and removes them before the rebuild). After a load a world builds anew each one it lacks: those
// that are not saved, and those a save from before their family existed does not hold. Each slot belongs to the family
// that owns the component, which fills it from its registration file with AddPerWorldComponent; a slot nobody filled is
// skipped.
//
// A slot may also take part in showing and hiding its world: WorldSystem::Show runs the filled show
// steps in slot order before it publishes ShowWorldEvent, WorldSystem::Hide the hide steps before
// HideWorldEvent (the hidden-seconds counter, then the lines, then the seats).

#include <array>
#include <cstdint>
#include <string_view>

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SlotTable.h"
#include "game/production/world/World.h"

namespace production {

enum class PerWorldSlot : uint8_t {
    AccumulateSecondComponent,
    ProductionLineComponent,
    ProductionLineConductor,
    SitComponent,
    ResearchComponent,
    AchievementComponent,
    WrapProgressComponent,
    SideBarSelectiveFeatureComponent,
    IllustratedComponent,
    WrapStarComponent,
    RewardInEnvironmentComponent,
    SpecialAdComponent,
    LiveComponent,
};

struct PerWorldSlotNames {
    static constexpr std::array<std::string_view, 13> kSlots{
        "AccumulateSecondComponent",
        "ProductionLineComponent",
        "ProductionLineConductor",
        "SitComponent",
        "ResearchComponent",
        "AchievementComponent",
        "WrapProgressComponent",
        "SideBarSelectiveFeatureComponent",
        "IllustratedComponent",
        "WrapStarComponent",
        "RewardInEnvironmentComponent",
        "SpecialAdComponent",
        "LiveComponent",
    };
};

/// One per-world component: how it is added from the world's row, whether the world has it, how it is
/// removed with everything under it, and its optional part in showing and hiding the world.
struct PerWorldComponent {
    void (*add)(World& world) = nullptr;
    bool (*has)(const World& world) = nullptr;
    void (*remove)(World& world) = nullptr;
    void (*show)(World& world) = nullptr;
    void (*hide)(World& world) = nullptr;
};

using PerWorldComponents = framework::SlotTable<PerWorldSlot, PerWorldComponent, PerWorldSlotNames>;

template <class T> bool HasPerWorldComponent(const World& world) {
    return world.GetComponent<T>() != nullptr;
}

template <class T> void RemovePerWorldComponent(World& world) {
    world.RemoveComponent<T>();
}

/// A registration file's line for one per-world component: `add` builds the `T` of a world. A saved `T` is
/// entered in `tags` as a class a World holds.
template <class T>
void AddPerWorldComponent(framework::ClassList& classes, framework::SaveTagTable& tags, PerWorldSlot slot,
                          void (*add)(World& world), void (*show)(World& world) = nullptr,
                          void (*hide)(World& world) = nullptr) {
    classes.Slots<PerWorldComponents>().Fill(slot,
                                             {add, &HasPerWorldComponent<T>, &RemovePerWorldComponent<T>, show, hide});
    if constexpr (requires { T::kSaveTag; }) framework::AddSavedKinds<World>(tags, framework::SavedComponents<T>{});
}

} // namespace production
