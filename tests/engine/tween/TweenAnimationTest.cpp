/*
 * Checks the animation component that content files describe: how its values are read, when it
 * plays, and how it is restarted, rewound or refused. SetUp registers the component with one tween
 * engine and writes the JSON; a test then builds a ContentLibrary, instantiates a template into
 * the game scene and moves time on with Frame. The library is built after the files and
 * registrations it needs are in place. Positions are compared with values worked out from the
 * delay, duration and ease in the JSON.
 */
#include "engine/tween/TweenAnimation.h"
#include "engine/assets/ContentError.h"
#include "engine/tween/Registration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Registration.h"
#include "tests/engine/assets/ContentFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using scene::Vec3;
using tween::TweenAnimation;

// A floating text as the pool hands it out: it rises 1.5 units after a short delay (id "0") and grows
// (id "1", started by hand).
class TweenAnimations : public assets_test::ContentFixture {
protected:
    // Declared before the scene, so it outlives the scene's objects, whose components are
    // registered against it.
    tween::Tweens tweens;
    scene::Scene game{"Game"};

    void SetUp() override {
        ContentFixture::SetUp();
        tween::RegisterComponents(registry, tweens);
        // Bad is listed but loaded in one test alone; building a library does not report it, so
        // the other tests are not disturbed.
        Write("references.json", R"({"Text": "Text.json", "Bad": "Bad.json"})");
        // The move goes from y 1 by a relative 1.5 to y 2.5, between 0.2 s and 0.7 s.
        Write("Text.json", R"({
            "name": "Text", "transform": {"position": [0, 1, 0]},
            "components": [
                {"type": "TweenAnimation", "values": {"id": "0", "kind": "LocalMove", "to": [0, 1.5, 0],
                    "relative": true, "duration": 0.5, "delay": 0.2, "ease": "Linear"}},
                {"type": "TweenAnimation", "values": {"id": "1", "kind": "Scale", "to": [2, 2, 2],
                    "duration": 0.6, "autoPlay": false, "ease": "OutCirc"}}
            ]
        })");
        Write("Bad.json", R"({"name": "Bad", "components": [{"type": "TweenAnimation", "values": {"kind": "Spin"}}]})");
    }

    void Frame(float seconds) { tweens.Update(seconds, seconds); }

    static std::vector<TweenAnimation*> Animations(const scene::SceneObject& object) {
        std::vector<TweenAnimation*> found;
        object.GetComponents(found);
        return found;
    }
};

TEST_F(TweenAnimations, ReadTheirDelayAndDuration) {
    assets::ContentLibrary library(root, registry);
    const std::vector<TweenAnimation*> animations = Animations(library.Instantiate("Text", game));
    ASSERT_EQ(animations.size(), 2u);
    EXPECT_EQ(animations[0]->Id(), "0");
    EXPECT_FLOAT_EQ(animations[0]->Delay() + animations[0]->Duration(), 0.7f);
    EXPECT_FLOAT_EQ(animations[1]->Delay() + animations[1]->Duration(), 0.6f);
}

TEST_F(TweenAnimations, PlayWhenTheirObjectBecomesActive) {
    assets::ContentLibrary library(root, registry);
    scene::SceneObject& text = library.Instantiate("Text", game);
    const std::vector<TweenAnimation*> animations = Animations(text);
    EXPECT_TRUE(animations[0]->IsPlaying());
    EXPECT_FALSE(animations[1]->IsPlaying()) << "not set to play by itself";
    Frame(0.2f);
    EXPECT_EQ(text.GetTransform().LocalPosition(), (Vec3{0, 1, 0})) << "still in its delay";
    // Half of the 0.5 s once the delay is over: 1 + 1.5 / 2 = 1.75.
    Frame(0.25f);
    EXPECT_NEAR(text.GetTransform().LocalPosition().y, 1.75f, 1e-5f);
    Frame(0.25f);
    EXPECT_EQ(text.GetTransform().LocalPosition(), (Vec3{0, 2.5f, 0}));
}

