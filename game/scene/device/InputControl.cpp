/*
 * Passes each finger event of the engine's touch input on to the subscribed listeners, filtering
 * only the lift.
 */
#include "game/scene/device/InputControl.h"

#include <cmath>

namespace presentation {

void InputControl::OnFingerDown(const input::Finger& finger) {
    listeners_.Notify("finger down", [&finger](input::FingerListener& listener) { listener.OnFingerDown(finger); });
}

void InputControl::OnFingerMove(const input::Finger& finger) {
    listeners_.Notify("finger move", [&finger](input::FingerListener& listener) { listener.OnFingerMove(finger); });
}

void InputControl::OnFingerUp(const input::Finger& finger) {
    // One infinite coordinate is enough to drop the lift, so a subscriber must not count on an up
    // for every down.
    if (std::isinf(finger.screenPosition.x) || std::isinf(finger.screenPosition.y)) return;
    listeners_.Notify("finger up", [&finger](input::FingerListener& listener) { listener.OnFingerUp(finger); });
}

} // namespace presentation
