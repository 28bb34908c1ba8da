/*
 * Runs the two main-window buttons that lead to the upgrade window and decides when each one and
 * its tutorial finger show. Both read the current world's production lines and the player's saved
 * first-click flags, and both open the window through ShowUpgradeWindow. The upgrade button also
 * moves the camera, which the window's close moves back; the new-line button instead scrolls the
 * list to its end. A click sets its flag first and then refreshes the finger, because the finger's
 * condition reads that flag.
 */
#include "game/ui/main/upgrade/UpgradeButtons.h"

#include "game/economy/GameStatsComponent.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/main/upgrade/UIUpgrade.h"

namespace ui {
namespace {

using economy::GameStatsType;
using framework::ScriptBehaviourExtension::SetActiveEx;

// Null when there is no scene, no current world or no line component. Callers treat that as
// nothing to offer.
production::ProductionLineComponent* CurrentLines(const framework::Entity& self) {
    const framework::EntityScene* scene = self.Domain();
    const production::World* world = scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr;
    return world ? world->GetComponent<production::ProductionLineComponent>() : nullptr;
}

// Null when the line has no producers, so callers test the result.
production::Producer* FirstProducerOf(const production::ProductionLine& line) {
    return production::ProducerComponentSystem::GetFirstChild(
        production::ProductionLineSystem::GetProducerComponent(line));
}

// The first producer of the current world's first line: the one the tutorial levels.
bool FirstProducerCanLevel(const framework::Entity& self) {
    const production::ProductionLineComponent* lines = CurrentLines(self);
    const production::ProductionLine* line =
        lines ? production::ProductionLineComponentSystem::GetFirstChild(*lines) : nullptr;
    const production::Producer* first = line ? FirstProducerOf(*line) : nullptr;
    // A missing world, line or producer counts as unable to level, which hides whatever depends on
    // it.
    return first && production::ProducerSystem::CanLevelUp(*first);
}

scene::SceneObject* NodeOf(const scene::Component* component) {
    return component ? &component->Owner() : nullptr;
}

UIComponent* WindowsOf(const framework::Entity& self) {
    framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<UIComponent>() : nullptr;
}

/// Sets `flag` when it is not set yet; true when it did.
bool SetFirst(const framework::Entity& self, GameStatsType flag) {
    economy::GameStatsComponent* stats = Stats(self);
    // Missing stats also give false, so a caller cannot take false to mean that the flag is set.
    if (!stats || economy::GameStatsComponentSystem::GetBool(*stats, flag)) return false;
    economy::GameStatsComponentSystem::SetBool(*stats, flag);
    return true;
}

async::Task<> OpenScrolled(UIComponent& windows) {
    // The window manager can go away while the open is awaited, so it is looked up again before
    // the scroll.
    const framework::EntityRef<UIComponent> manager(windows);
    co_await ShowUpgradeWindow(windows);
    UIComponent* live = manager.Get();
    // Asked for only after the open, since on the very first open the window does not exist before
    // it.
    if (UIUpgrade* window = live ? UIComponentSystem::GetWindow<UIUpgrade>(*live) : nullptr)
        UIUpgradeSystem::ScrollToPosition(*window);
}

} // namespace

// The upgrade button

void ESUpgradeBtnSystem::RegisterUIEvent(ESUpgradeBtn& self) {
    AddClick(self, self.View()->E_UpgradeBtn(), &OpenUpgrade);
}

void ESUpgradeBtnSystem::ShowWindow(ESUpgradeBtn& self, framework::Entity*) {
    Refresh(self);
}

void ESUpgradeBtnSystem::Refresh(ESUpgradeBtn& self) {
    ESUpgradeBtnViewComponent& view = *self.View();
    const bool opened = Flag(self, GameStatsType::HasClickOpenUpgradeBtn);
    // Once opened, the button stays for good. Before that it needs both a sale click and a first
    // producer that can level: with the sale clicked but too little to level, it is hidden, and it
    // can hide again until the first open.
    SetActiveEx(view.uiTransform,
                opened || (Flag(self, GameStatsType::HasClickSaleBtn) && FirstProducerCanLevel(self)));
    const production::ProductionLineComponent* lines = CurrentLines(self);
    // Off when there are no lines.
    framework::ScriptBehaviourExtension::SetActive(
        view.E_RedDotImage(), lines && production::ProductionLineComponentSystem::HasRedDot(*lines));
    RefreshGuide(self);
    RefreshGuide1(self);
}

void ESUpgradeBtnSystem::RefreshGuide(ESUpgradeBtn& self) {
    // Shows before the first open only. The next finger needs that same flag set, so the two are
    // never wanted together although they share one anchor.
    const bool show = FirstProducerCanLevel(self) && !Flag(self, GameStatsType::HasClickOpenUpgradeBtn);
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView, show, NodeOf(self.View()->E_FingerGuide()));
}

