#include "engine/anim/Animator.h"
#include "engine/assets/ContentError.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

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
    anim::AnimationClock clock;
    scene::Scene game{"Game"};
    scene::SceneObject& note = game.CreateObject("note");
    Animator& animator = note.AddComponent<Animator>(clock, assets::AuthoredValues(kGraph));
};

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
    const Step steps[] = {
        {nullptr, 0.0f, "Ride", 2.5f},       {nullptr, 2.0f, "Ride", 2.5f}, {nullptr, 1.0f, "Idle", 1.0f},
        {"UpgradeStar", 0.1f, "Star", 0.5f}, {nullptr, 0.5f, "Idle", 1.0f}, {"Fade", 0.1f, "Ride", 2.5f},
        {"Fade", 0.1f, "Ride", 2.5f},        {nullptr, 2.4f, "Idle", 1.0f}, {nullptr, 0.0f, "Ride", 2.5f},
    };
    // The last step: the second "Fade" waited in Ride, where nothing takes it, until Idle came.
    for (const Step& s : steps) {
        if (s.trigger) animator.SetTrigger(StringToHash(s.trigger));
        animator.Advance(s.seconds);
        EXPECT_EQ(animator.CurrentStateName(), s.state) << (s.trigger ? s.trigger : "") << " +" << s.seconds;
        EXPECT_EQ(animator.CurrentStateLength(), s.length) << s.state;
    }
}

TEST_F(Animators, SpeedPlaysFasterButLeavesTheAuthoredLength) {
    animator.SetSpeed(2);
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
    animator.SetTrigger(StringToHash("NoSuchTrigger"));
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
            ADD_FAILURE() << c.values;
        } catch (const assets::ContentError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
