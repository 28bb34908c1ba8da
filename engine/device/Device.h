#pragma once

// The device the game runs on, as far as the game asks about it: whether the application has focus and
// whether it is paused (sent to the background), with listeners that hear each of the platform's notices
// as the engine passes them on; how long the screen may stay idle before it sleeps; and the haptics
// service. Backends read the sleep setting and the haptic pulses to render them.

#include <cstdint>
#include <optional>

#include "engine/platform/ListenerList.h"

namespace device {

/// Sleep timeouts: the screen never dims or sleeps, or follows the player's system setting.
inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSetting = -2;

class DeviceListener {
public:
    virtual ~DeviceListener() = default;
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
};

/// One haptic transient; both values on the service's scale from 0 to 1.
struct HapticPulse {
    float amplitude = 0.0f;
    float frequency = 0.0f;
};

/// Records the pulses asked for: headless there is nothing to feel, a backend renders the last one.
class Haptics {
public:
    /// One emphasis pulse (a single short transient); values outside 0 to 1 are brought inside it.
    void PlayEmphasis(float amplitude, float frequency);
    [[nodiscard]] int64_t PulseCount() const { return count_; }
    [[nodiscard]] std::optional<HapticPulse> LastPulse() const { return last_; }

private:
    int64_t count_ = 0;
    std::optional<HapticPulse> last_;
};

class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    [[nodiscard]] bool HasFocus() const { return hasFocus_; }
    [[nodiscard]] bool IsPaused() const { return paused_; }
    /// The platform's notices, as the engine receives them: the state changes, then every listener hears
    /// the notice, also one that repeats the state.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    /// A listener must be removed before it goes.
    void AddListener(DeviceListener& listener) { listeners_.Add(listener); }
    void RemoveListener(DeviceListener& listener) { listeners_.Remove(listener); }

    /// Seconds of idle before the screen sleeps, or kNeverSleep, or kSystemSetting (the start).
    [[nodiscard]] int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }
    [[nodiscard]] bool NeverSleeps() const { return sleepTimeout_ == kNeverSleep; }

    [[nodiscard]] Haptics& GetHaptics() { return haptics_; }

private:
    bool hasFocus_ = true;
    bool paused_ = false;
    int sleepTimeout_ = kSystemSetting;
    platform::ListenerList<DeviceListener> listeners_;
    Haptics haptics_;
};

} // namespace device
