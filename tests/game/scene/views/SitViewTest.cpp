/*
 * Tests the views of the auditorium's seats: how they are built, what they show and what makes
 * them refresh. SeatWorld enters a new game's worlds and finds a seat's view through its position
 * in the seat chain. The tests then change the model or publish an event, and read the result from
 * the active flags of the view's two transforms or from the calls the recording panels noted. The
 * last two tests cover the walking paths, which are built by hand as trees of scene objects.
 */
#include "game/scene/views/SitView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/economy/BackpackComponent.h"
#include "game/economy/WalletEvents.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/production/seat/SitSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/RecordingPorts.h"
#include "tests/support/SceneHost.h"

namespace presentation {
namespace {

namespace SitSystem = production::SitSystem;

// A new game's world 1 on screen with its auditorium.
struct SeatWorld {
    // EXPECT is used here because gtest's ASSERT macros return from the function, which a
    // constructor does not allow.
    SeatWorld() {
        host.NewGame();
        const auto entered = host.Run(host.EnterWorlds());
        EXPECT_TRUE(entered.done);
        EXPECT_EQ(entered.failure, "");
    }
    [[nodiscard]] production::SitComponent& Seats() const {
        return *host.WorldOf(1).GetComponent<production::SitComponent>();
    }
    // The chain is walked afresh at each call, so an index means the seat's present position in
    // it.
    [[nodiscard]] std::vector<production::Sit*> Chain() const {
        std::vector<production::Sit*> seats;
        production::SitComponentSystem::ForEachSit(Seats(), [&](production::Sit& sit) { seats.push_back(&sit); });
        return seats;
    }
    [[nodiscard]] SitView& ViewOf(size_t index) const { return *Chain().at(index)->GetComponent<SitView>(); }
    // The feature switched on, as its activation does.
    void Activate() const {
        // The flag is set before the event goes out, because the views refreshed by the event show
        // their state according to it.
        Seats().wrapFeatureComponent->active = true;
        framework::EntityEventSystem::Instance()->Publish(host.Scene(), production::SitFeatureActiveEvent{Seats()});
    }
    // A failed ASSERT ends only this helper and the calling test runs on, so the test's own checks
    // must still catch the outcome.
    void Unlock(size_t index) const { ASSERT_TRUE(SitSystem::AdUnlock(*Chain().at(index), Seats())); }
    // Counts exact matches since the calls were last cleared; tests clear them first to count a
    // single change.
    [[nodiscard]] size_t Refreshes() const {
        return static_cast<size_t>(std::count(panels.calls.begin(), panels.calls.end(), "refresh SitUnlockInfo 1"));
    }

    // Members are built in this order and destroyed in reverse, so the panels and ports exist
    // before the host starts and outlast it.
    testsupport::RecordingPanels panels;
    testsupport::RecordingPorts ports;
    testsupport::SceneHost host{MS_STUDIO_CONTENT};
};

struct Look {
    bool unlocked, locked;
    friend bool operator==(const Look&, const Look&) = default;
};
// Lets gtest print both flags when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Look& l) {
    return out << "unlocked " << l.unlocked << ", locked " << l.locked;
}
Look LookOf(const SitView& view) {
    return {view.unlockedTransform->ActiveSelf(), view.lockedTransform->ActiveSelf()};
}

TEST(SitViews, OneViewPerSeatInChainOrderWithItsPanelAndTwoPaths) {
    SeatWorld test;
    const std::vector<production::Sit*> seats = test.Chain();
    ASSERT_EQ(seats.size(), 6u);
    for (production::Sit* seat : seats) {
        const SitView* view = seat->GetComponent<SitView>();
        ASSERT_NE(view, nullptr) << seat->DocData().Id;
        EXPECT_EQ(view->templateObjTransform->Parent()->Name(), "观众席");
        EXPECT_TRUE(view->esSitUnlockInfo);
        EXPECT_TRUE(view->spriteRenderer);
        EXPECT_EQ(view->path1.size(), kNormalSitPathPoints);
        EXPECT_EQ(view->path2.size(), kNormalSitPathPoints);
        EXPECT_TRUE(view->hasPaths);
    }
    // Six binds for six seats: a seat bound twice or left out would change the count.
    EXPECT_EQ(std::count(test.panels.calls.begin(), test.panels.calls.end(), "bind SitUnlockInfo 1 ES_SitUnlockInfo"),
              6);
}

TEST(SitViews, ShowTheirStateOnlyWhileTheFeatureIsOn) {
    struct Case {
        const char* what;
        bool active, unlocked;
        Look look;
    };
    // With the feature off, both transforms are hidden whatever the seat's state. With it on,
    // exactly one of them is active.
    const Case cases[] = {
        {"off, locked", false, false, {false, false}},
        {"off, unlocked", false, true, {false, false}},
        {"on, locked", true, false, {false, true}},
        {"on, unlocked", true, true, {true, false}},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps one case's unlock from reaching the next.
        SeatWorld test;
        if (c.unlocked) test.Unlock(0);
        // Writing the flag publishes nothing, so the view has to be refreshed by hand before its
        // look is read.
        test.Seats().wrapFeatureComponent->active = c.active;
        SitViewSystem::Refresh(test.ViewOf(0));
        EXPECT_EQ(LookOf(test.ViewOf(0)), c.look) << c.what;
    }
}

TEST(SitViews, ActivationAndUnlocksRefreshTheWholeAuditorium) {
    SeatWorld test;
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(LookOf(test.ViewOf(i)), (Look{false, false})) << "before activation " << i;
    // Drops the calls made while entering, so that the count below belongs to the activation
    // alone.
    test.panels.calls.clear();
    test.Activate();
    EXPECT_EQ(test.Refreshes(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(LookOf(test.ViewOf(i)), (Look{false, true})) << "activated " << i;

    test.panels.calls.clear();
    // One seat changes its state, yet all six refresh: seat 0 turns to its unlocked look and seat
    // 1 stays locked.
    test.Unlock(0);
    EXPECT_EQ(test.Refreshes(), 6u);
    EXPECT_EQ(LookOf(test.ViewOf(0)), (Look{true, false}));
    EXPECT_EQ(LookOf(test.ViewOf(1)), (Look{false, true}));
}

TEST(SitViews, WalletAndBackpackChangesRefreshEveryBuiltSeat) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*publish)(framework::EntityScene&);
    };
    const Case cases[] = {
        {"money",
         [](framework::EntityScene& s) {
             framework::EntityEventSystem::Instance()->Publish(s, economy::MoneyRefreshEvent{});
         }},
        {"gems",
         [](framework::EntityScene& s) {
             framework::EntityEventSystem::Instance()->Publish(s, economy::GemRefreshEvent{});
         }},
        {"pocket used",
         [](framework::EntityScene& s) {
             framework::EntityEventSystem::Instance()->Publish(s, economy::PocketUseEvent{});
         }},
        {"ad ticket gained",
         [](framework::EntityScene& s) {
             framework::EntityEventSystem::Instance()->Publish(s, economy::PocketGainAdTicketEvent{});
         }},
    };
    SeatWorld test;
    for (const Case& c : cases) {
        // Without this the counts would add up over the cases, 12 at the second instead of 6.
        test.panels.calls.clear();
        c.publish(test.host.Scene());
        EXPECT_EQ(test.Refreshes(), 6u) << c.what;
    }
}

