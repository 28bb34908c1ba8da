/*
 * Loads guide fingers under an anchor object and checks their parent, camera and lifetime. A
 * finger belongs to its view entity: disposing the view, directly or through RefreshGuide, must
 * also remove the scene object. The tests look at both sides, the holder's child entities and the
 * anchor's child objects, since either could be left behind alone. The last test covers the
 * reverse order, where the view goes while its finger is still being created.
 */
#include "game/scene/effects/BeginnerGuideFingerView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/effects/WrapCanvas.h"
#include "tests/engine/async/TaskTesting.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/PresentationHost.h"
#include "tests/support/TestPaths.h"

namespace presentation {
namespace {

using ::testing::HasSubstr;

/// A widget that points at one of its controls.
struct GuideHolder final : framework::Entity {
    // RefreshGuide reads and updates this reference: it points at the current finger view and is
    // null when there is none.
    framework::EntityRef<BeginnerGuideFingerView> finger;
};

/// The fingers under an anchor that are still there at the end of the frame.
size_t FingersUnder(scene::Scene& scene, const scene::SceneObject& anchor) {
    // Destroyed objects stay in the tree until the flush, so counting without it would still
    // include a finger that was just released.
    scene.FlushDestroyed();
    return anchor.ChildCount();
}

class Finger : public ::testing::Test {
protected:
    // The world-space finger takes its camera from this component, so it has to be on the scene
    // before a load.
    Finger() { host.Scene().AddComponent<CameraViewComponent>(); }

    BeginnerGuideFingerView& NewView() { return holder.AddChild<BeginnerGuideFingerView>(); }

    // The three members below are initialised from the host, so it must stay declared first.
    testsupport::PresentationHost host{MS_TEST_PATH(MS_STUDIO_CONTENT)};
    scene::Scene& game = host.engine.GetScene();
    scene::SceneObject& anchor = game.CreateObject("E_Guide");
    GuideHolder& holder = host.Scene().AddChild<GuideHolder>();
};

TEST_F(Finger, AUIFingerPointsFromItsAnchorUntilItsViewGoes) {
    BeginnerGuideFingerView& view = NewView();
    ResultOf(BeginnerGuideFingerViewSystem::Load(view, EBeginnerGuideFingerType::UI, &anchor));
    scene::SceneObject* finger = view.fingerObject.Get();
    // A fatal check, as the pointer is dereferenced right after.
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->Name(), "GuideUI");
    EXPECT_EQ(finger->Parent(), &anchor);
    view.Dispose();
    EXPECT_EQ(FingersUnder(game, anchor), 0u) << "destroying the view releases the finger";
}

TEST_F(Finger, AWorldSpaceFingerIsSeenThroughTheMainCamera) {
    BeginnerGuideFingerView& view = NewView();
    ResultOf(BeginnerGuideFingerViewSystem::Load(view, EBeginnerGuideFingerType::UI3D, &anchor));
    scene::SceneObject* finger = view.fingerObject.Get();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->Name(), "GuideThreeDUI");
    ASSERT_EQ(view.Children().Size(), 1u);
    // The cast is unchecked. It relies on the size check above and on the view's single child
    // being the canvas wrapper.
    const auto& wrap = static_cast<const WrapCanvas&>(*view.Children().begin()->value);
    const uikit::Canvas* canvas = wrap.canvas.Get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(&canvas->Owner(), finger);
    EXPECT_EQ(canvas->GetRenderMode(), uikit::RenderMode::WorldSpace);
    EXPECT_EQ(canvas->WorldCamera(), host.Scene().GetComponent<CameraViewComponent>()->mainCamera.Get());
}

TEST_F(Finger, AnyOtherKindFailsNamingTheKind) {
    // The value 2 is neither UI nor UI3D. The failure text must carry both the parameter's name
    // and the number, and nothing may be left under the anchor.
    const std::string failure =
        FailureOf(BeginnerGuideFingerViewSystem::Load(NewView(), static_cast<EBeginnerGuideFingerType>(2), &anchor));
    EXPECT_THAT(failure, HasSubstr("eBeginnerGuideFingerType"));
    EXPECT_THAT(failure, HasSubstr("2"));
    EXPECT_EQ(FingersUnder(game, anchor), 0u);
}

TEST_F(Finger, AHolderKeepsOneFingerAcrossRefreshesAndDropsItWhenItsConditionEnds) {
    for (int refresh = 0; refresh < 3; ++refresh)
        BeginnerGuideFingerViewSystem::RefreshGuide(holder, holder.finger, true, &anchor);
    // The first refresh creates the finger; the next two find the reference alive and add nothing,
    // so one entity and one object remain after three calls.
    EXPECT_EQ(holder.Children().Size(), 1u);
    EXPECT_EQ(FingersUnder(game, anchor), 1u);
    BeginnerGuideFingerViewSystem::RefreshGuide(holder, holder.finger, false, &anchor);
    // When the condition ends, the reference, the child entity and the scene object must all go;
    // the refresh below then starts from an empty reference.
    EXPECT_EQ(holder.finger.Get(), nullptr);
    EXPECT_EQ(holder.Children().Size(), 0u);
    EXPECT_EQ(FingersUnder(game, anchor), 0u);
    BeginnerGuideFingerViewSystem::RefreshGuide(holder, holder.finger, true, &anchor);
    EXPECT_EQ(FingersUnder(game, anchor), 1u) << "a finger again once the condition holds again";
}

/// Disposes a finger view the moment the finger's instance comes to life: a holder done with its guide
/// before the finger arrived.
class DisposesTheView final : public scene::ComponentOf<DisposesTheView, scene::Behaviour> {
public:
    // Static because the engine creates the component from the template, which leaves the test no
    // instance to hand the view to. It must be set before the load starts.
    static inline framework::EntityRef<BeginnerGuideFingerView> view;

protected:
    void OnCreate() override {
        // This runs during the load, so Load carries on with its view already disposed. The check
        // skips a view that is gone.
        if (BeginnerGuideFingerView* live = view.Get()) live->Dispose();
    }
};

TEST(FingerLate, AFingerArrivingAfterItsViewWentIsReleasedAtOnce) {
    testsupport::ContentCopy content("late-finger");
    // Replaces the finger's template in the copied content with one that has just the disposing
    // component.
    content.Write("templates/GuideUI.json", R"({"name": "GuideUI", "components": [{"type": "DisposesTheView"}]})");
    testsupport::PresentationHost host(content.Path());
    // The template names its component by string, so the type has to be registered before the
    // template is loaded.
    host.engine.Components().Add("DisposesTheView",
                                 [](const assets::AuthoredValues&) { return std::make_unique<DisposesTheView>(); });
    scene::SceneObject& anchor = host.engine.GetScene().CreateObject("E_Guide");
    auto& view = host.Scene().AddChild<BeginnerGuideFingerView>();
    DisposesTheView::view = view;
    ResultOf(BeginnerGuideFingerViewSystem::Load(view, EBeginnerGuideFingerType::UI, &anchor));
    EXPECT_EQ(FingersUnder(host.engine.GetScene(), anchor), 0u) << "none is left under the anchor";
    EXPECT_TRUE(host.Log().errors.empty());
}

} // namespace
} // namespace presentation
