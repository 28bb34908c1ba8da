/*
 * Drives the turntable button and its reminder on the main screen. A click on the button stores
 * the first-click flag, restarts the reminder's wait and opens the wheel. The reminder's
 * visibility is recomputed in Refresh from that flag, the turntable's state and the wait's timer,
 * so starting, stopping and running out all end in a Refresh. The wheel window reaches the same
 * reminder through OfMainWindow, and the spin guide through ReStartOnMainWindow.
 */
#include "game/ui/offers/turntable/TurntableButtons.h"

#include "game/economy/GameStatsComponent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/TimerInvokeType.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/timed/Turntable.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/main/UIMain.h"

namespace ui {
namespace {

using economy::GameStatsType;

// Null when the entity has no scene or the scene lacks the component. The callers below treat that
// as not clicked, not unlocked or nothing to do.
template <class T> T* SceneComponent(const framework::Entity& self) {
    const framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<T>() : nullptr;
}

bool ClickedOnce(const framework::Entity& self) {
    const auto* stats = SceneComponent<economy::GameStatsComponent>(self);
    return stats && economy::GameStatsComponentSystem::GetBool(*stats, GameStatsType::HasClickTurntableBtn);
}

bool Unlocked(const framework::Entity& self) {
    const auto* turntable = SceneComponent<offers::TurntableComponent>(self);
    return turntable && turntable->hasUnlock;
}

void OpenWindow(const framework::Entity& self, UIWindowId id) {
    if (UIComponent* windows = SceneComponent<UIComponent>(self)) UIComponentSystem::ShowWindow(*windows, id).Forget();
}

// The listener holds an entity reference instead of the widget itself, so a click that arrives
// after the widget is gone does nothing.
template <class W> void OnClick(W& self, uikit::Button* button, void (*handler)(W&)) {
    if (!button) return;
    button->OnClick().Add([widget = framework::EntityRef<W>(self), handler] {
        if (W* live = widget.Get()) handler(*live);
    });
}

ESTurnTableTipBtn* ReminderOf(UIMain& main) {
    UIMainViewComponent* view = main.GetComponent<UIMainViewComponent>();
    framework::Entity* hosted = view ? view->Hosted(MainSlot::TurnTableTipBtn) : nullptr;
    // The slot yields a plain entity, so its type is checked before the static cast.
    return hosted && framework::IsA<ESTurnTableTipBtn>(*hosted) ? static_cast<ESTurnTableTipBtn*>(hosted) : nullptr;
}

} // namespace

// The turntable button

void ESSlewingBtnSystem::RegisterUIEvent(ESSlewingBtn& self) {
    OnClick(self, self.View()->E_SlewingButton(), &OnOpenLuckyTurntable);
}

void ESSlewingBtnSystem::OnOpenLuckyTurntable(ESSlewingBtn& self) {
    if (auto* stats = SceneComponent<economy::GameStatsComponent>(self);
        stats && !economy::GameStatsComponentSystem::GetBool(*stats, GameStatsType::HasClickTurntableBtn)) {
        // The flag must be set before RefreshGuide, which reads it back through ClickedOnce to
        // take the finger away. It also has to precede the restart below, whose Refresh requires
        // it.
        economy::GameStatsComponentSystem::SetBool(*stats, GameStatsType::HasClickTurntableBtn);
        RefreshGuide(self);
    }
    if (ESTurnTableTipBtn* reminder = ESTurnTableTipBtnSystem::OfMainWindow(self))
        ESTurnTableTipBtnSystem::ReStart(*reminder);
    OpenWindow(self, UIWindowId::UILuckyTurntable);
}

void ESSlewingBtnSystem::Refresh(ESSlewingBtn& self) {
    RefreshGuide(self);
}

void ESSlewingBtnSystem::RefreshGuide(ESSlewingBtn& self) {
    uikit::Image* icon = self.View()->E_SlewingIcon();
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView, !ClickedOnce(self) && Unlocked(self),
                               icon ? &icon->Owner() : nullptr);
}

