/*
 * Checks the timing of a floating text, of an after-image and of the trail that spawns
 * after-images, using small templates written into a copy of the content. Objects come from the
 * scene's pool through Fetch, and time moves in frames of 250 ms, so the expected moments can be
 * counted in frames. The two tweens are shared by both timed templates, which shows that the
 * scripts derive their lifetimes by different rules: the text takes the longest tween, the
 * after-image the sum.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/scene/effects/ShowIncomeText.h"
#include "game/scene/effects/SpriteGhost.h"
#include "tests/engine/async/TaskTesting.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/PresentationHost.h"

namespace presentation {
namespace {

// Two tweens: one of delay 0.2 s and duration 0.5 s, one of delay 0 and duration 0.6 s.
constexpr const char* kFirstTween =
    R"({"type": "TweenAnimation", "values": {"kind": "Scale", "to": [2, 2, 1], "delay": 0.2, "duration": 0.5}})";
// No delay is given, so it counts as 0. The longest tween is max(0.2 + 0.5, 0.6) = 0.7 s, while
// the sum is 0.7 + 0.6 = 1.3 s, so the two rules cannot be confused.
constexpr const char* kSecondTween =
    R"({"type": "TweenAnimation", "values": {"kind": "LocalMove", "to": [0, 1, 0], "duration": 0.6}})";

// The shipped content with templates of effect scripts: a floating text and an after-image whose two tweens
// sit side by side, or one on the root and one on a child, and a trail of 1 s that leaves after-images.
struct EffectContent : testsupport::ContentCopy {
    EffectContent() : ContentCopy("effect-scripts") {
        Add("Income", "templates/Income.json",
            std::string(R"({"name": "Income", "components": [{"type": "ShowIncomeText"}, )") + kFirstTween + ", " +
                kSecondTween + "]}");
        // The second tween sits on a child, so the sum comes out right only if the script searches
        // the whole tree and not just its own object.
        Add("Ghost", "templates/Ghost.json",
            std::string(R"({"name": "Ghost", "components": [{"type": "SpriteGhost"}, )") + kFirstTween +
                R"(], "children": [{"name": "Shade", "components": [)" + kSecondTween + "]}]}");
        Add("Trail", "templates/Trail.json", R"({"name": "Trail", "components": [{"type": "SpriteGhostTail",
            "values": {"spawnDuration": 1, "ghostPrefabPath": "Ghost", "isRotateYDirection": true}}]})");
    }
};

class EffectScripts : public ::testing::Test {
protected:
    scene::SceneObject& Fetch(const std::string& key) {
        return *ResultOf(SceneObjectPoolContainerSystem::FetchAsync(pool(), key, &stage));
    }
    [[nodiscard]] SceneObjectPoolContainer& pool() const {
        return *host.Scene().GetComponent<SceneObjectPoolContainer>();
    }
    /// The after-images showing now.
    [[nodiscard]] size_t Ghosts() const {
        // The root is null until a trail has made it; the loop then does not run and the count is
        // 0. Inactive children are skipped.
        const scene::SceneObject* root = SpriteGhostTail::GhostRoot();
        size_t showing = 0;
        for (size_t i = 0; root && i < root->ChildCount(); ++i)
            if (root->Child(i).ActiveSelf()) ++showing;
        return showing;
    }

    // Declared before the host, which reads from this copy's path and is therefore also destroyed
    // before the copy.
    EffectContent content;
    testsupport::PresentationHost host{content.Path()};
    scene::SceneObject& stage = host.engine.GetScene().CreateObject("Stage");
};

TEST_F(EffectScripts, AFloatingTextLastsAsLongAsItsLongestTween) {
    const auto& text = *Fetch("Income").GetComponent<ShowIncomeText>();
    EXPECT_FLOAT_EQ(text.duration, 0.7f);
    // The same 0.7 s in whole milliseconds.
    EXPECT_EQ(text.GetLDuration(), 700);
}

TEST_F(EffectScripts, AnAfterImageLastsAsLongAsItsTreesTweensOneAfterTheOtherThenGoesBackToThePool) {
    scene::SceneObject& ghost = Fetch("Ghost");
    auto& image = *ghost.GetComponent<SpriteGhost>();
    EXPECT_FLOAT_EQ(image.fadeDuration, 1.3f);
    image.ShowGhost();
    // Five frames make 1.25 s, just short of the 1.3 s fade; the sixth reaches 1.5 s and ends it.
    host.Frames(5, 250);
    EXPECT_TRUE(ghost.ActiveSelf());
    host.Frames(1, 250);
    EXPECT_FALSE(image.isShow);
    EXPECT_EQ(ghost.Parent(), pool().poolRoot.Get());
}

TEST_F(EffectScripts, ATrailLeavesItsFirstAfterImageOnTheFrameAfterActivationThenOneEverySpawnDuration) {
    scene::SceneObject& trail = Fetch("Trail");
    trail.GetTransform().SetPosition({3, 4, 0});
    auto& tail = *trail.GetComponent<SpriteGhostTail>();
    host.Frames(2, 250);
    ASSERT_EQ(Ghosts(), 0u) << "an inactive trail leaves none";
    tail.isActive = true;
    std::vector<int> spawnFrames;
    size_t before = 0;
    for (int frame = 1; frame <= 16; ++frame) {
        host.Frames(1, 250);
        // A spawn is seen as a rise of the count. Comparing with zero would not do, because a fade
        // of 1.3 s outlasts the gap between spawns and two images can show at once.
        if (Ghosts() > before) spawnFrames.push_back(frame);
        before = Ghosts();
    }
    // The spacing is five frames although four frames of 250 ms already make up the 1 s.
    EXPECT_EQ(spawnFrames, (std::vector<int>{1, 6, 11, 16}));
    const scene::SceneObject& ghost = SpriteGhostTail::GhostRoot()->Child(0);
    EXPECT_EQ(ghost.Name(), "Ghost");
    EXPECT_EQ(ghost.GetTransform().Position(), (scene::Vec3{3, 4, 0}));
    // The angle is computed back from a rotation, so it is compared with a tolerance.
    EXPECT_NEAR(ghost.GetTransform().Rotation().ToEulerDegrees().y, 180.0f, 1e-3f) << "turned half round";
}

TEST_F(EffectScripts, EveryTrailSharesOneGhostRoot) {
    Fetch("Trail");
    const scene::SceneObject* root = SpriteGhostTail::GhostRoot();
    ASSERT_NE(root, nullptr);
    // A second trail must reuse the existing root instead of making another.
    Fetch("Trail");
    EXPECT_EQ(SpriteGhostTail::GhostRoot(), root);
    EXPECT_EQ(root->Name(), "GhostRoot");
}

} // namespace
} // namespace presentation
