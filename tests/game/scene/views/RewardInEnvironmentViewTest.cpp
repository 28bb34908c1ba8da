/*
 * Follows a timed-offer pickup and its scene view through a running scene host. The fixture starts
 * a new game but does not enter the worlds, so a test chooses whether the pickup is spawned before
 * or after its world is built. In both orders the view is looked for after two more frames.
 * Disposing the view then takes the instance and the registration away, while the pickup itself
 * lives on.
 */
#include "game/scene/views/RewardInEnvironmentView.h"

#include <gtest/gtest.h>

#include "game/offers/timed/RewardInEnvironment.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/SceneHost.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TimedOffersHost.h"

namespace presentation {
namespace {

using Records = testsupport::RecordsOf<offers::RewardInEnvironmentSpawnEvent>;

class ScenePickups : public ::testing::Test {
protected:
    ScenePickups() : host(MS_TEST_PATH(MS_STUDIO_CONTENT), testsupport::TimedOfferClassesAnd(Records::Classes())) {
        // The records are reached through static calls, so they are emptied first lest Spawn pick
        // up an earlier test's event.
        Records::Clear();
        host.NewGame();
    }

    offers::RewardInEnvironmentComponent& Pickups() const {
        return *host.WorldOf(1).GetComponent<offers::RewardInEnvironmentComponent>();
    }
    // The spawner's tick with the world's first row in the pool.
    offers::RewardInEnvironment& Spawn() const {
        offers::RewardInEnvironmentComponent& pickups = Pickups();
        // With a single id in the pool the spawner has no choice of row, so runs do not differ.
        pickups.tempRewordInEnvironmentList = {pickups.firstDocDataId};
        offers::RewardInEnvironmentComponentSystem::Spawn(pickups);
        return *testsupport::Recorded<offers::RewardInEnvironmentSpawnEvent>().back().data.Get();
    }
    void Enter() {
        const auto entered = host.Run(host.EnterWorlds());
        ASSERT_TRUE(entered.done);
        ASSERT_EQ(entered.failure, "");
    }

    testsupport::RecordingPanels panels;
    testsupport::SceneHost host;
};

TEST_F(ScenePickups, APickupPlacedBeforeItsWorldIsBuiltGetsItsViewAtTheWorldsShow) {
    offers::RewardInEnvironment& pickup = Spawn();
    host.Frames(2);
    EXPECT_EQ(pickup.GetComponent<RewardInEnvironmentView>(), nullptr);
    Enter();
    host.Frames(2);
    const auto* view = pickup.GetComponent<RewardInEnvironmentView>();
    ASSERT_NE(view, nullptr);
    scene::SceneObject* instance = view->templateObjTransform.Get();
    ASSERT_NE(instance, nullptr);
    // The pickup's instance has to hang under its world's instance, not at the scene's root.
    EXPECT_EQ(instance->Parent(), host.ViewOf(1)->templateObjTransform.Get());
    EXPECT_EQ(panels.calls.back(), "bind RewardInEnvironmentBtn 1 ES_RewardInEnvironmentBtn");
    EXPECT_TRUE(offers::RewardInEnvironmentViews::Get().HasView(pickup));
}

TEST_F(ScenePickups, TheButtonsTapTakesThePickupOutOfTheSceneWhileTheRewardWaitsForItsWindow) {
    Enter();
    offers::RewardInEnvironment& pickup = Spawn();
    host.Frames(2);
    auto* view = pickup.GetComponent<RewardInEnvironmentView>();
    ASSERT_NE(view, nullptr);
    // Copied before the dispose, because the view must not be read after it. The check below
    // accepts an emptied reference as well as an object still waiting for its destruction.
    const scene::ObjectRef instance = view->templateObjTransform;
    // What the button does on a tap, as far as the scene goes.
    view->esRewardInEnvironmentBtn->GetParent<RewardInEnvironmentView>()->Dispose();
    EXPECT_EQ(pickup.GetComponent<RewardInEnvironmentView>(), nullptr);
    EXPECT_TRUE(!instance || instance->IsDestroyPending());
    EXPECT_FALSE(offers::RewardInEnvironmentViews::Get().HasView(pickup));
}

} // namespace
} // namespace presentation
