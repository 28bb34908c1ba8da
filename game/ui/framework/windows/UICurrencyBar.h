#pragma once

// The currency bar: a window of its own on the lowest layer, always there once the main window first
// showed it, holding the currency strip (ESCurrencyBar). While the in-game store or the battle pass is
// shown it moves to the Other layer, above them, keeping its place on screen, and shows gems and musical
// coins instead of money and gems. It keeps no count of the windows that lifted it: the first of them to
// hide puts it back.
//
// Sections: the window and its view - events - systems - handlers.

#include "engine/async/Task.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ESCurrencyBar.h"

namespace ui {

class UICurrencyBar final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UICurrencyBar;

    /// Parented under the Other layer's root (while the store or the battle pass is shown).
    bool isOtherRoot = false;
};

class UICurrencyBarViewComponent final : public UIView {
public:
    ESNode<ESCurrencyBar> ES_CurrencyBar{this, UIUtil::CurrencyBarFlyTargets::kWidget};
};

// Events

/// The in-game store or the battle-pass window was shown: the bar goes above it.
struct ShowCurrencyEvent {};
/// Either of them was hidden: the bar goes back down.
struct HideCurrencyEvent {};

// Systems

namespace UICurrencyBarSystem {

void RegisterUIEvent(UICurrencyBar& self);
/// The strip's show step, then Refresh; the context is not used.
async::Task<> ShowWindowAsync(UICurrencyBar& self, framework::Entity* contextData);
/// Money under the Under layer, musical coins under the Other layer, gems on both (each once ever held).
void Refresh(UICurrencyBar& self);
void RefreshPerSecondTotalIncome(UICurrencyBar& self);
/// Moves the bar under the Other layer's root, keeping its place on screen, and refreshes it.
void SetOtherRootAsParent(UICurrencyBar& self);
/// Moves it back under the Under layer's root the same way.
void SetUnderRootAsParent(UICurrencyBar& self);

} // namespace UICurrencyBarSystem

class UICurrencyBarEventHandler final : public AUIEventHandler<UICurrencyBar, UICurrencyBarViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

// Handlers: each acts only on a bar that was created.

class ShowCurrencyEventUICurrencyBarRefresh final : public framework::AEvent<ShowCurrencyEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, ShowCurrencyEvent a) override;
};

class HideCurrencyEventUICurrencyBarRefresh final : public framework::AEvent<HideCurrencyEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, HideCurrencyEvent a) override;
};

class ConductorLevelUpEventUICurrencyBarRefresh final : public framework::AEvent<production::ConductorLevelUpEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ConductorLevelUpEvent a) override;
};

class ProducerManualAvailableEventUICurrencyBarRefresh final
    : public framework::AEvent<production::ProducerManualAvailableEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerManualAvailableEvent a) override;
};

} // namespace ui
