/*
 * Keeps the focus and pause state and passes each notice on to the listeners, storing the new
 * value first so that a listener asking the device already sees it.
 */
#include "engine/device/Device.h"

#include <algorithm>
#include <cmath>

namespace device {
namespace {

float UnitRange(float value) {
    // Clamping alone would let NaN through, since its comparisons are all false.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

} // namespace

void Haptics::PlayEmphasis(float amplitude, float frequency) {
    ++count_;
    last_ = HapticPulse{UnitRange(amplitude), UnitRange(frequency)};
}

void Device::NotifyFocus(bool hasFocus) {
    hasFocus_ = hasFocus;
    listeners_.Notify("focus", [hasFocus](DeviceListener& listener) { listener.OnFocus(hasFocus); });
}

void Device::NotifyPause(bool paused) {
    paused_ = paused;
    listeners_.Notify("pause", [paused](DeviceListener& listener) { listener.OnPause(paused); });
}

} // namespace device
