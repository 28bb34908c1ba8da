#pragma once

// The line views' event handlers: the current world's lines follow the wallet and the ad state, a line
// follows its unlock, its countdown and its acknowledgement (with the analytics events of the first two),
// and the world's next line unlocks once its predecessor has all its producers, when the wallet can pay
// for it: at that predecessor's last producer unlock, or later when the money comes in. Each does nothing
// where its world, line or view is missing.

#include "engine/async/Task.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/AEvent.h"
#include "game/offers/ads/AdEvents.h"
#include "game/production/producer/ProducerEvents.h"

namespace presentation {

class MoneyRefreshEventProductionLineViewRefresh final : public framework::AEvent<economy::MoneyRefreshEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::MoneyRefreshEvent a) override;
};

class GemRefreshEventProductionLineViewRefresh final : public framework::AEvent<economy::GemRefreshEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::GemRefreshEvent a) override;
};

class RemoveAdEventProductionLineViewRefresh final : public framework::AEvent<offers::RemoveAdEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, offers::RemoveAdEvent a) override;
};

class ProductionLineUnlockEventProductionLineViewRefresh final
    : public framework::AEvent<production::ProductionLineUnlockEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProductionLineUnlockEvent a) override;
};

class ProductionLineAvailableFinishEventViewRefresh final
    : public framework::AEvent<production::ProductionLineAvailableFinishEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProductionLineAvailableFinishEvent a) override;
};

class ProductionLineManuelAvailableEventViewRefresh final
    : public framework::AEvent<production::ProductionLineManuelAvailableEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProductionLineManuelAvailableEvent a) override;
};

/// The next-line rule: when the unlocked producer completes its line, the line after the world's most
/// recently unlocked one unlocks if its price can be paid; either way that line's view and the camera's
/// framing are refreshed.
class ProducerUnlockEventProductionLineViewRefresh final : public framework::AEvent<production::ProducerUnlockEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerUnlockEvent a) override;
};

/// The same rule whenever the wallet changes, for the current world: a next line its wallet could not pay
/// when its predecessor was completed unlocks as soon as the money is there, since no window sells it.
class MoneyRefreshEventProductionLineUnlockNext final : public framework::AEvent<economy::MoneyRefreshEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::MoneyRefreshEvent a) override;
};

} // namespace presentation
