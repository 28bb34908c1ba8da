/*
 * Drives tweens by hand with fixed time steps and checks the values they write, when they end and
 * how they are stopped. Each call of Update takes two times, the one subject to the time scale and
 * the real one, and a tween advances by the first unless it was told to ignore the scale. Starting
 * a tween gives a handle that can change or kill it and tells whether it still runs. The tests
 * keep to this order: place the object, start the tween, then update, because the start value is
 * read only when the tween begins.
 */
#include "engine/tween/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using scene::Vec3;
using tween::Ease;
using tween::Tween;

constexpr float kTolerance = 1e-4f;

// The label is shown on failure, which tells the cases of a table apart.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A stand-in for a user-interface graphic: a colour's alpha and an image's fill.
struct Graphic : scene::ComponentOf<Graphic> {
    float alpha = 1.0f;
    float fill = 0.0f;
};

// The accessors cast without a check, so these properties may be used only with a Graphic; another
// component type would be undefined behaviour.
const tween::FloatProperty kAlpha{[](scene::Component& c) { return static_cast<Graphic&>(c).alpha; },
                                  [](scene::Component& c, float v) { static_cast<Graphic&>(c).alpha = v; }};
const tween::FloatProperty kFill{[](scene::Component& c) { return static_cast<Graphic&>(c).fill; },
                                 [](scene::Component& c, float v) { static_cast<Graphic&>(c).fill = v; }};

class Tweens : public ::testing::Test {
protected:
    scene::Scene scene{"Test"};
    tween::Tweens tweens;
    // Under a moved parent, so world and local positions differ.
    scene::SceneObject& parent = scene.CreateObject("parent");
    scene::SceneObject& object = scene.CreateObject("object", &parent);
    scene::Transform& transform = object.GetTransform();

    // The offset of 10 makes a mix-up of world and local coordinates visible: local (0, 2, 0) is
    // world (10, 2, 0).
    void SetUp() override { parent.GetTransform().SetLocalPosition({10, 0, 0}); }
};

TEST(Ease, CurvesAtTheirQuarters) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Values follow from the formulas. InOutQuad at 0.25 is 2 x 0.0625 = 0.125, and OutCirc at 0.5
    // is the root of 1 - 0.25, about 0.866. The last case shows that a time beyond 1 is held at 1.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::Linear, 0.5f, 0.5f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},      {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::OutCirc, 0.25f, 0.6614378f}, {tween::kDefaultEase, 0.5f, 0.75f}, {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutCirc, 0.0f, 0.0f},        {Ease::OutCirc, 1.0f, 1.0f},        {Ease::InOutQuad, 2.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(tween::Evaluate(c.ease, c.t), c.expected, 1e-6f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, NamesAreTheEnumerators) {
    EXPECT_EQ(tween::EaseFromName("Linear"), Ease::Linear);
    EXPECT_EQ(tween::EaseFromName("InOutQuad"), Ease::InOutQuad);
    EXPECT_EQ(tween::EaseFromName("OutCirc"), Ease::OutCirc);
    // "Default" is accepted as a name of its own and gives the default ease.
    EXPECT_EQ(tween::EaseFromName("Default"), tween::kDefaultEase);
    // Names are matched with their case; an unknown one gives an empty result, not a fallback.
    EXPECT_EQ(tween::EaseFromName("outcirc"), std::nullopt);
}

