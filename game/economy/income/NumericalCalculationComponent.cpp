/*
 * Manages the single live calculation component: waking publishes it as the instance and binds it
 * to the loaded tables, and destroying it withdraws it. The config holds pointers into those
 * tables, so they must outlive the component.
 */
#include "game/economy/income/NumericalCalculationComponent.h"

#include <stdexcept>

#include "game/economy/feature/LoadedTables.h"

namespace economy {

NumericalCalculationComponent* NumericalCalculationComponent::instance_ = nullptr;

const NumericalCalculationComponent& NumericalCalculationComponent::Required() {
    if (!instance_) throw std::logic_error("the income calculation is not made yet");
    return *instance_;
}

void NumericalCalculationComponentAwakeSystem::Awake(NumericalCalculationComponent& self) {
    NumericalCalculationComponent::instance_ = &self;
    const config::Tables& tables = LoadedTables();
    self.config = IncomeConfig::From(tables);
    const config::DocProducerConfig& producer = *tables.Get<config::TbProducerConfig>();
    self.rareItemRandom = producer.RareItemRandom;
    // This is a copy, unlike the values read through config, so it stays fixed until a component
    // wakes again.
    self.RareItemPriceMul = static_cast<float>(producer.RareItemPriceMul);
}

void NumericalCalculationComponentDestroySystem::Destroy(NumericalCalculationComponent& self) {
    // If a newer component has already taken over as the instance, destroying the older one must
    // not clear it.
    if (NumericalCalculationComponent::instance_ == &self) NumericalCalculationComponent::instance_ = nullptr;
}

int32_t NumericalCalculationComponentSystem::GetFeatureFirstFreeTime(const NumericalCalculationComponent& self) {
    return self.config.common->FeatureFirstFreeTime;
}

} // namespace economy
