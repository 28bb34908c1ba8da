// A world's per-world components and its reset, which rebuilds them.

#include <cmath>

#include "game/economy/FeatureHelpers.h"
#include "game/economy/Numeric.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/production/world/PerWorldComponents.h"
#include "game/production/world/WorldEvents.h"
#include "game/production/world/WorldIncome.h"
#include "game/production/world/WorldLookups.h"
#include "game/production/world/WorldSystem.h"

namespace production::WorldSystem {

// Slots without a component are null and skipped. Nothing here asks whether the world already has
// a component, so Reset runs RemoveComponents first, and AddMissingComponents is the one to call
// for a partly built world.
void AddComponents(World& self) {
    detail::Slots<PerWorldComponents>().ForEach([&](PerWorldSlot, const PerWorldComponent* component) {
        if (component) component->add(self);
    });
}

void AddMissingComponents(World& self) {
    detail::Slots<PerWorldComponents>().ForEach([&](PerWorldSlot, const PerWorldComponent* component) {
        if (component && !component->has(self)) component->add(self);
    });
}

void RemoveComponents(World& self) {
    detail::Slots<PerWorldComponents>().ForEach([&](PerWorldSlot, const PerWorldComponent* component) {
        if (component) component->remove(self);
    });
}

config::CurrencyInfo GetResetCost(const World& self) {
    const config::DocWorldConfig& worldConfig = *economy::LoadedTables().Get<config::TbWorldConfig>();
    // The count is raised by one because the price is for the reset about to be bought. Widening
    // to int64_t comes before each multiplication. With an id factor of 2 and a times factor of 3,
    // world 3 after one reset gives 2 x 2 + 3 x 2 = 10; a base factor of 2 then makes the price
    // 10^20.
    const int64_t steps = int64_t{worldConfig.WorldResetIdMul} * (int64_t{GetConfigId(self)} - 1) +
                          int64_t{worldConfig.WorldResetTimesMul} * (int64_t{GetReset(self)} + 1);
    // Clamping the steps first bounds the second product, and clamping again gives pow an int32_t
    // exponent. Above 308 the price becomes infinite.
    const int32_t exponent = economy::Numeric::SaturateToInt32(int64_t{worldConfig.WorldResetBaseMul} *
                                                               economy::Numeric::SaturateToInt32(steps));
    return {config::CurrencyType::Money, std::pow(10.0, exponent), 0};
}

bool CanReset(const World& self) {
    const auto* reset = self.GetComponent<economy::WrapResetComponent>();
    if (!reset || !economy::ResetHelper::CanReset(*reset, GetResetCost(self))) return false;
    // Without registered line operations the world counts as not resettable.
    const WorldLines* lines = FindWorldLines();
    return lines && lines->allUnlock(self);
}

async::Task<bool> Reset(World& self) {
    if (!CanReset(self)) co_return false;
    auto* reset = self.GetComponent<economy::WrapResetComponent>();
    // The payment may still be refused, so it precedes the removal. The pointer needs no test
    // because CanReset found the component.
    if (!economy::ResetHelper::Reset(*reset, GetResetCost(self))) co_return false;
    RemoveComponents(self);
    AddComponents(self);
    WorldIncome::InputsChanged(self);

    // Taken before the suspension, since `self` may dangle once the coroutine resumes.
    const framework::EntityRef<World> world(self);
    framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    // A named event: GCC 12 destroys an aggregate built inside a co_await expression twice, which would
    // release its handle of the world twice.
    const WorldResetEvent event{world};
    if (scene) co_await framework::EntityEventSystem::Instance()->PublishAsync(*scene, event);
    // The handlers may have run for frames: the world may be gone by now.
    if (World* live = world.Get()) UnlockFirstChild(*live);
    co_return true;
}

} // namespace production::WorldSystem
