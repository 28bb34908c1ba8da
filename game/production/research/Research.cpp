/*
 * Builds a research tree of component, page and items, either fresh from the config tables or
 * again from loaded children. The awake systems create the children, while the deserialize systems
 * only refill the lookups that point to them: the page dictionary, the feature references and the
 * item lists. Both paths end with the same derived state, so a lookup added to one is needed in
 * the other.
 */
#include "game/production/research/Research.h"

#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/production/research/ResearchSystem.h"

namespace production {

// The row is looked up by configId on each call, so configId must be set before the first use.
const config::DocResearchItem& ResearchItem::DocData() const {
    return economy::LoadedTables().Get<config::TbResearchItem>().Get(configId);
}

const config::DocResearchPage& ResearchPage::DocData() const {
    return economy::LoadedTables().Get<config::TbResearchPage>().Get(configId);
}

const config::DocResearch& ResearchComponent::DocData() const {
    return economy::LoadedTables().Get<config::TbResearch>().Get(configId);
}

// A tree has one page: the second page of the row is never built.
void ResearchComponentAwakeSystem::Awake(ResearchComponent& self, const int32_t& configId) {
    // Has to come first, because DocData below reads it.
    self.configId = configId;
    auto& page = self.AddChild<ResearchPage>(self.DocData().Page1Id);
    self.researchPageDict.Insert(static_cast<int32_t>(page.DocData().Type), page);
    const config::DocResearchConfig& research = *economy::LoadedTables().Get<config::TbResearchConfig>();
    self.featureComponent = economy::WrapFeatureComponentFactory::NewChild(self, research.ResearchFeatureId);
    self.addOptionFeatureComponent =
        economy::WrapFeatureComponentFactory::NewChild(self, research.ResearchAddOptionFeatureId);
}

void ResearchComponentDeserializeSystem::Deserialize(ResearchComponent& self) {
    const config::DocResearchConfig& research = *economy::LoadedTables().Get<config::TbResearchConfig>();
    // Pages are keyed by the type in their row, so each page needs its configId before this loop
    // runs.
    for (const auto& entry : self.Children()) {
        framework::Entity& child = *entry.value;
        if (framework::IsA<ResearchPage>(child)) {
            auto& page = static_cast<ResearchPage&>(child);
            self.researchPageDict.Insert(static_cast<int32_t>(page.DocData().Type), page);
        } else if (framework::IsA<economy::WrapFeatureComponent>(child)) {
            // The config id tells the two features apart. The first match is kept; a further child
            // with the same id does not replace it.
            auto& feature = static_cast<economy::WrapFeatureComponent&>(child);
            if (!self.featureComponent && feature.configId == research.ResearchFeatureId)
                self.featureComponent = feature;
            else if (!self.addOptionFeatureComponent && feature.configId == research.ResearchAddOptionFeatureId)
                self.addOptionFeatureComponent = feature;
        }
    }
}

void ResearchPageAwakeSystem::Awake(ResearchPage& self, const int32_t& configId) {
    self.configId = configId;
    const config::DocResearchPage& row = self.DocData();
    // Both ends are included: a row from 101 to 104 gives four items, and an end below the start
    // gives none. The 64-bit counter can step past the largest 32-bit id without overflowing.
    for (int64_t id = row.ItemStartId; id <= row.ItemEndId; ++id)
        self.childList.emplace_back(self.AddChild<ResearchItem>(static_cast<int32_t>(id)));
    // Runs after the loop so that the upgrade list is drawn from the complete childList.
    ResearchPageSystem::PopulateToUpgradeList(self);
}

void ResearchPageDeserializeSystem::Deserialize(ResearchPage& self) {
    // No items are created here: childList is refilled with the loaded ones, in the order in which
    // Children() yields them.
    for (const auto& entry : self.Children()) {
        if (framework::IsA<ResearchItem>(*entry.value))
            self.childList.emplace_back(static_cast<ResearchItem*>(entry.value.get()));
    }
    ResearchPageSystem::PopulateToUpgradeList(self);
}

void ResearchItemAwakeSystem::Awake(ResearchItem& self, const int32_t& configId) {
    self.configId = configId;
    economy::WrapLevelComponentSystem::SetMaxLevel(self.AddComponent<economy::WrapLevelComponent>(),
                                                   ResearchItem::kMaxLevel);
}

// The limit is set again from the constant, so loaded items follow the present kMaxLevel. An item
// without a level component is skipped, not given a new one.
void ResearchItemDeserializeSystem::Deserialize(ResearchItem& self) {
    if (auto* level = self.GetComponent<economy::WrapLevelComponent>())
        economy::WrapLevelComponentSystem::SetMaxLevel(*level, ResearchItem::kMaxLevel);
}

} // namespace production
