/*
 * Buys the premium pass by tapping the windows' own buttons in a booted scene, then checks the
 * purse, the pass flag, the windows, the cells and the reward popup. Each test builds a fresh
 * PassRig, which completes two tiers and shows the window, and buys from the window's panel or
 * from the offer window that a tap on a lock opens. Balances are read before the purchase because
 * the checks compare differences. The last test puts a scripted store in place to hold a purchase
 * open, while the first expects the grant as soon as the tap returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/economy/feature/WrapLevelComponent.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/ui/battlepass/ESBattlePassPurchase.h"
#include "game/ui/battlepass/UIBattlePass.h"
#include "tests/game/ui/battlepass/OffersBoot.h"
#include "tests/support/ScriptedPurchaseService.h"

namespace ui {
namespace {

using ::testing::ElementsAre;
using testing::OffersBoot;

// The purse must rise by exactly these amounts, and the popup must list them as its first two
// counts.
constexpr int32_t kPassCoins = 500;
constexpr int32_t kPassGems = 100;
const std::string kCoinIcon(presentation::ResourcesPathWrap::UIFlyYueQiBi());

// Looks the purchase state up in the scene at each call and dereferences it unchecked, so the
// scene must be booted and hold that item first.
offers::BattlePassPurchase& Pass() {
    return *offers::BattlePassStoreComponentSystem::GetItem<offers::BattlePassPurchase>(OffersBoot::Scene());
}

// Searches the window's current node list by the tier's config id. Entries whose reference has
// gone are skipped, and an unknown tier throws, which fails the test with the tier's number.
ESPassReward& PassCell(const UIBattlePass& window, int32_t tierId) {
    for (const auto& listed : window.esBattlePassRewardItemList)
        if (ESBattlePassRewardItem* node = listed.Get(); node && node->data.Get()->DocData().Id == tierId)
            return *node->View()->ES_PassReward();
    throw std::invalid_argument("no node for tier " + std::to_string(tierId));
}

// An active object under an inactive parent counts as not shown, and so does null.
bool Shown(const scene::Transform* transform) {
    return transform && transform->Owner().ActiveInHierarchy();
}
bool Shown(const scene::Component* component) {
    return component && component->Owner().ActiveInHierarchy();
}

/// The battle-pass window shown with tiers 1 and 2 complete.
struct PassRig {
    PassRig() {
        // Tiers 1 and 2 complete, so that their pass cells wait behind the lock.
        float exp = 0;
        // Each tier's totalExp is its own requirement, so finishing tier 2 takes the sum of both.
        // Tier 3 gets nothing and stays incomplete.
        for (int32_t id = 1; id <= 2; ++id)
            exp += host.Tier(id).GetComponent<economy::WrapLevelComponent>()->totalExp;
        offers::BattlePassComponentSystem::ChildAddExp(host.Pass(), exp);
        // The exp goes in before the show, so the cells find both tiers complete when they are
        // first filled.
        host.Show();
        host.Frames(2);
    }
    [[nodiscard]] static UIBattlePass& Window() { return *OffersBoot::Window(); }
    void TapLock(int32_t tierId) { host.Tap(PassCell(Window(), tierId).View()->EG_Lock()->Owner()); }

    OffersBoot host;
};

// Either button grants the pass once, with the same display: the coins fly from the panel, the panel and the
// offer window go, the complete tiers' pass cells can be claimed at once and the popup lists row 1, not
// doubled.
TEST(PremiumPass, EitherActionButtonGrantsThePassOnceAndEveryWindowShowsIt) {
    struct Case {
        const char* name;
        std::function<void(PassRig&)> buy;
    };
    const Case cases[] = {
        {"the battle-pass window's panel",
         [](PassRig& t) { t.host.Tap(UIWindowId::UIBattlePass, testing::kPanelBuy); }},
        {"the offer window from a lock",
         [](PassRig& t) {
             // A failed ASSERT leaves only this lambda, so the checks in the test body still run
             // after it.
             t.TapLock(1);
             ASSERT_TRUE(OffersBoot::Visible(UIWindowId::UIPurchaseBp));
             t.host.Tap(UIWindowId::UIPurchaseBp, testing::kOfferBuy);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own rig: a pass bought in the first case would leave nothing to buy
        // in the second.
        PassRig t;
        const int32_t coins = OffersBoot::Purse().musicalCoin;
        const int32_t gems = OffersBoot::Purse().gem;
        c.buy(t);
        EXPECT_TRUE(Pass().hasPurchased);
        EXPECT_EQ(OffersBoot::Purse().musicalCoin, coins + kPassCoins);
        EXPECT_EQ(OffersBoot::Purse().gem, gems + kPassGems);
        t.host.Frames(12); // the icons spring out one after another
        EXPECT_EQ(OffersBoot::Flying(kCoinIcon), 5u);
        EXPECT_FALSE(OffersBoot::Shown(UIWindowId::UIBattlePass, testing::kPanel));
        EXPECT_FALSE(OffersBoot::Visible(UIWindowId::UIPurchaseBp));
        for (int32_t tier = 1; tier <= 2; ++tier) {
            auto* cell = PassCell(t.Window(), tier).View();
            EXPECT_FALSE(Shown(cell->EG_Lock())) << tier;
            EXPECT_TRUE(Shown(cell->E_Highlight())) << tier;
        }
        // ElementsAre also checks order: 500 coins, 100 gems, then an entry with the count 1.
        const OffersBoot::PopupList popup = OffersBoot::Popup();
        EXPECT_THAT(popup.counts, ElementsAre(kPassCoins, kPassGems, 1));
        EXPECT_FALSE(popup.doubled);
        EXPECT_FALSE(Shown(PassCell(t.Window(), 3).View()->EG_Lock())) << "an incomplete tier shows no lock either";
    }
}

TEST(PremiumPass, TheOfferWindowsCloseButtonGrantsNothingAndAfterTheGrantNoPanelOrLockComesBack) {
    PassRig t;
    const int32_t coins = OffersBoot::Purse().musicalCoin;
    t.TapLock(1);
    ASSERT_TRUE(OffersBoot::Visible(UIWindowId::UIPurchaseBp));
    t.host.Tap(UIWindowId::UIPurchaseBp, testing::kClose);
    EXPECT_FALSE(OffersBoot::Visible(UIWindowId::UIPurchaseBp));
    EXPECT_FALSE(Pass().hasPurchased);
    EXPECT_EQ(OffersBoot::Purse().musicalCoin, coins);
    // Closing the offer leaves the panel in place, so the same rig can still buy from it below.
    EXPECT_TRUE(OffersBoot::Shown(UIWindowId::UIBattlePass, testing::kPanel));

    t.host.Tap(UIWindowId::UIBattlePass, testing::kPanelBuy);
    UIComponentSystem::HideWindow(OffersBoot::Windows(), UIWindowId::UIReward);
    // Hiding and showing again builds the cells anew, so the checks below cover the first fill
    // with an owned pass and not just the refresh after the grant.
    t.host.Hide();
    t.host.Show();
    t.host.Frames(2);
    EXPECT_FALSE(OffersBoot::Shown(UIWindowId::UIBattlePass, testing::kPanel));
    EXPECT_TRUE(OffersBoot::Shown(UIWindowId::UIBattlePass, testing::kPointPanel)) << "the point pack takes over";
    for (int32_t tier = 1; tier <= 3; ++tier)
        EXPECT_FALSE(Shown(PassCell(t.Window(), tier).View()->EG_Lock())) << tier;
}

// A purchase waiting for the store holds both buttons: the second asks nothing, and the late confirmation
// grants once.
TEST(PremiumPass, WhileAPurchaseWaitsTheOtherButtonAsksNothingAndTheConfirmationGrantsOnce) {
    PassRig t;
    // Takes over the purchases for the rest of the test, so a tap leaves a request open until
    // Answer is called. Being declared after the rig, it is destroyed before it.
    testsupport::ScopedPurchaseService store;
    const int32_t coins = OffersBoot::Purse().musicalCoin;
    t.host.Tap(UIWindowId::UIBattlePass, testing::kPanelBuy);
    t.TapLock(1);
    ASSERT_TRUE(OffersBoot::Visible(UIWindowId::UIPurchaseBp));
    t.host.Tap(UIWindowId::UIPurchaseBp, testing::kOfferBuy);
    // Two taps, one request: the first is still open, and nothing is granted while it waits.
    EXPECT_EQ(store.service.asked.size(), 1u);
    EXPECT_FALSE(Pass().hasPurchased);

    // Answers the single open request. The frames that follow let the windows catch up before they
    // are checked.
    store.service.Answer(platform::PurchaseOutcome::Confirmed);
    t.host.Frames(2);
    EXPECT_TRUE(Pass().hasPurchased);
    EXPECT_EQ(OffersBoot::Purse().musicalCoin, coins + kPassCoins);
    EXPECT_EQ(store.service.asked.size(), 1u);
    EXPECT_FALSE(OffersBoot::Visible(UIWindowId::UIPurchaseBp));
    EXPECT_THAT(OffersBoot::Popup().counts, ElementsAre(kPassCoins, kPassGems, 1));
}

} // namespace
} // namespace ui
