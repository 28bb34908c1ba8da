/*
 * Runs the collection book's switch and the unlocking of its entries. The activation step and the
 * item replacement handler both find the book through the current world, and do nothing without a
 * world or a book. A new item goes from the handler through UnlockChild and GetChild to Unlock,
 * where the entry's lock component decides whether anything changed; an event goes out only if it
 * did. A missing dictionary or index throws, while a missing entry, switch or lock just gives null
 * or false.
 */
#include "game/production/illustrated/IllustratedSystem.h"

#include <stdexcept>

#include "game/economy/FeatureHelpers.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/production/producer/Producer.h"
#include "game/production/world/Publish.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

IllustratedComponent* CurrentBook(const framework::EntityScene& rootScene) {
    World* world = WorldSystem::GetCurrentWorld(rootScene);
    return world ? world->GetComponent<IllustratedComponent>() : nullptr;
}

} // namespace

// -- IllustratedComponentSystem -------------------------------------------------------------------------------

void IllustratedComponentSystem::Activate(IllustratedComponent& self, int32_t v1, int32_t v2) {
    // Both values go to the switch unexamined; its own component decides whether they meet the
    // condition. A book without that component stays off.
    auto* feature = self.GetComponent<economy::WrapFeatureComponent>();
    if (feature && economy::WrapFeatureComponentSystem::Activate(*feature, v1, v2))
        PublishOn(self, IllustratedFeatureActivateEvent{self});
}

bool IllustratedComponentSystem::IsActivate(const IllustratedComponent& self) {
    const auto* feature = self.GetComponent<economy::WrapFeatureComponent>();
    return feature && economy::WrapFeatureComponentSystem::IsActivate(*feature);
}

Illustrated* IllustratedComponentSystem::GetChild(const IllustratedComponent& self, int32_t configId) {
    // The dictionary returns a plain Entity, so IsA must hold before the static_cast. An unknown
    // id and a child of another type both end as null.
    framework::Entity* child = economy::ConfigIdChildDictComponentSystem::Get(GetChildDict(self), configId);
    return child && framework::IsA<Illustrated>(*child) ? static_cast<Illustrated*>(child) : nullptr;
}

economy::ConfigIdChildDictComponent& IllustratedComponentSystem::GetChildDict(const IllustratedComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("a collection book without its dictionary");
    return *dict;
}

economy::ConfigIdUnlockChildDictComponent&
IllustratedComponentSystem::GetUnlockChildDict(const IllustratedComponent& self) {
    // The index is a component of the dictionary, not of the book, so a missing dictionary already
    // throws inside GetChildDict.
    auto* index = GetChildDict(self).GetComponent<economy::ConfigIdUnlockChildDictComponent>();
    if (!index) throw std::logic_error("a collection book without its index of unlocked entries");
    return *index;
}

bool IllustratedComponentSystem::UnlockChild(IllustratedComponent& self, int32_t configId) {
    Illustrated* entry = GetChild(self, configId);
    return entry && IllustratedSystem::Unlock(*entry, self);
}

// -- IllustratedSystem ------------------------------------------------------------------------------------------

bool IllustratedSystem::Unlock(Illustrated& self, IllustratedComponent& illustratedComponent) {
    auto* unlock = self.GetComponent<economy::WrapUnlockComponent>();
    // The zero amount makes the unlock free while it still takes the ordinary paid route. The
    // event follows only after success, so its handlers find the entry already unlocked.
    if (!unlock ||
        !economy::WrapUnlockComponentSystem::Unlock(*unlock, illustratedComponent, {config::CurrencyType::Money, 0, 0}))
        return false;
    PublishOn(self, IllustratedUnlockEvent{self});
    return true;
}

bool IllustratedSystem::IsUnlock(const Illustrated& self) {
    return economy::WrapUnlockComponentSystem::IsUnlock(self);
}

// -- Feature activation and the handler -----------------------------------------------------------------------------

void FeatureActivate::IllustratedComponentFeatureActive(framework::EntityScene& rootScene,
                                                        const economy::ProducerProgress& progress) {
    if (IllustratedComponent* book = CurrentBook(rootScene))
        IllustratedComponentSystem::Activate(*book, progress.id, progress.level);
}

async::Task<> ProducerReplaceItemEventUnlockIllustrated::Run(framework::EntityScene& scene,
                                                             ProducerReplaceItemEvent a) {
    // The event carries a reference that may no longer lead to a producer; Get then gives null and
    // nothing is unlocked.
    const Producer* producer = a.data.Get();
    const auto* list = producer ? producer->GetComponent<ProductionListComponent>() : nullptr;
    IllustratedComponent* book = CurrentBook(scene);
    // The item id is read from the producer's list when the handler runs, not from the event: an
    // itemId of 7 unlocks the entry with row id 7. The result is ignored, since false is the
    // normal answer for an item already in the book.
    if (list && book) IllustratedComponentSystem::UnlockChild(*book, list->itemId);
    co_return;
}

} // namespace production
