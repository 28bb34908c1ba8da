/*
 * Drives the settings window from one table: each row of kSwitches joins a toggle of the view, a
 * flag of the saved settings and the handler that runs on a change. RegisterUIEvent walks the
 * table to attach listeners, and ShowWindowAsync walks it again to copy flags to toggles, so both
 * cover the same switches. The settings are looked up through the window's scene on each use;
 * without a scene or settings component, reads and writes of flags are skipped.
 * UISettingEventHandler only finds the UISetting on the framework's window and passes the call on.
 */
#include "game/ui/framework/windows/UISetting.h"

#include "game/economy/SettingComponent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/scene/assets/DomainEvents.h"
#include "game/scene/device/SettingMusicEvent.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui {
namespace {

economy::SettingComponent* SettingsOf(const UISetting& self) {
    framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<economy::SettingComponent>() : nullptr;
}

using ToggleNode = ENode<uikit::Toggle> UISettingViewComponent::*;
using ToggleHandler = void (*)(UISetting&, bool);

// The toggle and the flag are pointers to members, so a row names no instance; the caller applies
// them to the view and settings it holds. A new switch needs a row here and a handler that writes
// the same flag.
struct Switch {
    ToggleNode toggle;
    bool economy::SettingComponent::*flag;
    ToggleHandler handler;
};

// In the order the switches are bound and shown.
const Switch kSwitches[] = {
    {&UISettingViewComponent::E_MusicSettingToggle, &economy::SettingComponent::musicOn, &UISettingSystem::OnMusic},
    {&UISettingViewComponent::E_SoundSettingToggle, &economy::SettingComponent::soundOn, &UISettingSystem::OnSound},
    {&UISettingViewComponent::E_VibrationSettingToggle, &economy::SettingComponent::vibrationOn,
     &UISettingSystem::OnVibration},
};

void SetFlag(UISetting& self, bool economy::SettingComponent::*flag, bool b) {
    if (economy::SettingComponent* settings = SettingsOf(self)) settings->*flag = b;
}

} // namespace

void UISettingSystem::RegisterUIEvent(UISetting& self) {
    UISettingViewComponent* view = self.GetComponent<UISettingViewComponent>();
    for (const Switch& entry : kSwitches) {
        uikit::Toggle* toggle = (view->*entry.toggle)();
        if (!toggle) continue;
        // The listener holds an entity reference instead of the window itself, because the toggle
        // may fire once the window is gone; Get then yields null and the change is dropped.
        toggle->OnValueChanged().Add([window = framework::EntityRef<UISetting>(self), handler = entry.handler](bool b) {
            if (UISetting* live = window.Get()) handler(*live, b);
        });
    }
    if (ESCloseBtn* close = view->ES_CloseBtn()) ESCloseBtnSystem::RegisterUIEvent(*close);
}

async::Task<> UISettingSystem::ShowWindowAsync(UISetting& self, framework::Entity*) {
    UISettingViewComponent* view = self.GetComponent<UISettingViewComponent>();
    if (ESCloseBtn* close = view->ES_CloseBtn()) ESCloseBtnSystem::ShowWindow(*close, self.Parent());
    // Shown without notifying, so that opening the window writes no flag and tells the music nothing.
    if (const economy::SettingComponent* settings = SettingsOf(self)) {
        for (const Switch& entry : kSwitches) {
            if (uikit::Toggle* toggle = (view->*entry.toggle)()) toggle->SetIsOnWithoutNotify(settings->*entry.flag);
        }
    }
    co_return;
}

void UISettingSystem::OnMusic(UISetting& self, bool b) {
    SetFlag(self, &economy::SettingComponent::musicOn, b);
    // The event carries the opposite of the switch: turning music on (b = true) publishes data =
    // false. It goes out even when no settings component took the flag.
    presentation::PublishFrom(self, presentation::SettingMusicEvent{.data = !b});
}

void UISettingSystem::OnSound(UISetting& self, bool b) {
    SetFlag(self, &economy::SettingComponent::soundOn, b);
}

void UISettingSystem::OnVibration(UISetting& self, bool b) {
    SetFlag(self, &economy::SettingComponent::vibrationOn, b);
}

void UISettingEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UISetting* window = uiWindow.GetComponent<UISetting>()) UISettingSystem::RegisterUIEvent(*window);
}

async::Task<> UISettingEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UISetting* window = uiWindow.GetComponent<UISetting>())
        co_await UISettingSystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
