#pragma once

// The operations of a world's collection book: its switch, finding and unlocking entries, and the handler
// that unlocks the entry of a producer's new item.
//
// Sections: IllustratedComponentSystem; IllustratedSystem; the feature activation step; the handler.

#include <cstdint>

#include "engine/async/Task.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntityScene.h"
#include "game/production/illustrated/Illustrated.h"
#include "game/production/producer/ProducerEvents.h"

namespace production {

namespace IllustratedComponentSystem {

/// Offers a producer's row id and level to the switch; publishes IllustratedFeatureActivateEvent on the
/// call that turns it on.
void Activate(IllustratedComponent& self, int32_t v1, int32_t v2);
[[nodiscard]] bool IsActivate(const IllustratedComponent& self);
/// The entry of that item id, or null.
[[nodiscard]] Illustrated* GetChild(const IllustratedComponent& self, int32_t configId);
/// The entries by item id; fails with std::logic_error on a book without its dictionary.
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const IllustratedComponent& self);
/// The unlocked entries, in the order they were unlocked (after a load: in the table's order).
[[nodiscard]] economy::ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const IllustratedComponent& self);
/// Unlocks the entry of that item id; false when there is none or it is unlocked already.
bool UnlockChild(IllustratedComponent& self, int32_t configId);

} // namespace IllustratedComponentSystem

namespace IllustratedSystem {

/// Unlocks the entry, free, in `illustratedComponent`'s index and publishes IllustratedUnlockEvent; false,
/// and nothing published, when it is unlocked already.
bool Unlock(Illustrated& self, IllustratedComponent& illustratedComponent);
[[nodiscard]] bool IsUnlock(const Illustrated& self);

} // namespace IllustratedSystem

namespace FeatureActivate {

/// Step 14: the collection switch of the current world.
void IllustratedComponentFeatureActive(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureActivate

/// Unlocks, in the current world's book, the entry of the item a producer was just given.
class ProducerReplaceItemEventUnlockIllustrated final : public framework::AEvent<ProducerReplaceItemEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, ProducerReplaceItemEvent a) override;
};

} // namespace production
