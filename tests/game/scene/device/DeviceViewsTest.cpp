/*
 * Feeds raw touches, focus and pause notices, and haptic requests into a test engine and checks
 * what comes out on the game side. Recorders for five event types are registered with the host as
 * it is built; they turn an event into a short text and append it to one shared list, so a single
 * comparison covers kind, values and order. The list outlives a test, so the fixture empties it at
 * the start. The haptic test leaves the list alone and reads pulses from the engine's device
 * instead.
 */
#include "game/scene/device/DeviceViewComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/economy/SettingComponent.h"
#include "game/economy/ViewPort.h"
#include "game/framework/AEvent.h"
#include "game/framework/SaveEvents.h"
#include "game/scene/device/InputViewComponent.h"
#include "tests/support/PresentationHost.h"
#include "tests/support/TestPaths.h"

namespace presentation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One list serves all instantiations of Record, which is what keeps the order between different
// event types visible.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// The overload of Describe is chosen at compile time from Event, so registering a new event type
// here also needs a Describe for it.
template <class Event> class Record final : public framework::AEvent<Event> {
protected:
    async::Task<> Run(framework::EntityScene&, Event a) override {
        Heard().push_back(Describe(a));
        co_return;
    }

private:
    static std::string Point(float x, float y) {
        // The cast cuts the fraction, giving "100,200" rather than six decimals. Coordinates must
        // be finite and fit an int, as the conversion is undefined otherwise.
        return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    }
    static std::string Describe(const economy::TouchFingerDownEvent& e) {
        return "down " + std::to_string(e.finger) + " " + Point(e.screenX, e.screenY);
    }
    static std::string Describe(const economy::TouchFingerMoveEvent& e) {
        return "move " + std::to_string(e.finger) + " " + Point(e.screenX, e.screenY);
    }
    static std::string Describe(const economy::TouchFingerUpEvent& e) {
        return "up " + std::to_string(e.finger) + " " + Point(e.screenX, e.screenY);
    }
    static std::string Describe(const framework::AppFocusEvent& e) { return e.isFocus ? "focus" : "focus lost"; }
    static std::string Describe(const framework::AppPauseEvent& e) { return e.isPause ? "pause" : "resume"; }
};

framework::ClassList Recorders() {
    framework::ClassList classes;
    classes.AddEvent<Record<economy::TouchFingerDownEvent>>();
    classes.AddEvent<Record<economy::TouchFingerMoveEvent>>();
    classes.AddEvent<Record<economy::TouchFingerUpEvent>>();
    classes.AddEvent<Record<framework::AppFocusEvent>>();
    classes.AddEvent<Record<framework::AppPauseEvent>>();
    return classes;
}

class DeviceViews : public ::testing::Test {
protected:
    // The body runs after the host member is built, so anything recorded during its start is
    // dropped too.
    DeviceViews() { Heard().clear(); }

    testsupport::PresentationHost host{MS_TEST_PATH(MS_STUDIO_CONTENT), Recorders()};
};

TEST_F(DeviceViews, EveryFingerGivesItsOwnEventsAndAFingerLiftedAtInfinityIsDropped) {
    host.Scene().AddComponent<InputViewComponent>();
    input::Touch& touch = host.engine.Touch();
    // Touch ids 10 and 11 come out as fingers 0 and 1. The moves are sent in the opposite order to
    // the presses, so the expected list also pins that events keep the order of arrival.
    touch.Down(10, {100, 200});
    touch.Down(11, {300, 400});
    touch.Move(11, {310, 420});
    touch.Move(10, {110, 220});
    touch.Up(10, {120, 230});
    // One infinite coordinate is enough to drop the event: six inputs give five entries, and no
    // error is logged.
    touch.Up(11, {std::numeric_limits<float>::infinity(), 420});
    EXPECT_THAT(Heard(),
                ElementsAre("down 0 100,200", "down 1 300,400", "move 1 310,420", "move 0 110,220", "up 0 120,230"));
    EXPECT_TRUE(host.Log().errors.empty());
}

TEST_F(DeviceViews, WithoutTheInputViewTouchesReachNoHandler) {
    // Adding the component and then removing it tests its teardown, not just its absence.
    InputViewComponent& input = host.Scene().AddComponent<InputViewComponent>();
    host.Scene().RemoveComponent(input);
    host.engine.Touch().Down(10, {100, 200});
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(DeviceViews, FocusAndPauseBecomeEventsWhileTheDeviceViewLives) {
    EXPECT_TRUE(host.engine.Device().NeverSleeps()) << "the screen never sleeps from the moment the scene is there";
    host.engine.Focus(false);
    EXPECT_THAT(Heard(), IsEmpty()) << "before the device view, notices reach no one";

    DeviceViewComponent& device = host.Scene().AddComponent<DeviceViewComponent>();
    host.engine.Focus(false);
    host.engine.Pause(true);
    host.engine.Pause(false);
    host.engine.Focus(true);
    EXPECT_THAT(Heard(), ElementsAre("focus lost", "pause", "resume", "focus"));

    host.Scene().RemoveComponent(device);
    host.engine.Focus(false);
    // The count stays at the four notices above; a fifth would mean the removed view still
    // listens.
    EXPECT_EQ(Heard().size(), 4u);
}

TEST_F(DeviceViews, AHapticPulseOnlyWhileVibrationIsOn) {
    auto& settings = host.Scene().AddComponent<economy::SettingComponent>();
    auto& vibration = host.Scene().AddComponent<VibrationViewComponent>();
    const device::Haptics& haptics = host.engine.Device().GetHaptics();
    settings.vibrationOn = false;
    // The setting is read at the time of the call, so changing the field between two calls is
    // enough.
    VibrationViewComponentSystem::Play(vibration);
    EXPECT_EQ(haptics.PulseCount(), 0);
    settings.vibrationOn = true;
    VibrationViewComponentSystem::Play(vibration);
    // This has to stop the test on failure, because the next lines dereference the last pulse.
    ASSERT_EQ(haptics.PulseCount(), 1);
    EXPECT_FLOAT_EQ(haptics.LastPulse()->amplitude, 0.2f);
    EXPECT_FLOAT_EQ(haptics.LastPulse()->frequency, 0.3f);
}

} // namespace
} // namespace presentation
