/*
 * Drives a device by hand through focus and pause notices, a sleep setting and haptic pulses, and
 * checks both the state it keeps and what it passes on. A listener writes what it hears into a
 * journal owned by the test, which is emptied after each step so that a step is compared with its
 * own notices alone.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using device::Device;
using Journal = std::vector<std::string>;

// Holds a pointer to the caller's journal, which must outlive it.
struct Recorder : device::DeviceListener {
    Journal* journal;
    explicit Recorder(Journal& j) : journal(&j) {}
    void OnFocus(bool hasFocus) override { journal->push_back(hasFocus ? "focus" : "blur"); }
    void OnPause(bool paused) override { journal->push_back(paused ? "pause" : "resume"); }
};

TEST(Device, FocusAndPauseNoticesChangeTheStateAndReachTheListeners) {
    Device device;
    Journal journal;
    Recorder recorder(journal);
    device.AddListener(recorder);
    EXPECT_TRUE(device.HasFocus());
    EXPECT_FALSE(device.IsPaused());

    struct Step {
        char notice; // f(ocus), p(ause)
        bool value;
        bool hasFocus;
        bool paused;
        const char* heard;
    };
    // To the background and back, with one repeated notice.
    const Step steps[] = {
        {'f', false, false, false, "blur"}, {'p', true, false, true, "pause"},   {'p', true, false, true, "pause"},
        {'f', true, true, true, "focus"},   {'p', false, true, false, "resume"},
    };
    // Focus and pause are separate: losing focus alone leaves the device unpaused, and focus
    // returns while it is still paused. The repeated pause changes no state but is heard a second
    // time.
    for (const Step& s : steps) {
        if (s.notice == 'f') {
            device.NotifyFocus(s.value);
        } else {
            device.NotifyPause(s.value);
        }
        EXPECT_EQ(device.HasFocus(), s.hasFocus) << s.heard;
        EXPECT_EQ(device.IsPaused(), s.paused) << s.heard;
        // The exchange hands over the notices and leaves an empty journal for the next step.
        EXPECT_EQ(std::exchange(journal, {}), Journal{s.heard});
    }

    device.RemoveListener(recorder);
    // With no listener left the notice still changes the state.
    device.NotifyFocus(false);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(device.HasFocus());
}

TEST(Device, TheScreenSleepsAsTheSystemSaysUntilToldNever) {
    Device device;
    EXPECT_EQ(device.SleepTimeout(), device::kSystemSetting);
    EXPECT_FALSE(device.NeverSleeps());
    device.SetSleepTimeout(device::kNeverSleep);
    EXPECT_TRUE(device.NeverSleeps());
}

TEST(Haptics, RecordsEachEmphasisPulseOnTheUnitScale) {
    Device device;
    device::Haptics& haptics = device.GetHaptics();
    EXPECT_EQ(haptics.PulseCount(), 0);
    // Before the first pulse there is no last pulse to read, which is why the loop below reads it
    // only after playing one.
    EXPECT_FALSE(haptics.LastPulse());
    struct Case {
        float amplitude;
        float frequency;
        float keptAmplitude;
        float keptFrequency;
    };
    // Values are held to 0..1: 1.5 becomes 1 and -1 becomes 0. A NaN becomes 0, while the valid
    // frequency beside it is kept.
    const Case cases[] = {{0.2f, 0.3f, 0.2f, 0.3f}, {1.5f, -1.0f, 1.0f, 0.0f}, {NAN, 0.3f, 0.0f, 0.3f}};
    int64_t count = 0;
    for (const Case& c : cases) {
        haptics.PlayEmphasis(c.amplitude, c.frequency);
        EXPECT_EQ(haptics.PulseCount(), ++count);
        EXPECT_EQ(haptics.LastPulse()->amplitude, c.keptAmplitude);
        EXPECT_EQ(haptics.LastPulse()->frequency, c.keptFrequency);
    }
}

} // namespace