void ESSlewingBtnSystem::SetActive(ESSlewingBtn& self, bool visible) {
    framework::ScriptBehaviourExtension::SetActiveEx(self.View()->uiTransform, visible);
}

// The reminder

void ESTurnTableTipBtnSystem::RegisterUIEvent(ESTurnTableTipBtn& self) {
    // The timer has to exist before Start can begin a wait. As a child entity it belongs to this
    // widget.
    self.timer = economy::WrapRepeatedTimerFactory::NewChild(self);
    OnClick(self, self.View()->E_TurnTableTipBtn(), &OnBtn);
}

void ESTurnTableTipBtnSystem::OnBtn(ESTurnTableTipBtn& self) {
    OpenWindow(self, UIWindowId::UIGuideSpin);
}

void ESTurnTableTipBtnSystem::ShowWindow(ESTurnTableTipBtn& self, framework::Entity*) {
    // Start returns early without a refresh when no spin is available, so this call is what hides
    // the reminder in that case.
    Refresh(self);
    Start(self);
}

void ESTurnTableTipBtnSystem::Refresh(ESTurnTableTipBtn& self) {
    const economy::WrapRepeatedTimer* timer = self.timer.Get();
    const bool waiting = timer && economy::WrapRepeatedTimerSystem::HasTimer(*timer);
    framework::ScriptBehaviourExtension::SetActiveEx(self.View()->uiTransform,
                                                     ClickedOnce(self) && CanStart(self) && !waiting);
}

bool ESTurnTableTipBtnSystem::CanStart(const ESTurnTableTipBtn& self) {
    const auto* turntable = SceneComponent<offers::TurntableComponent>(self);
    return turntable && turntable->hasUnlock && offers::TurntableComponentSystem::HasTimes(*turntable);
}

void ESTurnTableTipBtnSystem::Start(ESTurnTableTipBtn& self) {
    if (!CanStart(self)) return;
    if (economy::WrapRepeatedTimer* timer = self.timer.Get())
        economy::WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::ESTurntableTipTimer,
                                                ESTurnTableTipBtn::kWaitMs);
    // With the wait now running, this Refresh hides the reminder until the timer ends.
    Refresh(self);
}

void ESTurnTableTipBtnSystem::Stop(ESTurnTableTipBtn& self) {
    if (economy::WrapRepeatedTimer* timer = self.timer.Get()) economy::WrapRepeatedTimerSystem::Stop(*timer);
    Refresh(self);
}

void ESTurnTableTipBtnSystem::ReStart(ESTurnTableTipBtn& self) {
    // With the turntable locked or no spins left, a running wait is left alone. When it ends,
    // Refresh still keeps the reminder hidden because CanStart fails there too.
    if (!CanStart(self)) return;
    // A running wait would otherwise keep its old progress. Stop may show the reminder for a
    // moment, but Start hides it again within the same call.
    Stop(self);
    Start(self);
}

ESTurnTableTipBtn* ESTurnTableTipBtnSystem::OfMainWindow(const framework::Entity& anyInScene) {
    UIMain* main = GetMainWindow(anyInScene);
    return main ? ReminderOf(*main) : nullptr;
}

void ESTurnTableTipBtnSystem::ReStartOnMainWindow(UIWindow& mainWindow) {
    UIMain* main = mainWindow.GetComponent<UIMain>();
    if (ESTurnTableTipBtn* reminder = main ? ReminderOf(*main) : nullptr) ReStart(*reminder);
}

void ESTurnTableTipBtnTimer::Run(ESTurnTableTipBtn* self) {
    // Stopping clears the running wait, so that the Refresh inside Stop no longer sees one and can
    // show the reminder.
    if (self) ESTurnTableTipBtnSystem::Stop(*self);
}

} // namespace ui
