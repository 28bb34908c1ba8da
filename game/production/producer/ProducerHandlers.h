#pragma once

// The producer family's event and timer handlers.

#include "engine/async/Task.h"
#include "game/framework/AEvent.h"
#include "game/framework/AInvokeHandler.h"
#include "game/production/producer/ProducerEvents.h"

namespace production {

/// TimerInvokeType::ProducerAvailable: a second of a producer's wait; the gem price falls with it.
class ProducerAvailableTimer final : public framework::ATimer<Producer> {
protected:
    void Run(Producer* self) override;
};

/// TimerInvokeType::ProductionLineAvailable: a second of a line's wait.
class ProductionLineAvailableTimer final : public framework::ATimer<ProductionLine> {
protected:
    void Run(ProductionLine* self) override;
};

/// TimerInvokeType::ESUpgradeBarCatAd: the cat-ad offer ends untaken.
class ProducerCatActionTimer final : public framework::ATimer<Producer> {
protected:
    void Run(Producer* self) override;
};

/// TimerInvokeType::ESUpgradeBarFiveUpgrade: the five-level offer may show again.
class ProducerFiveUpgradeReappearTimer final : public framework::ATimer<Producer> {
protected:
    void Run(Producer* self) override;
};

/// Offers the producer's new level to every feature switch of the game.
class ProducerLevelUpEventFeatureActivate final : public framework::AEvent<ProducerLevelUpEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, ProducerLevelUpEvent a) override;
};

/// Offers the newly acknowledged producer to every feature switch of the game.
class ProducerManualAvailableEventFeatureActive final : public framework::AEvent<ProducerManualAvailableEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, ProducerManualAvailableEvent a) override;
};

/// Every producer star is a star of its world.
class ProducerStarEventWorldProgress final : public framework::AEvent<ProducerStarEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, ProducerStarEvent a) override;
};

} // namespace production
