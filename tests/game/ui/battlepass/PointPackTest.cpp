/*
 * Checks the points pack's panel inside the battle-pass window against three inputs: ownership of
 * the pass, grants left and tiers complete. Each game has its state set on the model before the
 * window is shown, then the panel's nodes are read and its buy button is used. The last test
 * spends the grants one by one and shows that a new day does not bring them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Controls.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "tests/game/ui/battlepass/OffersBoot.h"
#include "tests/support/ScriptedPurchaseService.h"

namespace ui {
namespace {

using testing::OffersBoot;

// The point panel's path, distinct from testing::kPanel, which names the premium panel.
const std::string kPanel(testing::kPointPanel);
const std::string kBuy = kPanel + "/ES_RealCurrencyBtn/E_RealCurrencyButton";
const std::string kGray = kPanel + "/ES_GrayGetBtn/E_GetButton";
const std::string kLimit = kPanel + "/E_LimitText";

offers::BattlePassPointPurchase& Pack() {
    return *offers::BattlePassStoreComponentSystem::GetItem<offers::BattlePassPointPurchase>(OffersBoot::Scene());
}

bool WindowShows(const std::string& path) {
    return OffersBoot::Shown(UIWindowId::UIBattlePass, path);
}

// The points pack's panel for the pass owned or not, grants left or not and every tier complete or not; a
// press of its action button buys only where the panel offers it.
TEST(PointPack, ThePanelOffersThePackOnlyWithThePassOwnedAGrantLeftAndATierIncomplete) {
    // The first three fields are set up, the rest expected. In the last row both buttons are
    // active, yet a press must ask the purchase service nothing.
    struct Case {
        bool owned, grantsLeft, everyTierComplete;
        bool panel, buy, gray;
        const char* limit;
        bool asks;
    };
    const Case cases[] = {
        {false, true, false, false, false, false, "", false},
        {true, true, false, true, true, false, "3/3", true},
        {true, false, false, true, false, true, "0/3", false},
        {true, true, true, true, true, true, "3/3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.owned) + std::to_string(c.grantsLeft) + std::to_string(c.everyTierComplete));
        OffersBoot host;
        testsupport::ScopedPurchaseService store;
        store.service.answerAtOnce = platform::PurchaseOutcome::Confirmed;
        OffersBoot::SetPassOwned(c.owned);
        if (!c.grantsLeft) Pack().claimedRewardTimes = 0;
        // Far more experience than the tiers need, so each of them ends up complete.
        if (c.everyTierComplete) offers::BattlePassComponentSystem::ChildAddExp(host.Pass(), 1e9f);
        host.Show();
        EXPECT_EQ(WindowShows(kPanel), c.panel);
        if (!c.panel) continue;
        EXPECT_EQ(WindowShows(kBuy), c.buy);
        EXPECT_EQ(WindowShows(kGray), c.gray);
        EXPECT_EQ(OffersBoot::TextAt(UIWindowId::UIBattlePass, kLimit), c.limit);

        const float progress = offers::BattlePassComponentSystem::GetProgress(host.Pass());
        // Pressed on the component instead of tapped, so the press reaches the button even in the
        // row where it is hidden.
        OffersBoot::Node(UIWindowId::UIBattlePass, kBuy).GetComponent<uikit::Button>()->Press();
        host.Frames(1);
        EXPECT_EQ(store.service.asked.size(), c.asks ? 1u : 0u);
        if (!c.asks) continue;
        EXPECT_GT(offers::BattlePassComponentSystem::GetProgress(host.Pass()), progress);
        // The confirmed purchase uses one grant, 3 to 2.
        EXPECT_EQ(OffersBoot::TextAt(UIWindowId::UIBattlePass, kLimit), "2/3");
        EXPECT_TRUE(OffersBoot::Visible(UIWindowId::UIReward));
    }
}

TEST(PointPack, TheLastGrantLeavesOnlyTheGrayButtonForGoodEvenAcrossMidnight) {
    OffersBoot host;
    OffersBoot::SetPassOwned(true);
    host.Show();
    // Three purchases take the grants from 3 to 0.
    for (int grant = 0; grant < 3; ++grant) {
        host.Tap(UIWindowId::UIBattlePass, kBuy);
        UIComponentSystem::HideWindow(OffersBoot::Windows(), UIWindowId::UIReward);
        host.Frames(1);
    }
    framework::EntityEventSystem::Instance()->Publish(OffersBoot::Scene(), economy::DailyMidnightCycleEvent{});
    // Shown afresh after the event, so the panel would display renewed grants if midnight had
    // given any.
    host.Hide();
    host.Show();
    EXPECT_EQ(Pack().claimedRewardTimes, 0);
    EXPECT_EQ(OffersBoot::TextAt(UIWindowId::UIBattlePass, kLimit), "0/3");
    EXPECT_FALSE(WindowShows(kBuy));
    EXPECT_TRUE(WindowShows(kGray));
}

} // namespace
} // namespace ui
