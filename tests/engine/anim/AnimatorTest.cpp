/*
 * Checks the animator, a state machine built from authored JSON: states with lengths, a state to
 * follow each, triggers that switch between them, and frames or a tween that a state plays. One
 * fixture advances a lone animator by hand or through the scene; the other puts it beside a tween
 * and an image and runs whole frames. Time reaches the animator through a shared clock, which a
 * test sets before it updates the scene. The remaining tests cover the hashing of trigger names
 * and the error texts for faulty graphs.
 */
#include "engine/anim/Animator.h"
#include "engine/assets/ContentError.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace {

using anim::Animator;
using anim::StringToHash;

// A note's ride of 2.5 s, then an idle loop; "UpgradeStar" plays a short star from any state.
const nlohmann::json kGraph = nlohmann::json::parse(R"({
    "states": [
        {"name": "Idle", "length": 1.0, "loop": true},
        {"name": "Ride", "length": 2.5, "next": "Idle"},
        {"name": "Star", "length": 0.5, "next": "Idle"}
    ],
    "defaultState": "Ride",
    "transitions": [{"trigger": "UpgradeStar", "to": "Star"}, {"trigger": "Fade", "from": "Idle", "to": "Ride"}]
})");

class Animators : public ::testing::Test {
protected:
    // The animator reads this clock when the scene updates, so it is declared before the scene and
    // destroyed after it. The members below depend on the order too, as each reference is
    // initialised from what stands above it.
    anim::AnimationClock clock;
    scene::Scene game{"Game"};
    scene::SceneObject& note = game.CreateObject("note");
    Animator& animator = note.AddComponent<Animator>(clock, assets::AuthoredValues(kGraph));
};

// Fixes two hash values, so a change of the algorithm shows up here. A trailing space gives
// another hash, so names are not trimmed.
TEST(StringToHash, IsStableAndTellsNamesApart) {
    EXPECT_EQ(StringToHash("UpgradeStar"), 974400155);
    EXPECT_EQ(StringToHash("Fade"), 1947585587);
    EXPECT_NE(StringToHash("UpgradeStar"), StringToHash("UpgradeStar "));
}

TEST_F(Animators, TriggersAndStateLengthsFrameByFrame) {
    struct Step {
        const char* trigger; // set before the frame, or null
        float seconds;
        const char* state;
        float length;
    };
    // After the third step 3.0 s have passed, more than the 2.5 s of Ride, so Idle is current. The
    // first "Fade" leaves Idle at once because its transition starts there.
    const Step steps[] = {
        {nullptr, 0.0f, "Ride", 2.5f},       {nullptr, 2.0f, "Ride", 2.5f}, {nullptr, 1.0f, "Idle", 1.0f},
        {"UpgradeStar", 0.1f, "Star", 0.5f}, {nullptr, 0.5f, "Idle", 1.0f}, {"Fade", 0.1f, "Ride", 2.5f},
        {"Fade", 0.1f, "Ride", 2.5f},        {nullptr, 2.4f, "Idle", 1.0f}, {nullptr, 0.0f, "Ride", 2.5f},
    };
    // The last step: the second "Fade" waited in Ride, where nothing takes it, until Idle came.
    for (const Step& s : steps) {
        if (s.trigger) animator.SetTrigger(StringToHash(s.trigger));
        // A trigger set before the advance already shows its effect in the same call. One that is
        // still waiting when a state runs out is taken by the next advance, even one of 0 s.
        animator.Advance(s.seconds);
        EXPECT_EQ(animator.CurrentStateName(), s.state) << (s.trigger ? s.trigger : "") << " +" << s.seconds;
        EXPECT_EQ(animator.CurrentStateLength(), s.length) << s.state;
    }
}

