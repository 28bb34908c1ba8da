/*
 * Offers offline revenue through the economy code and checks what the real window manager does
 * with the request. Offer runs the request and one frame; Visible then asks the manager for the
 * state, while Steps reads the order of show and hide from the journal that the test windows
 * share. That journal is global, so it is reset before and after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/OfflineRevenueComponent.h"
#include "game/ui/framework/core/UIComponent.h"
#include "tests/engine/async/TaskTesting.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/PresentationHost.h"
#include "tests/support/TestWindows.h"

namespace presentation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ui::UIWindowId;

// At game entry the offline revenue is offered through the model's window port, which the real window
// manager answers; the offline-revenue window is a stand-in with a layout of its own.
struct StandInLayout : testsupport::ContentCopy {
    StandInLayout() : ContentCopy("offline-revenue") {
        testsupport::TestWindows::Reset();
        Add("UI_OfflineRevenue", "ui/UI_OfflineRevenue.json", testsupport::TestLayout("UI_OfflineRevenue", "#F0C040"));
    }
};

class OfflineRevenueView : public ::testing::Test {
protected:
    // Leaves no journal entries of this test to whichever fixture uses the test windows next.
    ~OfflineRevenueView() override { testsupport::TestWindows::Reset(); }

    void Offer() {
        ResultOf(economy::OfflineRevenueComponentSystem::ShowOfflineRevenue(host.Scene()));
        host.Frames(1);
    }
    [[nodiscard]] bool Visible() const {
        // Despite its name, the call returns true while the window is showing, as the tests below
        // rely on.
        return ui::UIComponentSystem::IsWindowInVisible(windows, UIWindowId::UIOfflineRevenue);
    }
    /// What the stand-in's handler did, without the window events.
    [[nodiscard]] static std::vector<std::string> Steps() {
        std::vector<std::string> steps;
        for (const std::string& entry : testsupport::TestWindows::Journal())
            if (entry == "show UIOfflineRevenue" || entry == "hide UIOfflineRevenue") steps.push_back(entry);
        return steps;
    }

    StandInLayout content;
    testsupport::PresentationHost host{content.Path(), testsupport::TestWindowClasses<UIWindowId::UIOfflineRevenue>()};
    ui::UIComponent& windows = host.AddWindowManager();
    economy::OfflineRevenueComponent& offline = host.Scene().AddComponent<economy::OfflineRevenueComponent>();
};

TEST_F(OfflineRevenueView, NothingEarnedOpensNothing) {
    // No reward has been set at this point, and that alone keeps the window closed.
    Offer();
    EXPECT_FALSE(Visible());
    EXPECT_THAT(Steps(), IsEmpty());
}

TEST_F(OfflineRevenueView, AVisibleWindowIsHiddenAndShownAgain) {
    // A cached reward is what makes the next offer open the window.
    offline.cacheRewardValue = 1200;
    Offer();
    EXPECT_TRUE(Visible());
    Offer();
    EXPECT_TRUE(Visible());
    // The window is visible after both offers, so only the journal tells a reopened window from
    // one that was left alone.
    EXPECT_THAT(Steps(), ElementsAre("show UIOfflineRevenue", "hide UIOfflineRevenue", "show UIOfflineRevenue"));
}

} // namespace
} // namespace presentation
