#include "engine/input/Touch.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/platform/Log.h"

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
    // Listeners removed during the report are cleared to null and swept after it.
    ++reporting_;
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
        FingerListener* listener = listeners_[i];
        if (!listener) continue;
        try {
            switch (phase) {
            case Phase::Down:
                listener->OnFingerDown(finger);
                break;
            case Phase::Move:
                listener->OnFingerMove(finger);
                break;
            case Phase::Up:
                listener->OnFingerUp(finger);
                break;
            }
        } catch (const std::exception& failure) {
            platform::Log(platform::LogLevel::Error, std::string("a finger listener failed: ") + failure.what());
        }
    }
    if (--reporting_ == 0) std::erase(listeners_, nullptr);
}

void Touch::AddListener(FingerListener& listener) {
    listeners_.push_back(&listener);
}

void Touch::RemoveListener(FingerListener& listener) {
    const auto it = std::find(listeners_.begin(), listeners_.end(), &listener);
    if (it == listeners_.end()) return;
    if (reporting_ > 0) {
        *it = nullptr;
    } else {
        listeners_.erase(it);
    }
}

} // namespace input