TEST_F(Animators, SpeedPlaysFasterButLeavesTheAuthoredLength) {
    animator.SetSpeed(2);
    // At speed 2 the first 1.0 s counts as 2.0 s. The next 0.5 s adds another 1.0 s, and 3.0 - 2.5
    // leaves 0.5 s in Idle.
    animator.Advance(1.0f);
    EXPECT_EQ(animator.CurrentStateName(), "Ride");
    EXPECT_EQ(animator.StateTime(), 2.0f);
    EXPECT_EQ(animator.CurrentStateLength(), 2.5f);
    animator.Advance(0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.5f) << "the leftover goes on in the next state";
}

TEST_F(Animators, RunOnTheClockAndStartOverWhenTheirObjectIsActivatedAgain) {
    clock.deltaTime = 3.0f;
    game.Update();
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetTrigger(StringToHash("UpgradeStar"));
    // A name that no transition uses is accepted without an error.
    animator.SetTrigger(StringToHash("NoSuchTrigger"));
    // Switching the object off and on puts the animator back into its default state at time 0 and
    // drops waiting triggers. "UpgradeStar" has no "from", so had it survived, the next update
    // would show Star.
    note.SetActive(false);
    note.SetActive(true);
    EXPECT_EQ(animator.CurrentStateName(), "Ride");
    EXPECT_EQ(animator.StateTime(), 0.0f);
    clock.deltaTime = 0.1f;
    game.Update();
    EXPECT_EQ(animator.CurrentStateName(), "Ride") << "the trigger went with the reset";
}

TEST(AnimatorGraph, BadGraphsNameWhatIsWrong) {
    anim::AnimationClock clock;
    struct Case {
        const char* values;
        const char* message;
    };
    // The states named in "next" and "to" are looked up when the animator is built, so an unknown
    // one fails here and not when it would be entered.
    const Case cases[] = {
        {R"({})", "animator: needs a list of \"states\""},
        {R"({"states": [{"name": "A"}]})", "animator: the state 'A' needs a \"length\" in seconds above 0"},
        {R"({"states": [{"name": "A", "length": 1, "next": "B"}]})", "animator: no state 'B'"},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"trigger": "T", "to": "C"}]})",
         "animator: no state 'C'"},
    };
    for (const Case& c : cases) {
        const nlohmann::json values = nlohmann::json::parse(c.values);
        try {
            Animator animator(clock, assets::AuthoredValues(values));
            // Reached only if the constructor accepts the graph. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.values;
        } catch (const assets::ContentError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// A note's template as the content makes it: its ride is a tween of 10 units to the right, as long as
// the ride's state, restarted each time the state is entered; a tap plays a flipbook on its image.
class PlayingStates : public ::testing::Test {
protected:
    anim::AnimationClock clock;
    tween::Tweens tweens;
    scene::Scene game{"Game"};
    scene::SceneObject& note = game.CreateObject("note");

    void SetUp() override {
        // With autoPlay off the tween waits for the state whose "tween" matches this id. The move
        // is relative, so "to" is an offset and not a position.
        const nlohmann::json ride = nlohmann::json::parse(R"({"id": "Ride", "kind": "LocalMove", "to": [10, 0, 0],
            "relative": true, "duration": 2.5, "ease": "Linear", "autoPlay": false})");
        note.AddComponent<tween::TweenAnimation>(tweens, assets::AuthoredValues(ride));
        note.AddComponent<uikit::Image>();
        // No defaultState is given, and the animator begins in Ride, the first state of the list.
        const nlohmann::json graph = nlohmann::json::parse(R"({
            "states": [
                {"name": "Ride", "length": 2.5, "next": "Idle", "tween": "Ride"},
                {"name": "Idle", "length": 1.0, "loop": true},
                {"name": "Tap", "length": 0.4, "loop": true, "frames": ["T_Tap_0", "T_Tap_1", "T_Tap_2", "T_Tap_3"]}
            ],
            "transitions": [{"trigger": "Tap", "to": "Tap"}, {"trigger": "Ride", "to": "Ride"}]
        })");
        note.AddComponent<Animator>(clock, assets::AuthoredValues(graph));
    }
    /// One frame as the engine runs it, at a time scale.
    void Frame(float seconds, float timeScale = 1.0f) {
        // The tweens run before the scene, so a tween still moves for the whole frame in which the
        // animator then leaves its state.
        clock.deltaTime = seconds * timeScale;
        tweens.Update(seconds * timeScale, seconds);
        game.Update();
    }
    [[nodiscard]] float X() const { return note.GetTransform().LocalPosition().x; }
    [[nodiscard]] Animator& Note() const { return *note.GetComponent<Animator>(); }
};

