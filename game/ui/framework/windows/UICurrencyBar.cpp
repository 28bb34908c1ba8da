/*
 * Runs the currency bar window by handing the work to the strip inside it. Window steps arrive
 * through UICurrencyBarEventHandler, game events through the four event classes, which look the
 * bar up in the window manager. The two share isOtherRoot: MoveUnder sets it and changes the
 * parent, and Refresh reads it to choose the currencies.
 */
#include "game/ui/framework/windows/UICurrencyBar.h"

#include "game/framework/EntityScene.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui {
namespace {

// Null when the window has no view component or the view has no strip; the operations below then
// do nothing.
ESCurrencyBar* Strip(UICurrencyBar& self) {
    auto* view = self.GetComponent<UICurrencyBarViewComponent>();
    return view ? view->ES_CurrencyBar() : nullptr;
}

void MoveUnder(UICurrencyBar& self, bool otherRoot) {
    // Set before the Refresh below, which reads it, and set even when the node cannot be moved.
    self.isOtherRoot = otherRoot;
    const framework::EntityScene* scene = self.Domain();
    const UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr;
    const auto* view = self.GetComponent<UICurrencyBarViewComponent>();
    scene::SceneObject* bar = view ? view->UITransform() : nullptr;
    // The `true` keeps the bar's place on screen while its parent changes.
    if (windows && bar) bar->SetParent(otherRoot ? windows->OtherRoot.Get() : windows->UnderRoot.Get(), true);
    UICurrencyBarSystem::Refresh(self);
}

// A scene without a window manager also gives null, which the event classes take as nothing to do.
UICurrencyBar* CreatedBar(const framework::EntityScene& scene) {
    const UIComponent* windows = scene.GetComponent<UIComponent>();
    return windows ? UIComponentSystem::GetWindow<UICurrencyBar>(*windows) : nullptr;
}

} // namespace

void UICurrencyBarSystem::RegisterUIEvent(UICurrencyBar& self) {
    if (ESCurrencyBar* strip = Strip(self)) ESCurrencyBarSystem::RegisterUIEvent(*strip);
}

async::Task<> UICurrencyBarSystem::ShowWindowAsync(UICurrencyBar& self, framework::Entity* contextData) {
    // The strip's own show step goes first, then Refresh applies the currencies of the current
    // layer, so a bar shown again while lifted still has gems and musical coins.
    if (ESCurrencyBar* strip = Strip(self)) ESCurrencyBarSystem::ShowWindow(*strip, contextData);
    Refresh(self);
    // Nothing is awaited here; the co_return is what makes this function a coroutine that can
    // return a Task.
    co_return;
}

void UICurrencyBarSystem::Refresh(UICurrencyBar& self) {
    // The three flags are money, gems and musical coins: true, true, false under the Under layer,
    // and false, true, true under the Other layer.
    if (ESCurrencyBar* strip = Strip(self))
        ESCurrencyBarSystem::Refresh(*strip, !self.isOtherRoot, true, self.isOtherRoot);
}

void UICurrencyBarSystem::RefreshPerSecondTotalIncome(UICurrencyBar& self) {
    if (ESCurrencyBar* strip = Strip(self)) ESCurrencyBarSystem::RefreshPerSecondTotalIncome(*strip);
}

void UICurrencyBarSystem::SetOtherRootAsParent(UICurrencyBar& self) {
    MoveUnder(self, true);
}

void UICurrencyBarSystem::SetUnderRootAsParent(UICurrencyBar& self) {
    MoveUnder(self, false);
}

void UICurrencyBarEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UICurrencyBar* bar = uiWindow.GetComponent<UICurrencyBar>()) UICurrencyBarSystem::RegisterUIEvent(*bar);
}

async::Task<> UICurrencyBarEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UICurrencyBar* bar = uiWindow.GetComponent<UICurrencyBar>())
        co_await UICurrencyBarSystem::ShowWindowAsync(*bar, contextData);
}

async::Task<> ShowCurrencyEventUICurrencyBarRefresh::Run(framework::EntityScene& scene, ShowCurrencyEvent) {
    // A repeated show event sets the same parent and flag again and refreshes once more.
    if (UICurrencyBar* bar = CreatedBar(scene)) UICurrencyBarSystem::SetOtherRootAsParent(*bar);
    co_return;
}

async::Task<> HideCurrencyEventUICurrencyBarRefresh::Run(framework::EntityScene& scene, HideCurrencyEvent) {
    if (UICurrencyBar* bar = CreatedBar(scene)) UICurrencyBarSystem::SetUnderRootAsParent(*bar);
    co_return;
}

async::Task<> ConductorLevelUpEventUICurrencyBarRefresh::Run(framework::EntityScene& scene,
                                                             production::ConductorLevelUpEvent) {
    // Leaves the parent, isOtherRoot and the choice of currencies alone, so it works the same on
    // either layer.
    if (UICurrencyBar* bar = CreatedBar(scene)) UICurrencyBarSystem::RefreshPerSecondTotalIncome(*bar);
    co_return;
}

async::Task<> ProducerManualAvailableEventUICurrencyBarRefresh::Run(framework::EntityScene& scene,
                                                                    production::ProducerManualAvailableEvent) {
    // The same narrow refresh as for a conductor's level-up.
    if (UICurrencyBar* bar = CreatedBar(scene)) UICurrencyBarSystem::RefreshPerSecondTotalIncome(*bar);
    co_return;
}

} // namespace ui
