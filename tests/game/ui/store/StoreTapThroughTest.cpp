/*
 * Drives one purchase through a booted game: it shows the store, switches to the diamond page,
 * taps the first gem pack's buy button, then checks the service's records, the player's gems and
 * the open windows. A scripted service takes the place of the platform's and confirms as soon as
 * it is asked, so the grant is expected within the single frame run after the tap.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/PlayerInfoComponent.h"
#include "game/ui/store/StorePacks.h"
#include "game/ui/store/UIInGameStore.h"
#include "tests/game/ui/main/BootedScreen.h"
#include "tests/support/ScriptedPurchaseService.h"

namespace ui {
namespace {

using testing::BootedScreen;

// The store of a new game, its first gem pack tapped by the player's finger, the purchase confirmed by the
// service at once: the real reward popup opens over the store.
TEST(StoreTapThrough, TheFirstGemPackIsBoughtThroughTheServiceAndGrantsTwiceItsGems) {
    BootedScreen game("store-taps");
    // Installed over the one the game's start-up installs.
    testsupport::ScopedPurchaseService store;
    store.service.answerAtOnce = platform::PurchaseOutcome::Confirmed;
    UIComponentSystem::ShowWindow(BootedScreen::Windows(), UIWindowId::UIInGameStore).Forget();
    game.boot.Frames(1, BootedScreen::kFrameMs);
    UIInGameStore& window = *UIComponentSystem::GetWindow<UIInGameStore>(BootedScreen::Windows());
    UIInGameStoreSystem::ShowTab(window, StoreTab::Diamond);
    game.boot.Frames(2, BootedScreen::kFrameMs);

    const auto& pack =
        static_cast<const ESGemTradePurchaseItem&>(*window.lists[static_cast<size_t>(StoreList::GemTrade)].at(0).Get());
    const offers::GemTradePurchaseItem& item = *pack.data.Get();
    const int32_t count = item.DocData().RewardSet.GetFirstReward().Count;
    // The balance is read before the tap, so the check below compares a gain and holds whatever
    // gems a new game starts with.
    const int32_t gems = BootedScreen::Scene().GetComponent<economy::PlayerInfoComponent>()->gem;
    game.TapWindow(UIWindowId::UIInGameStore, "Panel/E_ScrollView/Viewport/EG_Content/EG_DiamondPage/EG_GemTrade/"
                                              "EG_GemTradeGroup/ES_GemTradePurchaseItem1/ES_RealCurrencyBtn/"
                                              "E_RealCurrencyButton");
    game.boot.Frames(1, BootedScreen::kFrameMs);

    // Comparing the whole list also proves that the tap asked for one purchase only.
    EXPECT_EQ(store.service.asked, std::vector<std::string>{offers::GemTradePurchaseItemSystem::GetOfferId(item)});
    EXPECT_EQ(store.service.finished.size(), 1u) << "the payment is finished once granted";
    // For a first reward of 50 gems, the balance must rise by 100.
    EXPECT_EQ(BootedScreen::Scene().GetComponent<economy::PlayerInfoComponent>()->gem - gems, 2 * count);
    EXPECT_TRUE(BootedScreen::Visible(UIWindowId::UIReward));
    EXPECT_TRUE(BootedScreen::Visible(UIWindowId::UIInGameStore));
}

} // namespace
} // namespace ui