TEST_F(Tweens, EachKindAtTheStartHalfAndEndOfItsDuration) {
    Graphic& graphic = object.AddComponent<Graphic>();
    struct Case {
        const char* name;
        // Starts the tween of 2 s from the object at local (0, 2, 0), scale 1, alpha 1, fill 0.
        std::function<Tween()> start;
        // Reads what the tween drives.
        std::function<Vec3()> read;
        Vec3 atHalf;
        Vec3 atEnd;
    };
    // Shared by the cases that drive the local position.
    const auto local = [this] { return transform.LocalPosition(); };
    const Case cases[] = {
        {"world move, linear",
         [&] {
             // From world (10, 2, 0), half of the way to (14, 6, 0) is (12, 4, 0).
             return tweens.Move(transform, {14, 6, 0}, 2).SetEase(Ease::Linear);
         },
         [this] { return transform.Position(); },
         {12, 4, 0},
         {14, 6, 0}},
        {"local move, in-out-quad",
         [&] {
             return tweens.LocalMove(transform, {4, 6, 0}, 2).SetEase(Ease::InOutQuad);
         },
         local,
         {2, 4, 0},
         {4, 6, 0}},
        {"local move, default ease",
         [&] {
             // The default ease stands at 0.75 at half time, so x is already 3 of 4.
             return tweens.LocalMove(transform, {4, 2, 0}, 2);
         },
         local,
         {3, 2, 0},
         {4, 2, 0}},
        {"local y, relative +150",
         [&] { return tweens.LocalMoveY(transform, 150, 2).SetRelative().SetEase(Ease::Linear); },
         local,
         {0, 77, 0},
         {0, 152, 0}},
        {"relative world move, out-circ",
         [&] {
             return tweens.Move(transform, {0, 2, 0}, 2).SetRelative().SetEase(Ease::OutCirc);
         },
         [this] { return transform.Position(); },
         {10, 2 + 2 * 0.8660254f, 0},
         {10, 4, 0}},
        {"scale from 0",
         [&] {
             // Set inside the start function because the loop resets the scale to 1 just before
             // calling it.
             transform.SetLocalScale({0, 0, 0});
             return tweens.Scale(transform, {1, 1, 1}, 2).SetEase(Ease::Linear);
         },
         [this] { return transform.LocalScale(); },
         {0.5f, 0.5f, 0.5f},
         {1, 1, 1}},
        {"fade",
         [&] { return tweens.To(graphic, kAlpha, 0, 2).SetEase(Ease::Linear); },
         [&] {
             return Vec3{graphic.alpha, 0, 0};
         },
         {0.5f, 0, 0},
         {0, 0, 0}},
        {"fill, in-out-quad",
         [&] { return tweens.To(graphic, kFill, 1, 2).SetEase(Ease::InOutQuad); },
         [&] {
             return Vec3{graphic.fill, 0, 0};
         },
         {0.5f, 0, 0},
         {1, 0, 0}},
    };
    for (const Case& c : cases) {
        // Puts the values back to the same start for each case, since the cases share one object
        // and the one before left its end values.
        transform.SetLocalPosition({0, 2, 0});
        transform.SetLocalScale({1, 1, 1});
        graphic.alpha = 1;
        graphic.fill = 0;
        int completions = 0;
        // The callback refers to a counter local to this pass of the loop, so the tween has to end
        // before the pass does.
        Tween tween = c.start().OnComplete([&completions] { ++completions; });
        // Read after the start, because a start function may itself change the object, as the
        // scale case does.
        const Vec3 before = c.read();
        // A step of no time begins the tween and must not move anything.
        tweens.Update(0, 0);
        ExpectNear(c.read(), before, std::string(c.name) + " at 0");
        tweens.Update(1, 1);
        ExpectNear(c.read(), c.atHalf, std::string(c.name) + " at 1/2");
        EXPECT_TRUE(tween.IsActive()) << c.name;
        tweens.Update(1, 1);
        // Compared exactly: the end value must be written as given and not be left to rounding in
        // the interpolation.
        EXPECT_EQ(c.read(), c.atEnd) << c.name << " at 1 sits exactly on its end";
        // One more update after the end shows that the completion isn't called again.
        tweens.Update(1, 1);
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
    }
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweens, StartsFromWhereTheObjectStandsWhenItBegins) {
    transform.SetLocalPosition({0, 0, 0});
    // The delay is used up by the two updates of 0.25 s, and only then is the start read. Half a
    // second later x is half way from 1 to 2, that is 1.5; a start read at creation would give 1.
    tweens.LocalMove(transform, {2, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    tweens.Update(0.25f, 0.25f);
    transform.SetLocalPosition({1, 0, 0}); // moved by someone else during the delay
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(transform.LocalPosition(), (Vec3{1, 0, 0}));
    tweens.Update(0.5f, 0.5f);
    ExpectNear(transform.LocalPosition(), {1.5f, 0, 0}, "half way from the later start");
}

TEST_F(Tweens, TimeScaleZeroStopsAllButThoseThatIgnoreIt) {
    scene::SceneObject& other = scene.CreateObject("other");
    transform.SetLocalPosition({0, 0, 0});
    tweens.LocalMove(transform, {1, 0, 0}, 1).SetEase(Ease::Linear);
    tweens.Move(other.GetTransform(), {1, 0, 0}, 1).SetEase(Ease::Linear).SetIgnoreTimeScale();
    // The scaled time is 0 while the real time runs on, as in a paused game: after two frames only
    // the second tween has gone 0.5 s.
    for (int frame = 0; frame < 2; ++frame)
        tweens.Update(0, 0.25f);
    EXPECT_EQ(transform.LocalPosition(), (Vec3{0, 0, 0}));
    ExpectNear(other.GetTransform().Position(), {0.5f, 0, 0}, "the one ignoring the time scale");
    // Both times advance now. The first tween reaches its half and the other, already half way,
    // its end.
    tweens.Update(0.5f, 0.5f);
    ExpectNear(transform.LocalPosition(), {0.5f, 0, 0}, "the scaled one goes on where it stood");
    EXPECT_EQ(other.GetTransform().Position(), (Vec3{1, 0, 0}));
}

TEST_F(Tweens, KillWithAndWithoutCompleting) {
    struct Case {
        bool complete;
        Vec3 after;
        int completions;
    };
    // Killed half way, the tween leaves the object at 0.5 without a completion; killed with
    // completing, it jumps to 1 and calls the completion once.
    for (const Case c : {Case{false, {0.5f, 0, 0}, 0}, Case{true, {1, 0, 0}, 1}}) {
        transform.SetLocalPosition({0, 0, 0});
        int completions = 0;
        Tween tween = tweens.LocalMove(transform, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&completions] {
            ++completions;
        });
        tweens.Update(0.5f, 0.5f);
        tween.Kill(c.complete);
        tween.Kill(c.complete); // a second kill does nothing
        // A further update shows that the killed tween no longer writes to the object.
        tweens.Update(0.5f, 0.5f);
        ExpectNear(transform.LocalPosition(), c.after, c.complete ? "completed" : "not completed");
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(Tweens, KillAllOnAnObjectLeavesOthersRunning) {
    scene::SceneObject& other = scene.CreateObject("other");
    Graphic& graphic = object.AddComponent<Graphic>();
    Tween move = tweens.LocalMove(transform, {1, 0, 0}, 1);
    Tween fade = tweens.To(graphic, kAlpha, 0, 1);
    Tween elsewhere = tweens.LocalMove(other.GetTransform(), {1, 0, 0}, 1);
    // Counts the tweens on the object whichever of its components they drive: here one on the
    // transform and one on the graphic.
    EXPECT_EQ(tweens.KillAll(object), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 1u);
}

TEST_F(Tweens, KillAllStillFindsEachObjectsTweensOnceEndedOnesAreSweptAndTheirRoomReused) {
    scene::SceneObject& a = scene.CreateObject("a");
    scene::SceneObject& b = scene.CreateObject("b");
    scene::SceneObject& c = scene.CreateObject("c");
    struct Running {
        scene::SceneObject* object;
        Tween tween;
    };
    std::vector<Running> running;
    // Starts a tween and remembers it only if it outlasts the update of 1 s below, so running
    // lists exactly those that should still be active then.
    const auto move = [&](scene::SceneObject& on, float seconds) {
        Tween tween = tweens.LocalMove(on.GetTransform(), {1, 0, 0}, seconds);
        if (seconds > 1) running.push_back({&on, tween});
    };
    move(a, 0.5f);
    move(b, 2);
    move(a, 2);
    move(c, 0.5f);
    move(b, 0.5f);
    // Ends three tweens, one on each object, and leaves gaps among those of b and a that still
    // run.
    tweens.Update(1, 1); // the short ones end and are swept
    move(c, 2);          // into the room of ended ones
    move(a, 2);
    struct Case {
        scene::SceneObject* object;
        int killed;
    };
    // After the sweep b has one tween, a has two (one old, one new) and c has one. Asking for a
    // again finds none, so its tweens are not counted twice.
    const Case cases[] = {{&b, 1}, {&a, 2}, {&c, 1}, {&a, 0}};
    std::vector<const scene::SceneObject*> killed;
    for (const Case& k : cases) {
        EXPECT_EQ(tweens.KillAll(*k.object), k.killed) << k.object->Name();
        killed.push_back(k.object);
        // Checks each remembered handle after each kill, which would show a tween killed for the
        // wrong object or a handle mixed up with another tween.
        for (const Running& r : running) {
            const bool gone = std::find(killed.begin(), killed.end(), r.object) != killed.end();
            EXPECT_EQ(r.tween.IsActive(), !gone) << r.object->Name() << " after killing " << k.object->Name();
        }
    }
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweens, ADestroyedObjectEndsItsTweensSilently) {
    int completions = 0;
    Tween tween = tweens.LocalMove(transform, {1, 0, 0}, 1).OnComplete([&completions] { ++completions; });
    // From here on transform refers to a destroyed object and must not be used, neither by this
    // test nor by the tween.
    scene.DestroyImmediate(object);
    // Runs past the full duration, so a tween that didn't notice the loss would write to the
    // object and complete.
    tweens.Update(2, 2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, ATweenMadeOnCompletionBeginsWithTheNextUpdate) {
    transform.SetLocalPosition({0, 0, 0});
    // Declared outside the callback, which assigns it during the update; an empty handle is
    // allowed until then.
    Tween second;
    tweens.LocalMove(transform, {1, 0, 0}, 0).OnComplete([&] {
        second = tweens.LocalMove(transform, {1, 1, 0}, 1).SetEase(Ease::Linear);
    });
    tweens.Update(0.5f, 0.5f);
    // Also shows that the chained tween didn't share this update: with 0.5 s of it, y would
    // already be 0.5.
    EXPECT_EQ(transform.LocalPosition(), (Vec3{1, 0, 0})) << "a zero duration ends on its first update";
    EXPECT_TRUE(second.IsActive());
    tweens.Update(0.5f, 0.5f);
    ExpectNear(transform.LocalPosition(), {1, 0.5f, 0}, "the chained tween");
}

TEST_F(Tweens, AFailingCompletionIsLoggedAndTheFrameGoesOn) {
    testsupport::LogCapture log;
    scene::SceneObject& other = scene.CreateObject("other");
    // The exception must be caught inside Update. Otherwise it would leave the loop, and the
    // second tween, started after this one, would not get its step.
    tweens.LocalMove(transform, {1, 0, 0}, 0).OnComplete([] { throw std::runtime_error("the gift is gone"); });
    tweens.LocalMove(other.GetTransform(), {1, 0, 0}, 0);
    tweens.Update(0.1f, 0.1f);
    EXPECT_EQ(other.GetTransform().LocalPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(log.Messages(platform::LogLevel::Error),
              std::vector<std::string>{"a tween's completion failed: the gift is gone"});
}

TEST_F(Tweens, APathWithoutWaypointsStaysWhereItStarts) {
    transform.SetLocalPosition({3, 4, 5});
    // With no points there is no length to divide by or last point to go to, and the start has to
    // stand in for both.
    tweens.LocalPath(transform, {}, 1);
    tweens.Update(1, 1);
    EXPECT_EQ(transform.LocalPosition(), (Vec3{3, 4, 5}));
}

TEST_F(Tweens, PunchScaleShakesAndEndsOnTheStartScale) {
    transform.SetLocalScale({1, 1, 1});
    tweens.PunchScale(transform, {0.2f, 0.2f, 0.2f}, 0.3f);
    tweens.Update(0.015f, 0.015f); // a twentieth of the way: the first crest of ten half-waves
    // The wave is at its peak of 1 here and the swing has faded to 1 - 1/20 = 0.95, so the scale
    // is 1 + 0.2 x 0.95 = 1.19.
    EXPECT_NEAR(transform.LocalScale().x, 1.0f + 0.2f * 0.95f, 1e-4f);
    tweens.Update(0.3f, 0.3f);
    // The last step overshoots the duration, and the scale returns exactly to its start, not
    // merely close to it.
    EXPECT_EQ(transform.LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(Tweens, APunchsElasticitySaysHowFarItSwingsBackPastTheStart) {
    // The badge's punch: 0.2 on each axis, 0.3 s, ten half-waves; the first crest at 1/20 of the time, the
    // first trough at 3/20.
    struct Case {
        float elasticity;
        float crest;  // the scale at the first crest
        float trough; // and at the first trough
    };
    // Elasticity shrinks only the swings below the start; the crests stay the same. At 1 the
    // trough is 1 - 0.2 x 0.85 = 0.83, at 0.5 it is 0.915, and at 0 the scale doesn't go below 1.
    const Case cases[] = {{1.0f, 1.0f + 0.2f * 0.95f, 1.0f - 0.2f * 0.85f},
                          {0.5f, 1.0f + 0.2f * 0.95f, 1.0f - 0.1f * 0.85f},
                          {0.0f, 1.0f + 0.2f * 0.95f, 1.0f}};
    for (const Case& c : cases) {
        transform.SetLocalScale({1, 1, 1});
        tweens.PunchScale(transform, {0.2f, 0.2f, 0.2f}, 0.3f, 10, c.elasticity);
        tweens.Update(0.015f, 0.015f);
        EXPECT_NEAR(transform.LocalScale().x, c.crest, 1e-4f) << c.elasticity;
        // Brings the time to 0.045 s, which is 3/20 of 0.3 s.
        tweens.Update(0.03f, 0.03f);
        EXPECT_NEAR(transform.LocalScale().y, c.trough, 1e-4f) << c.elasticity;
        tweens.Update(0.3f, 0.3f);
        EXPECT_EQ(transform.LocalScale(), (Vec3{1, 1, 1}));
    }
}

TEST_F(Tweens, ALocalRotationGoesTheLongWayFromTheAngleAsItReads) {
    // A lucky wheel standing at -30 degrees (read as 330) turns to -(3 x 360 + 2 x 45) with the out-circ
    // ease: it only turns clockwise, through 1500 degrees.
    transform.SetLocalRotation(scene::Quat::FromEulerDegrees({0, 0, -30}));
    tweens.LocalRotate(transform, {0, 0, -1170}, 4).SetEase(Ease::OutCirc);
    // Begins the tween, so its start angle is read before the first real step.
    tweens.Update(0, 0);
    float previous = 330.0f;
    float turned = 0.0f;
    struct Sample {
        float seconds; // since the start
        float z;       // the number the tween stands at
    };
    // One of four seconds is a quarter of the time, where out-circ stands at 0.6614; from 330 to
    // -1170 there are 1500 degrees to go.
    const Sample samples[] = {{1, 330 - 1500 * 0.6614378f}, {2, 330 - 1500 * 0.8660254f}, {4, -1170}};
    // Steps small enough that even the fast start turns less than half a turn between two of them.
    constexpr int kStepsPerSecond = 200;
    // Carries over from one sample to the next, so the wheel runs on in one go of 800 steps.
    int step = 0;
    for (const Sample& sample : samples) {
        for (; step < static_cast<int>(sample.seconds) * kStepsPerSecond; ++step) {
            const float at = static_cast<float>(step + 1) / kStepsPerSecond;
            tweens.Update(1.0f / kStepsPerSecond, 1.0f / kStepsPerSecond);
            const float z = transform.LocalRotation().ToEulerDegrees().z;
            float turn = previous - z; // clockwise is a falling angle
            // Passing zero makes the reading jump: from 5 to 355 the difference is -350, and
            // adding 360 gives the real turn of 10 degrees. This holds only while a step stays
            // under half a turn; the first and fastest one is about 75 degrees.
            if (turn < 0.0f) turn += 360.0f;
            EXPECT_LT(turn, 180.0f) << "never back, at " << at;
            turned += turn;
            previous = z;
        }
        // Brings the angle into 0 to 360. The remainder keeps the sign of its input, so -1170
        // first gives -90 and only adding 360 makes it 270.
        const float expected = std::fmod(std::fmod(sample.z, 360.0f) + 360.0f, 360.0f);
        // The small shift on both sides keeps a reading just under 360 comparable with 0: 359.995
        // becomes 0.005 and not a difference of nearly a full turn.
        EXPECT_NEAR(std::fmod(transform.LocalRotation().ToEulerDegrees().z + 0.01f, 360.0f), expected + 0.01f, 0.05f)
            << sample.seconds;
    }
    // The end angle alone would also fit a short turn; the sum of the steps proves that the whole
    // way was gone.
    EXPECT_NEAR(turned, 1500.0f, 0.1f);
    EXPECT_NEAR(transform.LocalRotation().ToEulerDegrees().z, 270.0f, 0.01f) << "-1170 is 270";
}

TEST_F(Tweens, ATimeScalePlaysATweenFasterOrSlowerWhileItRuns) {
    transform.SetLocalPosition({0, 0, 0});
    // At double speed 0.5 s counts as 1 s, half of the duration, so x is 2 of 4.
    Tween tween = tweens.LocalMove(transform, {4, 0, 0}, 2).SetEase(Ease::Linear).SetTimeScale(2);
    tweens.Update(0.5f, 0.5f);
    ExpectNear(transform.LocalPosition(), {2, 0, 0}, "twice as fast");
    tween.SetTimeScale(0.5f);
    // One second at half speed adds 0.5 s, which makes 1.5 of 2 s and x = 3. The new speed applies
    // from here on and doesn't revalue the time already played.
    tweens.Update(1, 1);
    ExpectNear(transform.LocalPosition(), {3, 0, 0}, "then half as fast");
    // The tween's own speed multiplies the scaled time, so it stands still while that is 0,
    // although a second of real time passes.
    tweens.Update(0, 1);
    ExpectNear(transform.LocalPosition(), {3, 0, 0}, "and still at a time scale of 0");
}

TEST_F(Tweens, PathRunsOnTheCurveThroughItsPoints) {
    // From (0, 0, 0) through (1, 1, 0) to (2, 0, 0): by symmetry the middle of the time is the middle point.
    transform.SetLocalPosition({0, 0, 0});
    // The start isn't among the waypoints; the path adds the object's position itself.
    const Vec3 waypoints[] = {{1, 1, 0}, {2, 0, 0}};
    int completions = 0;
    tweens.LocalPath(transform, waypoints, 4).SetEase(Ease::InOutQuad).OnComplete([&completions] { ++completions; });
    tweens.Update(1, 1);
    const Vec3 quarter = transform.LocalPosition();
    // On the straight line to (1, 1, 0) x and y would be equal.
    EXPECT_GT(quarter.y, quarter.x) << "a curve bulging above the straight line from the start";
    tweens.Update(1, 1);
    ExpectNear(transform.LocalPosition(), {1, 1, 0}, "the middle point at half the time", 1e-3f);
    tweens.Update(1, 1);
    // The ease is symmetrical as well, at 0.125 and 0.875 of the way, so the two positions mirror
    // each other about x = 1.
    ExpectNear(transform.LocalPosition(), {2 - quarter.x, quarter.y, 0}, "mirrored at three quarters", 1e-3f);
    tweens.Update(1, 1);
    EXPECT_EQ(transform.LocalPosition(), (Vec3{2, 0, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, PathKeepsAConstantSpeedAcrossUnevenPoints) {
    // Points 1 and 4 units along a line: a quarter of the time is a quarter of the way, not the first point.
    transform.SetLocalPosition({0, 0, 0});
    const Vec3 waypoints[] = {{1, 0, 0}, {4, 0, 0}};
    tweens.LocalPath(transform, waypoints, 1, 10).SetEase(Ease::Linear);
    // The whole line is 4 units long, so 0.25 s leads to x = 1. With equal time for each stretch
    // between points, that place would be reached only after 0.5 s.
    tweens.Update(0.25f, 0.25f);
    EXPECT_NEAR(transform.LocalPosition().x, 1.0f, 0.02f);
    // The total is now 0.75 s, three quarters of 4 units. The tolerance of 0.02 leaves room for a
    // curve length that is measured only approximately.
    tweens.Update(0.5f, 0.5f);
    EXPECT_NEAR(transform.LocalPosition().x, 3.0f, 0.02f);
    EXPECT_EQ(transform.LocalPosition().y, 0.0f);
}

} // namespace