TEST(SitViews, TheFirstPathTakesTheFirstChildAndTheSecondEveryLaterOne) {
    SeatWorld test;
    testsupport::LogCapture log; // the third path is too short to walk
    scene::Scene& scene = test.host.engine.GetScene();
    scene::SceneObject& paths = scene.CreateObject("路线");
    // Path0 gives its five points to the first path. Path1 and Path2 are joined in the second, 5 +
    // 2 = 7 points.
    const size_t points[] = {5, 5, 2};
    for (size_t i = 0; i < 3; ++i) {
        scene::SceneObject& path = scene.CreateObject("Path" + std::to_string(i), &paths);
        for (size_t j = 0; j < points[i]; ++j)
            scene.CreateObject("P" + std::to_string(i) + std::to_string(j), &path);
    }
    SitView& view = test.ViewOf(0);
    // Entering the world has already filled both lists, so they are emptied to leave only points
    // of the tree built above.
    view.path1.clear();
    view.path2.clear();
    EXPECT_TRUE(test.host.Run(SitViewSystem::LoadPath(view, paths)).done);
    std::vector<std::string> first, second;
    for (const scene::ObjectRef& point : view.path1)
        first.push_back(point->Name());
    for (const scene::ObjectRef& point : view.path2)
        second.push_back(point->Name());
    // A name holds the path's index and then the point's, so P20 is the first point of the third
    // path. The lists therefore prove the order as well as the membership.
    EXPECT_EQ(first, (std::vector<std::string>{"P00", "P01", "P02", "P03", "P04"}));
    EXPECT_EQ(second, (std::vector<std::string>{"P10", "P11", "P12", "P13", "P14", "P20", "P21"}));
}

TEST(SitViews, PathsTooFewOrTooShortAreNamed) {
    struct Case {
        std::vector<size_t> points;
        bool normal;
        bool walkable;
    };
    // Two paths are needed in either mode, so {5} and {1} both fail. The normal mode also asks for
    // enough points in each: {5, 4} fails on its second path, while {1, 1} passes when normal is
    // false.
    const Case cases[] = {
        {{5, 5}, true, true},  {{5}, true, false},  {{5, 4}, true, false},
        {{1, 1}, false, true}, {{1}, false, false}, {{}, true, false},
    };
    testsupport::SceneHost host;
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        // A new parent for each case, so that paths of earlier cases are not counted.
        scene::SceneObject& paths = host.engine.GetScene().CreateObject("路线");
        for (size_t i = 0; i < c.points.size(); ++i) {
            scene::SceneObject& path = host.engine.GetScene().CreateObject("Path", &paths);
            for (size_t j = 0; j < c.points[i]; ++j)
                host.engine.GetScene().CreateObject("Point", &path);
        }
        EXPECT_EQ(SitPathsProblem(paths, c.normal).empty(), c.walkable) << c.points.size() << " paths";
    }
}

} // namespace
} // namespace presentation
