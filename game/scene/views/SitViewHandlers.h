#pragma once

// The seat views' event handlers. The money, gem and backpack events refresh every seat of every world
// (the ad-ticket gain those of the unlocked worlds) whose seat has a view, re-reading the model rather than
// the events' values; the seats feature's activation and a seat's unlock refresh that auditorium (the
// model's own handler of the activation starts the current world's seats).

#include "engine/async/Task.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/AEvent.h"
#include "game/production/seat/Sit.h"

namespace presentation {

class GemRefreshEventSitViewRefresh final : public framework::AEvent<economy::GemRefreshEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::GemRefreshEvent a) override;
};

class MoneyRefreshEventSitViewRefresh final : public framework::AEvent<economy::MoneyRefreshEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::MoneyRefreshEvent a) override;
};

class PocketUseEventSitViewRefresh final : public framework::AEvent<economy::PocketUseEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::PocketUseEvent a) override;
};

class PocketGainAdTicketEventSitViewRefresh final : public framework::AEvent<economy::PocketGainAdTicketEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::PocketGainAdTicketEvent a) override;
};

class SitFeatureActiveEventSitViewRefresh final : public framework::AEvent<production::SitFeatureActiveEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::SitFeatureActiveEvent a) override;
};

class SitUnlockEventSitViewRefresh final : public framework::AEvent<production::SitUnlockEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::SitUnlockEvent a) override;
};

} // namespace presentation
