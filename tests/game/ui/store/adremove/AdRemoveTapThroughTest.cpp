/*
 * Boots a game for each row of a table, opens the ad-removal window through the interstitial
 * counter and taps one of its buttons. The scripted purchase service confirms at once, so one tap
 * runs the purchase and its grant without a second step. The results are then read from the
 * service's records, the gem balance, the two ad flags and the visible windows. Closing the window
 * is the control row, where nothing may be bought.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/PlayerInfoComponent.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/ads/RemoveAdUIAfterInterstitialComponent.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "tests/game/ui/main/BootedScreen.h"
#include "tests/support/ScriptedPurchaseService.h"

namespace ui {
namespace {

using testing::BootedScreen;

offers::RemoveAdComponent& Removals() {
    return *offers::InGameStoreComponentSystem::GetFamily<offers::RemoveAdComponent>(BootedScreen::Scene());
}

// The window as the model opens it on a new game, tapped by the player's finger, the purchase confirmed by
// the service at once.
TEST(AdRemoveTapThrough, EachButtonOfTheOpenedWindowTakesItsRoad) {
    struct Case {
        const char* name;
        std::string path;
        /// The removal bought, or null for none.
        offers::RemoveAdItem* (*bought)();
        // Must stay false where bought returns null, because the bonus is read through that
        // pointer.
        bool paysBonusGems;
        bool interstitialsOff;
        bool rewardAdsOff;
    };
    // The rows hold functions rather than pointers because no game is running yet when the table
    // is built. The casts give the three lambdas one return type, which the function pointer
    // needs.
    const Case cases[] = {
        {"close button", "Panel/ES_CloseBtn/E_CloseButton", [] { return static_cast<offers::RemoveAdItem*>(nullptr); },
         false, false, false},
        {"all ads", "Panel/ES_PermanentlyAdRemove/Bg/ES_RealCurrencyBtn/E_RealCurrencyButton",
         [] {
             return static_cast<offers::RemoveAdItem*>(
                 Removals().GetComponent<offers::RemoveAllAdsPermanentlyComponent>());
         },
         true, true, true},
        {"interstitials", "Panel/ES_RemoveInterstitialAd/Bg/ES_RealCurrencyBtn/E_RealCurrencyButton",
         [] {
             return static_cast<offers::RemoveAdItem*>(
                 Removals().GetComponent<offers::RemoveInterstitialAdComponent>());
         },
         false, true, false},
    };
    for (const Case& c : cases) {
        // A purchase leaves ad flags and gems behind, so a shared game would let one row change
        // the next.
        BootedScreen game("ad-remove-taps");
        // Installed over the one the game's start-up installs.
        testsupport::ScopedPurchaseService store;
        store.service.answerAtOnce = platform::PurchaseOutcome::Confirmed;
        auto& ads = *BootedScreen::Scene().GetComponent<offers::AdComponent>();
        auto& counter = *ads.GetComponent<offers::RemoveAdUIAfterInterstitialComponent>();
        // The window opens at the third count; two would leave it shut and stop the test at the
        // visibility check.
        for (int closed = 0; closed < 3; ++closed)
            offers::RemoveAdUIAfterInterstitialComponentSystem::Add(counter);
        game.boot.Frames(2, BootedScreen::kFrameMs);
        ASSERT_TRUE(BootedScreen::Visible(UIWindowId::UIAdRemove)) << c.name;

        offers::RemoveAdItem* bought = c.bought();
        const int32_t bonus = c.paysBonusGems ? offers::RemoveAdItemSystem::GetRewardOneAmount(*bought) : 0;
        // Read before the tap, since the check below compares the gain and not the balance.
        const int32_t gems = BootedScreen::Scene().GetComponent<economy::PlayerInfoComponent>()->gem;
        game.TapWindow(UIWindowId::UIAdRemove, c.path);
        game.boot.Frames(1, BootedScreen::kFrameMs);

        // The close button expects an empty list, so a request sent by mistake fails the row.
        const std::vector<std::string> asked =
            bought ? std::vector<std::string>{offers::RemoveAdItemSystem::GetOfferId(*bought)}
                   : std::vector<std::string>{};
        EXPECT_EQ(store.service.asked, asked) << c.name;
        EXPECT_EQ(store.service.finished.size(), asked.size()) << c.name << ": the payment is finished once granted";
        EXPECT_EQ(BootedScreen::Scene().GetComponent<economy::PlayerInfoComponent>()->gem - gems, bonus) << c.name;
        EXPECT_EQ(ads.isRemoveInterstitial, c.interstitialsOff) << c.name;
        EXPECT_EQ(ads.isRemoveReward, c.rewardAdsOff) << c.name;
        EXPECT_FALSE(BootedScreen::Visible(UIWindowId::UIAdRemove)) << c.name;
        EXPECT_EQ(BootedScreen::Visible(UIWindowId::UIReward), bought != nullptr) << c.name;
    }
}

} // namespace
} // namespace ui
