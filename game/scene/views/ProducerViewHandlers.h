#pragma once

// The producer views' event handlers: a station follows its producer's cat-ad timer, availability,
// level-ups, acknowledgement, product replacement, reset, stars and unlock (with the analytics events of
// five of them); the current world's stations follow the wallet and the ad state; a shown world's working
// cats greet the player again. The reset handler restarts the producer's stars and cats before the view
// clears its operators and loads one cat in the new skin. Each does nothing where its world, producer, view
// or window is missing.

#include "engine/async/Task.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/AEvent.h"
#include "game/offers/ads/AdEvents.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/world/WorldEvents.h"

namespace presentation {

class CatAdTimerStartEventProducerViewRefresh final : public framework::AEvent<production::CatAdTimerStartEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::CatAdTimerStartEvent a) override;
};

class GemRefreshEventProducerViewRefresh final : public framework::AEvent<economy::GemRefreshEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::GemRefreshEvent a) override;
};

class MoneyRefreshEventProducerViewRefresh final : public framework::AEvent<economy::MoneyRefreshEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::MoneyRefreshEvent a) override;
};

class RemoveAdEventProducerViewRefresh final : public framework::AEvent<offers::RemoveAdEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, offers::RemoveAdEvent a) override;
};

class ProducerAdAddPeopleEventProducerViewRefresh final
    : public framework::AEvent<production::ProducerAdAddPeopleEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerAdAddPeopleEvent a) override;
};

class ProducerAvailableEventViewRefresh final : public framework::AEvent<production::ProducerAvailableEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerAvailableEvent a) override;
};

class ProducerLevelUpEventProducerViewRefresh final : public framework::AEvent<production::ProducerLevelUpEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerLevelUpEvent a) override;
};

class ProducerManualAvailableEventViewRefresh final
    : public framework::AEvent<production::ProducerManualAvailableEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerManualAvailableEvent a) override;
};

class ProducerReplaceItemEventProducerViewRefresh final
    : public framework::AEvent<production::ProducerReplaceItemEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerReplaceItemEvent a) override;
};

class ProducerResetEventProducerViewRefresh final : public framework::AEvent<production::ProducerResetEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerResetEvent a) override;
};

class ProducerStarEventProducerViewRefresh final : public framework::AEvent<production::ProducerStarEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerStarEvent a) override;
};

class ProducerUnlockEventProducerViewRefresh final : public framework::AEvent<production::ProducerUnlockEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerUnlockEvent a) override;
};

class ShowWorldEventProducerViewPlayAnim final : public framework::AEvent<production::ShowWorldEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ShowWorldEvent a) override;
};

} // namespace presentation
