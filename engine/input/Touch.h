#pragma once

// Touch input: the platform reports pointers going down, moving and going up; each pointer that is down
// is a finger with the lowest index free when it went down. The mouse is one more pointer (kMouse), so on
// a desktop with no touch screen it is finger 0. Every report goes first to the user-interface dispatch,
// then to the finger listeners in the order they were added; a listener that throws is logged and the
// others still hear the report. Reports arrive between frames, on the main
// thread; the headless backend's tests make them by hand.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/Finger.h"
#include "engine/input/PointerSink.h"
#include "engine/platform/ListenerList.h"

namespace input {

class FingerListener {
public:
    virtual ~FingerListener() = default;
    virtual void OnFingerDown(const Finger& /*finger*/) {}
    virtual void OnFingerMove(const Finger& /*finger*/) {}
    virtual void OnFingerUp(const Finger& /*finger*/) {}
};

class Touch {
public:
    /// The platform's id of the mouse pointer; touch pointers use their own ids.
    static constexpr int64_t kMouse = -1;

    Touch() = default;
    Touch(const Touch&) = delete;
    Touch& operator=(const Touch&) = delete;

    /// A pointer goes down; returns its finger's index. A pointer that is down already moves instead.
    int Down(int64_t pointer, ScreenPoint position);
    /// A pointer that is not down is ignored.
    void Move(int64_t pointer, ScreenPoint position);
    /// The finger leaves the active list, then is reported; a pointer that is not down is ignored.
    void Up(int64_t pointer, ScreenPoint position);

    /// The fingers touching the screen, by index.
    [[nodiscard]] std::span<const Finger> ActiveFingers() const { return fingers_; }

    /// A listener must be removed before it goes; one added during a report hears the next one.
    void AddListener(FingerListener& listener) { listeners_.Add(listener); }
    void RemoveListener(FingerListener& listener) { listeners_.Remove(listener); }
    /// The user-interface dispatch (null: none).
    void SetPointerSink(PointerSink* sink) { sink_ = sink; }

private:
    enum class Phase { Down, Move, Up };
    void Report(Phase phase, const Finger& finger);
    [[nodiscard]] int FingerOf(int64_t pointer) const;

    std::vector<Finger> fingers_;   // by index
    std::vector<int64_t> pointers_; // the pointer of each finger, in the same order
    platform::ListenerList<FingerListener> listeners_;
    PointerSink* sink_ = nullptr;
};

} // namespace input