TEST_F(TweenAnimations, RestartByIdRewindAndReplayFromTheSameStart) {
    assets::ContentLibrary library(root, registry);
    scene::SceneObject& text = library.Instantiate("Text", game);
    Frame(1.0f);
    ASSERT_EQ(text.GetTransform().LocalPosition(), (Vec3{0, 2.5f, 0}));

    // The reset shows at once, before a frame passes. Then 0.45 s covers the 0.2 s delay again and
    // half of the move, which gives 1.75; starting from the end would have led on towards 4.
    tween::RestartById(text, "0");
    EXPECT_EQ(text.GetTransform().LocalPosition(), (Vec3{0, 1, 0}))
        << "back at its first start, not relative to the end";
    EXPECT_FALSE(Animations(text)[1]->IsPlaying()) << "another id is left alone";
    Frame(0.45f);
    EXPECT_NEAR(text.GetTransform().LocalPosition().y, 1.75f, 1e-5f);

    tween::RewindAll(text);
    EXPECT_EQ(text.GetTransform().LocalPosition(), (Vec3{0, 1, 0}));
    Frame(1.0f);
    EXPECT_EQ(text.GetTransform().LocalPosition(), (Vec3{0, 1, 0})) << "rewound, not playing";

    // This also starts id "1", which does not play by itself, hence the scale of 2.
    tween::RestartAll(text);
    Frame(1.0f);
    EXPECT_EQ(text.GetTransform().LocalPosition(), (Vec3{0, 2.5f, 0}));
    EXPECT_EQ(text.GetTransform().LocalScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenAnimations, APooledObjectReplaysEachTimeItIsActivated) {
    assets::ContentLibrary library(root, registry);
    scene::SceneObject& text = library.Instantiate("Text", game);
    Frame(1.0f);
    // Activation replays a finished animation and puts the object back to its start before a frame
    // has run.
    text.SetActive(false);
    text.SetActive(true);
    EXPECT_EQ(text.GetTransform().LocalPosition(), (Vec3{0, 1, 0}));
    Frame(1.0f);
    EXPECT_EQ(text.GetTransform().LocalPosition(), (Vec3{0, 2.5f, 0}));
}

TEST_F(TweenAnimations, RotateFadeAndPathKindsDriveWhatTheyName) {
    uikit::RegisterComponents(registry);
    const char* linear = R"("duration": 1, "ease": "Linear")";
    // Replaces the list from SetUp, so it has to be written before the library is built.
    Write("references.json", R"({"Badge": "Badge.json"})");
    Write("Badge.json", std::string(R"({
        "name": "Badge", "transform": {"type": "RectTransform"},
        "components": [{"type": "CanvasGroup"},
                       {"type": "TweenAnimation", "values": {"kind": "Fade", "to": 0, )") +
                            linear + R"(}}],
        "children": [
            {"name": "Icon", "transform": {"type": "RectTransform", "rotation": [0, 0, 90]},
             "components": [{"type": "Image"},
                {"type": "TweenAnimation", "values": {"kind": "Fade", "to": 0.5, )" +
                            linear + R"(}},
                {"type": "TweenAnimation", "values": {"kind": "Rotate", "to": [0, 0, -450], )" +
                            linear + R"(}}]},
            {"name": "Note", "transform": {"type": "Transform"},
             "components": [{"type": "TweenAnimation",
                "values": {"kind": "LocalPath", "path": [[1, 1, 0], [2, 0, 0]], )" +
                            linear + R"(}}]}
        ]})");
    assets::ContentLibrary library(root, registry);
    scene::SceneObject& badge = library.Instantiate("Badge", game);
    scene::SceneObject& icon = *badge.Find("Icon");
    scene::SceneObject& note = *badge.Find("Note");
    const auto zAngle = [&icon] { return icon.GetTransform().LocalRotation().ToEulerDegrees().z; };
    // A step of zero lets the tweens begin without using time, so the next 0.5 s is half of their
    // 1 s.
    Frame(0.0f);
    Frame(0.5f);
    // The Fade on the badge acts on its CanvasGroup, from 1 to 0; the one on the icon has no group
    // beside it and acts on the Image, from 1 to 0.5, so half way is 0.75.
    EXPECT_NEAR(badge.GetComponent<uikit::CanvasGroup>()->Alpha(), 0.5f, 1e-5f) << "the group's alpha";
    EXPECT_NEAR(icon.GetComponent<uikit::Image>()->GetColor().a, 0.75f, 1e-5f) << "a graphic without a group";
    EXPECT_NEAR(zAngle(), 90.0f - 270.0f + 360.0f, 1e-3f) << "from 90 half way to -450: -180";
    EXPECT_NEAR(note.GetTransform().LocalPosition().x, 1.0f, 1e-3f) << "the middle of the curve";
    EXPECT_NEAR(note.GetTransform().LocalPosition().y, 1.0f, 1e-3f);
    Frame(0.5f);
    EXPECT_EQ(badge.GetComponent<uikit::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_NEAR(zAngle(), 270.0f, 1e-3f) << "-450 is 270";
    EXPECT_EQ(note.GetTransform().LocalPosition(), (Vec3{2, 0, 0}));

    // A LocalPath without points is refused when the template is loaded. The new library is needed
    // to pick up the rewritten list of names.
    Write("Pathless.json", R"({"name": "Pathless", "components": [{"type": "TweenAnimation",
                               "values": {"kind": "LocalPath"}}]})");
    Write("references.json", R"({"Badge": "Badge.json", "Pathless": "Pathless.json"})");
    assets::ContentLibrary again(root, registry);
    EXPECT_THROW(static_cast<void>(again.LoadTemplate("Pathless")), assets::ContentError);
}

TEST_F(TweenAnimations, AnUnknownKindNamesTheTemplateAndTheNode) {
    assets::ContentLibrary library(root, registry);
    try {
        // The text itself is checked, so the exception is caught by hand: it has to name the file,
        // the node, the component and the bad value.
        static_cast<void>(library.LoadTemplate("Bad"));
        FAIL() << "no error";
    } catch (const assets::ContentError& e) {
        EXPECT_STREQ(e.what(), "Bad.json: node 'Bad': TweenAnimation: unknown tween kind \"Spin\"");
    }
}

} // namespace