TEST_F(PlayingStates, ARideCrossesItsLineInItsLengthOverTheSpeedAndStandsStillAtTimeScaleZero) {
    Note().SetSpeed(2.0f); // a boost: the ride of 2.5 s takes 1.25 s
    struct Step {
        float seconds;
        float timeScale;
        float x;
        const char* state;
    };
    // At speed 2, 0.3125 s counts as 0.625 s, a quarter of the ride, so x grows by 2.5. Four such
    // frames end the ride at 10. The frame at time scale 0 lasts 1 s of real time and moves
    // nothing.
    const Step steps[] = {
        {0.0f, 1, 0, "Ride"},       {0.3125f, 1, 2.5f, "Ride"}, {0.3125f, 1, 5, "Ride"}, {1.0f, 0, 5, "Ride"},
        {0.3125f, 1, 7.5f, "Ride"}, {0.3125f, 1, 10, "Idle"},   {1.0f, 1, 10, "Idle"},
    };
    for (const Step& step : steps) {
        Frame(step.seconds, step.timeScale);
        EXPECT_NEAR(X(), step.x, 1e-3f) << "+" << step.seconds << " at " << step.timeScale;
        EXPECT_EQ(Note().CurrentStateName(), step.state) << "+" << step.seconds;
    }
    EXPECT_EQ(Note().CurrentStateLength(), 1.0f);
    // Entered again, the ride starts over from where the tween first started.
    Note().SetTrigger(StringToHash("Ride"));
    // A frame of 0 s lets the animator take the trigger without moving the tween on.
    Frame(0.0f);
    EXPECT_NEAR(X(), 0.0f, 1e-3f);
    EXPECT_EQ(Note().CurrentStateLength(), 2.5f) << "the authored length, whatever the speed";
    Frame(0.625f);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    // A trigger that takes it off the ride (at the animator's next update, after the frame's tweens)
    // stops the tween where it stands.
    Note().SetTrigger(StringToHash("Tap"));
    // The tween runs first: 0.1 s at speed 2 is 0.2 s of a move at 4 units a second, so x goes
    // from 5 to 5.8 before the animator switches to Tap.
    Frame(0.1f);
    const float stopped = X();
    EXPECT_NEAR(stopped, 5.8f, 1e-3f);
    Frame(2.0f);
    EXPECT_EQ(X(), stopped);
}

TEST_F(PlayingStates, AFlipbookShowsItsFramesOnTheImageOverTheStatesLength) {
    auto& image = *note.GetComponent<uikit::Image>();
    EXPECT_EQ(Note().CurrentFrame(), "") << "the ride has no frames";
    Note().SetTrigger(StringToHash("Tap"));
    // Each pair holds the seconds of one step, not a total. Four sprites over 0.4 s last 0.1 s
    // each, so 0.3 s in all shows the last one and 0.1 s more wraps to the first. The final 0.45 s
    // is one full loop and 0.05 s, still within the first sprite.
    const std::pair<float, const char*> frames[] = {
        {0.0f, "T_Tap_0"}, {0.1f, "T_Tap_1"}, {0.2f, "T_Tap_3"}, {0.1f, "T_Tap_0"}, {0.45f, "T_Tap_0"}};
    for (const auto& [seconds, frame] : frames) {
        Frame(seconds);
        EXPECT_EQ(Note().CurrentFrame(), frame) << seconds;
        EXPECT_EQ(image.SpriteKey(), frame) << seconds;
    }
    Frame(0.05f, 0.0f);
    EXPECT_EQ(image.SpriteKey(), "T_Tap_0") << "frozen at time scale 0";
}

} // namespace
