/*
 * Plays sounds through the front end and checks how many are out, how long they stay out and what
 * is pooled. A request pulses the haptics and, unless sound is off or the front end is muted, the
 * back end fetches a sound object from the shared pool and puts it under its own root. The object
 * returns to the pool once its clip's length has passed in game time. Tests step the host by
 * frames of fixed length, so the counts can be worked out from the clip lengths.
 */
#include "game/scene/device/AudioViewComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/economy/SettingComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/scene/device/DeviceViewComponent.h"
#include "tests/support/PresentationHost.h"
#include "tests/support/TestPaths.h"

namespace presentation {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The shipped sounds on the root scene: the back end, a front end, the player's settings and the haptics,
// with the game clocks of the time scale.
class Audio : public ::testing::Test {
protected:
    /// The sound objects under "AudioRoot" that are out of the pool.
    [[nodiscard]] size_t Playing() const {
        // Counts active children of the back end's root. It is independent of currentAudioCount,
        // so tests can compare the counter with what is really in the scene.
        size_t playing = 0;
        const scene::SceneObject& root = *back.rootTransform.Get();
        for (size_t i = 0; i < root.ChildCount(); ++i)
            if (root.Child(i).ActiveSelf()) ++playing;
        return playing;
    }
    // A key's stack is made by its first fetch and stays when emptied, so its presence tells
    // whether the key was ever requested, even if nothing is parked now.
    [[nodiscard]] bool Fetched(std::string_view key) const { return pool.pools.find(key) != pool.pools.end(); }

    testsupport::PresentationHost host{MS_TEST_PATH(MS_STUDIO_CONTENT)};
    framework::TimeScaleComponent& scale = host.Scene().AddComponent<framework::TimeScaleComponent>();
    economy::SettingComponent& settings = host.Scene().AddComponent<economy::SettingComponent>();
    VibrationViewComponent& vibration = host.Scene().AddComponent<VibrationViewComponent>();
    AudioViewComponent& back = host.Scene().AddComponent<AudioViewComponent>();
    AudioPlayerViewComponent& front = host.Scene().AddComponent<AudioPlayerViewComponent>();
    // Looked up and not added, because the host already brings a pool. It has to be there, as the
    // pointer is dereferenced unchecked.
    SceneObjectPoolContainer& pool = *host.Scene().GetComponent<SceneObjectPoolContainer>();
    const device::Haptics& haptics = host.engine.Device().GetHaptics();
};

TEST_F(Audio, WithTheSoundOffNothingIsFetchedButTheHapticPulsePlays) {
    settings.soundOn = false;
    // The two halves use different sounds, so a stack found for one key cannot come from the other
    // request. The pulses go from 1 to 2 although neither request is heard.
    AudioPlayerViewComponentSystem::PlayMoneySound(front);
    EXPECT_FALSE(Fetched(ResourcesPathWrap::MoneySound()));
    EXPECT_EQ(back.currentAudioCount, 0);
    EXPECT_EQ(haptics.PulseCount(), 1);

    settings.soundOn = true;
    front.isMute = true;
    AudioPlayerViewComponentSystem::PlayUpgradeSound(front);
    EXPECT_FALSE(Fetched(ResourcesPathWrap::UpgradeSound())) << "a muted front end plays nothing either";
    EXPECT_EQ(haptics.PulseCount(), 2);
}

TEST_F(Audio, EveryRequestGetsItsOwnObjectOutForItsClipsLength) {
    // The upgrade clip is 0.6 s long: two upgrades 200 ms apart overlap.
    std::vector<int32_t> counts{back.currentAudioCount};
    AudioPlayerViewComponentSystem::PlayUpgradeSound(front);
    counts.push_back(back.currentAudioCount);
    // Two frames of 100 ms put the second request at 200 ms, while the first clip still has 400 ms
    // to run.
    host.Frames(2, 100);
    AudioPlayerViewComponentSystem::PlayUpgradeSound(front);
    counts.push_back(back.currentAudioCount);
    EXPECT_EQ(Playing(), 2u);
    // The first object out is the first child. The reference stays valid when the object moves to
    // the pool, which is how its new parent can be checked later.
    const scene::SceneObject& first = back.rootTransform->Child(0);
    const auto* source = first.GetComponent<audio::AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->Loop());
    EXPECT_EQ(haptics.PulseCount(), 2);

    // Time is now 700 ms: the first clip ended at 600 ms, while the second, begun at 200 ms, runs
    // until 800 ms. Two more frames reach 900 ms and bring the count to 0.
    host.Frames(5, 100);
    counts.push_back(back.currentAudioCount);
    EXPECT_EQ(first.Parent(), pool.poolRoot.Get()) << "the first went back to the pool after its clip";
    host.Frames(2, 100);
    counts.push_back(back.currentAudioCount);
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 1, 0));
    EXPECT_EQ(Playing(), 0u);
}

TEST_F(Audio, APausedGameClockHoldsTheObjectOut) {
    AudioPlayerViewComponentSystem::PlayMoneySound(front);
    framework::TimeScaleComponentSystem::Pause(scale);
    // Two seconds of frames, far beyond the 0.45 s clip, but the game clock stands still and the
    // object stays out.
    host.Frames(20, 100);
    EXPECT_EQ(back.currentAudioCount, 1);
    framework::TimeScaleComponentSystem::Restart(scale);
    // 300 ms of game time is short of the clip's 450 ms; the two frames after it make 500 ms and
    // let the object go.
    host.Frames(3, 100);
    EXPECT_EQ(back.currentAudioCount, 1) << "the clip is 0.45 s of game time";
    host.Frames(2, 100);
    EXPECT_EQ(back.currentAudioCount, 0);
}

TEST_F(Audio, AnEmptyPathPlaysNothingAndATemplateWithoutASourceFailsItsPlay) {
    AudioPlayerViewComponentSystem::PlaySound(front, "").Forget();
    EXPECT_EQ(back.currentAudioCount, 0);
    EXPECT_FALSE(Fetched(""));

    // The template is fetched before the lack of a source is noticed. The play then fails, the
    // error reaches the log because the task is forgotten, and the object still goes back to the
    // pool with the count at 0.
    AudioPlayerViewComponentSystem::PlaySound(front, std::string(ResourcesPathWrap::ThreeDCanvas())).Forget();
    EXPECT_THAT(host.Log().errors, ElementsAre(HasSubstr("'3DCanvas' has no audio source")));
    EXPECT_EQ(back.currentAudioCount, 0);
    EXPECT_EQ(pool.pools.at("3DCanvas").size(), 1u) << "the object is not lost";
}

} // namespace
} // namespace presentation
