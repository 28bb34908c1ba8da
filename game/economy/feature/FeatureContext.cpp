/*
 * Brings producer progress and feature switches together from two sides: one producer is pushed
 * through the registered steps, or one switch asks for the standing of the producer its row names.
 * The second path goes from the switch's row to the producer row, then through the registered
 * lookup, and ends in WrapFeatureComponentSystem::Activate, which sets the flag.
 */
#include "game/economy/feature/FeatureContext.h"

#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/LogPrinter.h"

namespace economy::FeatureContext {

void AllFeatureActivate(framework::EntityScene& rootScene, const ProducerProgress& progress) {
    framework::EntityEventSystem::Instance()->Slots<FeatureActivateSteps>().ForEach(
        [&](FeatureActivateStep, const FeatureActivator* step) {
            // One step's failure (a missing row, say) would otherwise hold every later step back for good.
            if (step) framework::Guarded([&] { (*step)(rootScene, progress); });
        });
}

bool SelfCheckActivate(WrapFeatureComponent& self) {
    // Leaving here also spares a switch that is on the row lookups below, so a missing row can
    // fail only while the switch is off.
    if (self.active) return false;
    const config::Tables& tables = LoadedTables();
    const config::DocFeature& feature = tables.Get<config::TbFeature>().Get(self.configId);
    const config::DocProducer& producerRow = tables.Get<config::TbProducer>().Get(feature.ActiveId);
    framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    const UnlockedProducerLookup* lookup =
        framework::EntityEventSystem::Instance()->Slots<SelfCheckLookups>().Find(SelfCheckLookup::UnlockedProducer);
    if (!scene || !lookup) return false;
    const std::optional<ProducerStanding> producer = (*lookup)(*scene, producerRow);
    if (!producer) return false;
    // An unlocked producer is not enough, as Activate still compares the level: with an
    // ActiveValue of 5, a producer at level 3 leaves the switch off and this returns false.
    return WrapFeatureComponentSystem::Activate(self, producer->configId, producer->level);
}

} // namespace economy::FeatureContext
