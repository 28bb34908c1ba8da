#pragma once

// The device script on the global object: from the moment it is created the screen never sleeps while the
// game runs, and it passes the application's focus and pause notices on to whoever subscribed.

#include "engine/device/Device.h"
#include "engine/platform/ListenerList.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

namespace presentation {

class DeviceControl final : public scene::ComponentOf<DeviceControl, scene::Behaviour> {
public:
    /// The component's type name in scenes and templates.
    static constexpr const char* kTypeName = "DeviceControl";

    /// `device` (the engine's) must outlive the script.
    explicit DeviceControl(device::Device& device) : device_(&device) {}
    DeviceControl(const DeviceControl& other) : ComponentOf(other), device_(other.device_) {}

    /// A subscriber must unsubscribe before it goes.
    void Subscribe(device::DeviceListener& listener) { listeners_.Add(listener); }
    void Unsubscribe(device::DeviceListener& listener) { listeners_.Remove(listener); }

protected:
    void OnCreate() override { device_->SetSleepTimeout(device::kNeverSleep); }
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;

private:
    device::Device* device_;
    platform::ListenerList<device::DeviceListener> listeners_;
};

} // namespace presentation
