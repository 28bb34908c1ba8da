#pragma once

// The world views' event handlers: production starts and stops with its world's show and hide, the main
// screen's panels on a world follow the wallet and its producers, and a reset world's whole view is built
// anew behind the loading window. Each does nothing where its world, view or panel is missing.

#include "engine/async/Task.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/AEvent.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/world/WorldEvents.h"
#include "game/scene/device/SettingMusicEvent.h"

namespace presentation {

/// The shown world's lines start their production, and its conductor's music starts.
class ShowWorldEventViewRefresh final : public framework::AEvent<production::ShowWorldEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ShowWorldEvent a) override;
};

/// The hidden world's lines stop their production.
class HideWorldEventViewRefresh final : public framework::AEvent<production::HideWorldEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::HideWorldEvent a) override;
};

/// Every producer's music layer of every world, hidden ones too, follows the music setting.
class SettingMusicEventMusicRefresh final : public framework::AEvent<SettingMusicEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, SettingMusicEvent a) override;
};

/// The current world's reset panel, then its unlock-first-line panel.
class MoneyRefreshEventWorldViewRefresh final : public framework::AEvent<economy::MoneyRefreshEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::MoneyRefreshEvent a) override;
};

/// The reset panel of the producer's own world, shown or not.
class ProducerLevelUpEventWorldViewRefresh final : public framework::AEvent<production::ProducerLevelUpEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerLevelUpEvent a) override;
};

/// Both panels of the producer's world.
class ProducerManualAvailableEventWorldViewRefresh final
    : public framework::AEvent<production::ProducerManualAvailableEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerManualAvailableEvent a) override;
};

class ProducerUnlockEventWorldViewRefresh final : public framework::AEvent<production::ProducerUnlockEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerUnlockEvent a) override;
};

/// The reset world's view is replaced, behind the loading window: the analytics event, the main window
/// hidden, the loading window shown, the old view and its instance gone, a new one built, the world's
/// stars reset, the world shown, the main window shown again and the loading window hidden last.
class WorldResetEventWorldViewRefresh final : public framework::AEvent<production::WorldResetEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::WorldResetEvent a) override;
};

} // namespace presentation
