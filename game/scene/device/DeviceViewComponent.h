#pragma once

// The application's focus and pause, as the global object's DeviceControl hears them, published on the
// root scene as framework::AppFocusEvent and AppPauseEvent without waiting for their handlers (the save
// handlers write the file at once on a focus loss and on a pause). Notices before the component exists,
// or after it is gone, reach no one.

#include "engine/device/Device.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"
#include "game/scene/device/DeviceControl.h"
#include "game/scene/device/GlobalScripts.h"

namespace presentation {

class DeviceViewComponent final : public framework::Entity, public framework::IDestroy {
public:
    GlobalScriptSubscription<DeviceControl, device::DeviceListener> deviceControl;
};

namespace DeviceViewComponentSystem {

void OnApplicationFocus(DeviceViewComponent& self, bool hasFocus);
void OnApplicationPause(DeviceViewComponent& self, bool pauseStatus);

} // namespace DeviceViewComponentSystem

/// Subscribes to the global object's DeviceControl; fails when the object has none.
class DeviceViewComponentAwakeSystem final : public framework::AwakeSystem<DeviceViewComponent> {
protected:
    void Awake(DeviceViewComponent& self) override;
};

class DeviceViewComponentDestroySystem final : public framework::DestroySystem<DeviceViewComponent> {
protected:
    void Destroy(DeviceViewComponent& self) override;
};

/// The haptic pulse that goes with the money and upgrade sounds, under the player's vibration setting.
class VibrationViewComponent final : public framework::Entity {};

namespace VibrationViewComponentSystem {

/// One emphasis pulse (amplitude 0.2, frequency 0.3) when SettingComponent::vibrationOn of the root scene
/// is set; nothing otherwise.
void Play(VibrationViewComponent& self);

} // namespace VibrationViewComponentSystem
} // namespace presentation
