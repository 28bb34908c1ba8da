/*
 * Builds a world's collection book and restores the part that a save leaves out. A new book gets
 * its dictionary, its switch and then its entries, each entry carrying a row id and a lock. After
 * a load the entries come back as saved children, so only the index of unlocked ones is added.
 */
#include "game/production/illustrated/Illustrated.h"

#include <stdexcept>

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/production/illustrated/IllustratedSystem.h"

namespace production {

// The entry keeps only the row id, so the row is looked up in the loaded table on each call.
const config::DocItem& Illustrated::DocData() const {
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    if (!id) throw std::logic_error("a collection entry without its item id");
    return economy::LoadedTables().Get<config::TbItem>().Get(id->configId);
}

void IllustratedComponentAwakeSystem::Awake(IllustratedComponent& self) {
    // The dictionary has to come first: the first id is set on it and AddEveryRow takes it to
    // register the entries.
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    dict.AddComponent<economy::ConfigIdUnlockChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::SetFirstConfigId(dict, IllustratedComponent::kFirstConfigId);
    economy::WrapFeatureComponentFactory::NewComponent(self, IllustratedComponent::kFeatureId);
    economy::ConfigIdChildDictComponentSystem::AddEveryRow<Illustrated>(dict, self,
                                                                        economy::LoadedTables().Get<config::TbItem>());
}

void IllustratedComponentDeserializeSystem::Deserialize(IllustratedComponent& self) {
    // GetChildDict throws if the loaded book came back without its dictionary.
    IllustratedComponentSystem::GetChildDict(self).AddComponent<economy::ConfigIdUnlockChildDictComponent>();
}

void IllustratedAwakeSystem::Awake(Illustrated& self, const int32_t& itemId) {
    self.AddComponent<economy::ConfigIdComponent>(itemId);
    self.AddComponent<economy::WrapUnlockComponent>();
}

} // namespace production
