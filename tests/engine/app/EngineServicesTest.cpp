/*
 * Runs the whole engine to check that it connects its clock, time scale, screen and device notices
 * to the components and the game. The fixture writes a small content folder, opens it and
 * instantiates one figure that carries the components. Its tests run frames or resize the screen
 * and read the components back. A separate test without content checks the order in which focus
 * and pause changes arrive.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/tween/TweenAnimation.h"
#include "tests/support/SilentWav.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

// A figure with every kind of engine component, as content would author it.
class EngineServices : public ::testing::Test {
protected:
    // Declared before the engine, so the folder object outlives the engine that opened it.
    testsupport::TempFolder folder{"engine-services"};
    engine::Engine engine{{1080, 1920}};
    // Points to the instance in the engine's scene and is null until SetUp has made it.
    scene::SceneObject* figure = nullptr;

    void SetUp() override {
        const std::filesystem::path& root = folder.Path();
        // Each stream is a temporary, so its file is flushed and closed at the end of the
        // statement, before OpenContent runs.
        std::ofstream(root / "references.json")
            << R"({"Figure": "Figure.json", "Skel_Cat": "Cat.skel.json", "Clip_Music": "music.wav"})";
        std::ofstream(root / "Cat.skel.json")
            << R"({"skins": ["01"], "animations": {"Walk": {"length": 1, "frames": ["w0", "w1", "w2", "w3"]}}})";
        std::ofstream(root / "music.wav", std::ios::binary) << testsupport::SilentWav(44100, 2, 441000);
        std::ofstream(root / "Figure.json") << R"({"name": "Figure", "components": [
            {"type": "Camera", "values": {"orthographicSize": 16, "main": true}},
            {"type": "SkeletonAnimation", "values": {"skeleton": "Skel_Cat", "animation": "Walk"}},
            {"type": "Animator", "values": {"states": [{"name": "Ride", "length": 3}]}},
            {"type": "AudioSource", "values": {"clip": "Clip_Music", "loop": true}},
            {"type": "TweenAnimation", "values": {"kind": "LocalMove", "to": [4, 0, 0], "duration": 2, "ease": "Linear"}}
        ]})";
        engine.OpenContent(root);
        figure = &engine.Content().Instantiate("Figure", engine.GetScene());
        figure->GetComponent<audio::AudioSource>()->Play();
    }
};

TEST_F(EngineServices, AdvanceOnTheFrameClockAndStopAtTimeScaleZeroExceptSound) {
    const auto& skeleton = *figure->GetComponent<anim::SkeletonAnimation>();
    const auto& animator = *figure->GetComponent<anim::Animator>();
    const auto& source = *figure->GetComponent<audio::AudioSource>();
    // Two frames make 0.5 s: sprite 2 of four in 1 s, a quarter of the 2 s move of 4 units, so x =
    // 1, and 22050 samples at 44100 a second.
    for (int f = 0; f < 2; ++f)
        engine.Frame(0.25);
    EXPECT_EQ(skeleton.FrameIndex(), 2u);
    EXPECT_EQ(animator.StateTime(), 0.5f);
    EXPECT_EQ(figure->GetTransform().LocalPosition().x, 1.0f);
    EXPECT_EQ(source.TimeSamples(), 22050);

    // Another 0.5 s passes at scale 0. The sound goes on to 44100 samples while the skeleton,
    // animator and tween keep their values.
    engine.SetTimeScale(0);
    for (int f = 0; f < 2; ++f)
        engine.Frame(0.25);
    EXPECT_EQ(skeleton.FrameIndex(), 2u);
    EXPECT_EQ(animator.StateTime(), 0.5f);
    EXPECT_EQ(figure->GetTransform().LocalPosition().x, 1.0f);
    EXPECT_EQ(source.TimeSamples(), 44100) << "sound runs on real time";
    EXPECT_EQ(animator.CurrentStateLength(), 3.0f);
}

TEST_F(EngineServices, CamerasShowTheEngineScreen) {
    const auto& camera = *figure->GetComponent<camera::Camera>();
    EXPECT_EQ(camera.OrthographicSize(), 16.0f);
    EXPECT_TRUE(camera.IsMain());
    // The size of 16 is half the height of the view, and 16 * 1080 / 1920 = 9 is half its width,
    // so the point lies on the right edge. The smaller screen has the same proportions, so the
    // point stays on that edge, now at 720.
    EXPECT_EQ(camera.WorldToScreenPoint({9, 16, 0}).x, 1080.0f);
    engine.Screen().SetSize({720, 1280});
    EXPECT_EQ(camera.WorldToScreenPoint({9, 16, 0}).x, 720.0f);
    EXPECT_THROW(engine::Engine({0, 0}), std::invalid_argument);
}

TEST(EngineDevice, FocusAndPauseReachTheDeviceBeforeTheGame) {
    // Records what the device reports at the moment the game is told. Were the game told first, it
    // would still see the state from before the change.
    struct Game : engine::GameEntry {
        engine::Engine* engine = nullptr;
        std::vector<bool> focusSeen;
        // Focus and Pause go through this pointer, so Start has to wake the game before either of
        // them arrives.
        void Wake(engine::Engine& e) override { engine = &e; }
        void Focus(bool) override { focusSeen.push_back(engine->Device().HasFocus()); }
        void Pause(bool) override { focusSeen.push_back(engine->Device().IsPaused()); }
    } game;
    struct Listener : device::DeviceListener {
        int notices = 0;
        void OnFocus(bool) override { ++notices; }
        void OnPause(bool) override { ++notices; }
    } listener;
    // Created after the game and the listener, so it is destroyed before them and they outlive its
    // use of them.
    engine::Engine engine({1080, 1920});
    engine.Device().AddListener(listener);
    engine.Start(&game);
    engine.Focus(false);
    engine.Pause(true);
    EXPECT_EQ(game.focusSeen, (std::vector<bool>{false, true}));
    EXPECT_EQ(listener.notices, 2);
    engine.Device().RemoveListener(listener);
}

} // namespace
