/*
 * Carries focus and pause notices from DeviceControl to the event handlers of the component's
 * domain, and plays a haptic pulse on request. Awake gives the script a DeviceEvents listener,
 * whose calls go through the system functions to PublishFrom, and Destroy takes it back. The pulse
 * uses none of this: it reads the player's setting and calls the engine directly.
 */
#include "game/scene/device/DeviceViewComponent.h"

#include <memory>

#include "game/economy/SettingComponent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SaveEvents.h"
#include "game/scene/assets/DomainEvents.h"

namespace presentation {
namespace {

constexpr float kPulseAmplitude = 0.2f;
constexpr float kPulseFrequency = 0.3f;

class DeviceEvents final : public device::DeviceListener {
public:
    explicit DeviceEvents(DeviceViewComponent& owner) : owner_(owner) {}

    void OnFocus(bool hasFocus) override {
        if (DeviceViewComponent* self = owner_.Get()) DeviceViewComponentSystem::OnApplicationFocus(*self, hasFocus);
    }
    void OnPause(bool paused) override {
        if (DeviceViewComponent* self = owner_.Get()) DeviceViewComponentSystem::OnApplicationPause(*self, paused);
    }

private:
    // Looked up again on each notice, so one that arrives once the component is gone is dropped.
    framework::EntityRef<DeviceViewComponent> owner_;
};

} // namespace

void DeviceViewComponentSystem::OnApplicationFocus(DeviceViewComponent& self, bool hasFocus) {
    PublishFrom(self, framework::AppFocusEvent{hasFocus});
}

void DeviceViewComponentSystem::OnApplicationPause(DeviceViewComponent& self, bool pauseStatus) {
    PublishFrom(self, framework::AppPauseEvent{pauseStatus});
}

void DeviceViewComponentAwakeSystem::Awake(DeviceViewComponent& self) {
    self.deviceControl.Subscribe(std::make_unique<DeviceEvents>(self));
}

// The script knows the listener only by reference, so it must be taken off the script's list
// before it is freed; Unsubscribe does both in that order.
void DeviceViewComponentDestroySystem::Destroy(DeviceViewComponent& self) {
    self.deviceControl.Unsubscribe();
}

void VibrationViewComponentSystem::Play(VibrationViewComponent& self) {
    const framework::EntityScene* scene = self.Domain();
    const auto* settings = scene ? scene->GetComponent<economy::SettingComponent>() : nullptr;
    // A missing scene or setting component counts as vibration switched off.
    if (!settings || !settings->vibrationOn) return;
    if (const SceneGlobal* global = SceneGlobal::Instance())
        global->Engine().Device().GetHaptics().PlayEmphasis(kPulseAmplitude, kPulseFrequency);
}

} // namespace presentation
