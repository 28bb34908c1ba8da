#pragma once

// The conductor views' event handlers: the cat placed on unlock, the star of a level-up, the appear
// animation on a world's show, the music setting for every world's conductor (hidden ones too), and the
// skin on the special line's grant and on the senior-conductor ad's start and stop. Each does nothing
// where its conductor, view or cat is missing.

#include "engine/async/Task.h"
#include "game/framework/AEvent.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/production/world/WorldEvents.h"
#include "game/scene/device/SettingMusicEvent.h"

namespace presentation {

class ConductorUnlockEventViewRefresh final : public framework::AEvent<production::ConductorUnlockEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ConductorUnlockEvent a) override;
};

class ConductorLevelUpEventPlayUpgradeParticle final : public framework::AEvent<production::ConductorLevelUpEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ConductorLevelUpEvent a) override;
};

class ShowWorldEventConductorViewPlayAnim final : public framework::AEvent<production::ShowWorldEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ShowWorldEvent a) override;
};

class SettingMusicEventConductorMusicRefresh final : public framework::AEvent<SettingMusicEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, SettingMusicEvent a) override;
};

class SpecialProductionLinePurchaseEventViewRefresh final
    : public framework::AEvent<production::SpecialProductionLinePurchaseEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::SpecialProductionLinePurchaseEvent a) override;
};

/// Only the senior-conductor ad touches the conductor; an ad type outside the known four fails.
class SpecialAdActionStartEventConductorViewRefresh final
    : public framework::AEvent<offers::SpecialAdActionStartEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, offers::SpecialAdActionStartEvent a) override;
};

class SpecialAdActionStopEventConductorViewRefresh final : public framework::AEvent<offers::SpecialAdActionStopEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, offers::SpecialAdActionStopEvent a) override;
};

} // namespace presentation
