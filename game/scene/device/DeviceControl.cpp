/*
 * Fans each focus or pause notice out to the subscribed listeners, passing Notify a label for the
 * kind of notice.
 */
#include "game/scene/device/DeviceControl.h"

namespace presentation {

void DeviceControl::OnFocus(bool hasFocus) {
    listeners_.Notify("focus", [hasFocus](device::DeviceListener& listener) { listener.OnFocus(hasFocus); });
}

void DeviceControl::OnPause(bool paused) {
    listeners_.Notify("pause", [paused](device::DeviceListener& listener) { listener.OnPause(paused); });
}

} // namespace presentation