void ESUpgradeBtnSystem::RefreshGuide1(ESUpgradeBtn& self) {
    // Waits until the first producer can level again after the first open, and ends with the
    // second open.
    const bool show = Flag(self, GameStatsType::HasClickOpenUpgradeBtn) && FirstProducerCanLevel(self) &&
                      !Flag(self, GameStatsType::HasSecondClickOpenUpgradeBtn);
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView1, show, NodeOf(self.View()->E_FingerGuide()));
}

void ESUpgradeBtnSystem::OpenUpgrade(ESUpgradeBtn& self) {
    // One tap sets at most one flag: tap 1 the first, tap 2 the second, tap 3 neither. The else
    // keeps a single tap from setting both, which would skip the second finger. The window's own
    // second finger also waits for the second flag.
    if (SetFirst(self, GameStatsType::HasClickOpenUpgradeBtn))
        RefreshGuide(self);
    else if (SetFirst(self, GameStatsType::HasSecondClickOpenUpgradeBtn))
        RefreshGuide1(self);
    framework::EntityScene* scene = self.Domain();
    // The offset is turned on here and turned off when the window's close begins.
    if (auto* camera = scene ? scene->GetComponent<presentation::CameraViewComponent>() : nullptr)
        presentation::CameraViewComponentSystem::EnableOffsetOnUpgradePanel(*camera);
    if (UIComponent* windows = WindowsOf(self)) ShowUpgradeWindow(*windows).Forget();
}

// The new-line button

void ESNewProductionLineUnlockInfoSystem::RegisterUIEvent(ESNewProductionLineUnlockInfo& self) {
    AddClick(self, self.View()->E_NewProductionLineUnlockInfoButton(), &OnNew);
}

void ESNewProductionLineUnlockInfoSystem::ShowWindow(ESNewProductionLineUnlockInfo& self, framework::Entity*) {
    Refresh(self);
}

void ESNewProductionLineUnlockInfoSystem::Refresh(ESNewProductionLineUnlockInfo& self) {
    const production::ProductionLineComponent* lines = CurrentLines(self);
    // The last unlocked line, not the last in the chain.
    const production::ProductionLine* newest =
        lines ? production::ProductionLineComponentSystem::GetLastUnlockChild(*lines) : nullptr;
    scene::ObjectRef widget = self.View()->uiTransform;
    // With no usable line the finger is left as it was; it is refreshed only when the button has
    // been judged below.
    if (!newest || newest->IsDisposed()) {
        SetActiveEx(widget, false);
        return;
    }
    // The button leads to the new line's rows, which show once its wait is over.
    const production::Producer* first = FirstProducerOf(*newest);
    // All three must hold: the line has a producer, its wait is over, and that first producer can
    // be unlocked now. Once it is unlocked or cannot be paid for, the button has nothing to lead
    // to.
    SetActiveEx(widget, first && economy::FeatureGroup::IsManualAvailable(*newest) &&
                            production::ProducerSystem::CanUnlock(*first));
    RefreshGuide(self);
}

void ESNewProductionLineUnlockInfoSystem::RefreshGuide(ESNewProductionLineUnlockInfo& self) {
    uikit::RectTransform* guide = self.View()->EG_Guide();
    // Wanted until the button's first click; it does not depend on whether the button itself is
    // shown.
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView,
                               !Flag(self, GameStatsType::HasClickUnlockProductionLineBtn),
                               guide ? &guide->Owner() : nullptr);
}

void ESNewProductionLineUnlockInfoSystem::OnNew(ESNewProductionLineUnlockInfo& self) {
    const production::ProductionLineComponent* lines = CurrentLines(self);
    // The line is looked up again because it may have gone since the last refresh; a tap then
    // neither sets the flag nor opens the window.
    if (!lines || !production::ProductionLineComponentSystem::GetLastUnlockChild(*lines)) return;
    if (SetFirst(self, GameStatsType::HasClickUnlockProductionLineBtn)) RefreshGuide(self);
    // The scroll goes to the bottom of the list, the end where the newest line's rows belong.
    if (UIComponent* windows = WindowsOf(self)) OpenScrolled(*windows).Forget();
}

} // namespace ui
