/*
 * Turns pointer ids into small finger indices and reports each press, move and release to the sink
 * and then to the listeners. Two vectors run in parallel, a finger and its pointer id at the same
 * slot, so every insertion and erasure is done on both. A slot is a position in the vectors and
 * can differ from the finger's index once an earlier finger has lifted.
 */
#include "engine/input/Touch.h"

#include <algorithm>

namespace input {

int Touch::FingerOf(int64_t pointer) const {
    const auto it = std::find(pointers_.begin(), pointers_.end(), pointer);
    return it == pointers_.end() ? -1 : static_cast<int>(it - pointers_.begin());
}

int Touch::Down(int64_t pointer, ScreenPoint position) {
    if (const int slot = FingerOf(pointer); slot >= 0) {
        Move(pointer, position);
        return fingers_[static_cast<size_t>(slot)].index;
    }
    // The lowest free index: fingers are kept by index, so it is the first gap.
    int index = 0;
    // With indices 0 and 2 down the loop stops at slot 1, because 2 is not 1, so the new finger
    // gets index 1 and goes between them; with 0 and 1 down it runs to the end and gives 2.
    size_t slot = 0;
    while (slot < fingers_.size() && fingers_[slot].index == index) {
        ++index;
        ++slot;
    }
    const Finger finger{index, position};
    fingers_.insert(fingers_.begin() + static_cast<std::ptrdiff_t>(slot), finger);
    pointers_.insert(pointers_.begin() + static_cast<std::ptrdiff_t>(slot), pointer);
    Report(Phase::Down, finger);
    return index;
}

void Touch::Move(int64_t pointer, ScreenPoint position) {
    const int slot = FingerOf(pointer);
    if (slot < 0) return;
    Finger& finger = fingers_[static_cast<size_t>(slot)];
    finger.screenPosition = position;
    // A copy is reported because a listener may call Down or Up, which can move or erase the
    // vector's elements.
    Report(Phase::Move, Finger(finger));
}

void Touch::Up(int64_t pointer, ScreenPoint position) {
    const int slot = FingerOf(pointer);
    if (slot < 0) return;
    const Finger finger{fingers_[static_cast<size_t>(slot)].index, position};
    fingers_.erase(fingers_.begin() + slot);
    pointers_.erase(pointers_.begin() + slot);
    Report(Phase::Up, finger);
}

void Touch::Report(Phase phase, const Finger& finger) {
    if (sink_) {
        switch (phase) {
        case Phase::Down:
            sink_->PointerDown(finger.index, finger.screenPosition);
            break;
        case Phase::Move:
            sink_->PointerMove(finger.index, finger.screenPosition);
            break;
        case Phase::Up:
            sink_->PointerUp(finger.index, finger.screenPosition);
            break;
        }
    }
    listeners_.Notify("fingers", [phase, &finger](FingerListener& listener) {
        switch (phase) {
        case Phase::Down:
            listener.OnFingerDown(finger);
            break;
        case Phase::Move:
            listener.OnFingerMove(finger);
            break;
        case Phase::Up:
            listener.OnFingerUp(finger);
            break;
        }
    });
}

} // namespace input
