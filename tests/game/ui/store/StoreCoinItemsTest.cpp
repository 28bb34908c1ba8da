/*
 * Drives the store's coin-priced items and its first-charge package on a booted headless game,
 * from the button press to the balance, the labels and the popups. The fixture opens the store on
 * its props page; the tests then set the balance or the model, press buttons, step frames and
 * compare the model with what the widgets show. A widget and its model item are tied by the
 * widget's data reference, so a test can change the model behind the screen. Popup counts add up
 * over a boot, so tests compare them with a baseline taken before the grant.
 */
#include "game/ui/store/StoreCoinItems.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "game/economy/NumericHelper.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/offers/store/OneTimePackages.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/ui/framework/widgets/RewardItems.h"
#include "game/ui/store/ESFirstPurchasePack.h"
#include "tests/game/ui/store/StoreBoot.h"
#include "tests/support/EntityCount.h"

namespace ui {
namespace {

using testing::StoreBoot;

// A missing text node gives a marker string, so a comparison fails with a readable value instead
// of dereferencing null.
std::string TextOf(const uikit::Text* text) {
    return text ? text->GetText() : "<none>";
}

// Overwrites the balance rather than adding to it, so a test can name the exact coins an item is
// tried with.
void SetCoins(int32_t coins) {
    economy::PlayerInfoComponentSystem::SetMusicalCoin(*StoreBoot::Scene().GetComponent<economy::PlayerInfoComponent>(),
                                                       coins);
}

// Reads the node's own switch and not its state in the hierarchy, so the answer still holds while
// the store is hidden.
template <class W> bool SoldOut(W& item) {
    return item.View()->EG_SoldOut()->Owner().ActiveSelf();
}

// The store shown on its props page.
struct StoreCoinItems : ::testing::Test {
    StoreBoot host;
    UIInGameStore* store = nullptr;

    void SetUp() override {
        store = &host.ShowStore();
        UIInGameStoreSystem::ShowTab(*store, StoreTab::PropStore);
    }

    // The cast is unchecked: W must be the widget class of that list. It fits because the host is
    // built without recorded lists, so a recorder stands only in slots the build leaves empty.
    template <class W> [[nodiscard]] W& Item(StoreList list, size_t k = 0) const {
        return static_cast<W&>(*store->lists[static_cast<size_t>(list)].at(k).Get());
    }
    [[nodiscard]] ESRandomGiftPurchaseItem& Gift() const {
        return static_cast<ESRandomGiftPurchaseItem&>(
            *UIInGameStoreSystem::FixedWidget(*store, StoreFixed::RandomGiftPurchaseItem));
    }
    // A popup still up from an earlier grant is dismissed first, because a later grant's popup
    // waits for it and would not be counted in this tap's frame.
    template <class W> void Tap(W& item) {
        if (StoreBoot::Visible(UIWindowId::UIReward)) {
            UIComponentSystem::HideWindow(StoreBoot::Windows(), UIWindowId::UIReward);
            host.boot.Frames(1, StoreBoot::kFrameMs);
        }
        item.View()->ES_YueQiBiBtn()->View()->E_YueQiBiButton()->Press();
        host.boot.Frames(1, StoreBoot::kFrameMs);
    }
};

// The alarm clocks and the props buy alike: both are checked on one table of their first items.
TEST_F(StoreCoinItems, AnItemPaysItsExactPriceCountsDownToSoldOutAndComesBackAtMidnight) {
    const auto check = [this](auto& item, auto reset) {
        // The model's claimedRewardTimes holds the purchases left, not those made: it starts at
        // MaxTimes and falls by one per purchase. With a maximum of 3 the label reads 3/3, then
        // 2/3.
        auto& model = *item.data.Get();
        const int32_t price = model.DocData().Price;
        const int32_t max = model.DocData().MaxTimes;
        const std::string all = std::to_string(max) + "/" + std::to_string(max);
        EXPECT_EQ(TextOf(item.View()->E_Count()), all);
        EXPECT_FALSE(SoldOut(item));

        SetCoins(price - 1);
        Tap(item);
        EXPECT_TRUE(StoreBoot::Visible(UIWindowId::UICurrencyNotEnough));
        EXPECT_EQ(model.claimedRewardTimes, max) << "one coin short buys nothing";
        EXPECT_EQ(economy::NumericHelper::GetMusicalCoin(), price - 1);
        // Tap dismisses the reward popup only, so this window has to be closed here before the
        // next tap.
        UIComponentSystem::HideWindow(StoreBoot::Windows(), UIWindowId::UICurrencyNotEnough);

        const int popups = StoreBoot::RewardPopups();
        SetCoins(price);
        Tap(item);
        EXPECT_EQ(economy::NumericHelper::GetMusicalCoin(), 0);
        EXPECT_EQ(StoreBoot::RewardPopups(), popups + 1);
        EXPECT_EQ(TextOf(item.View()->E_Count()), std::to_string(max - 1) + "/" + std::to_string(max));

        // Zero purchases left is written straight into the model to skip buying the rest. Coins
        // for ten purchases rule out a refusal for lack of money, so an unchanged balance can only
        // come from the sold-out state.
        model.claimedRewardTimes = 0;
        SetCoins(10 * price);
        Tap(item);
        EXPECT_EQ(economy::NumericHelper::GetMusicalCoin(), 10 * price) << "a sold-out item takes no coins";
        EXPECT_EQ(StoreBoot::RewardPopups(), popups + 1);

        // The store is hidden before the reset, so the label and the sold-out cover must follow
        // the model without a new show. The reset is called directly; no clock is moved to
        // midnight.
        host.HideStore();
        reset(model);
        EXPECT_EQ(TextOf(item.View()->E_Count()), all) << "the hidden store follows midnight";
        EXPECT_FALSE(SoldOut(item));
        // The next check starts from an open props page again, as SetUp left it.
        store = &host.ShowStore();
        UIInGameStoreSystem::ShowTab(*store, StoreTab::PropStore);
    };
    check(Item<ESAlarmClockTradePurchaseItem>(StoreList::AlarmClockTrade),
          &offers::AlarmClockTradePurchaseItemSystem::ResetRewardTimes);
    check(Item<ESPropTradePurchaseItem>(StoreList::PropTrade), &offers::PropTradePurchaseItemSystem::ResetRewardTimes);
}

// Each grant hands the popup a record kept as an entity in the scene. The test counts those
// records after the popup is dismissed, for three different ways of granting, so a record left
// behind by one of them shows up under its name.
TEST_F(StoreCoinItems, AGrantsPopupRecordGoesWhenThePopupIsDismissed) {
    auto& pack =
        static_cast<ESFirstPurchasePack&>(*UIInGameStoreSystem::FixedWidget(*store, StoreFixed::FirstPurchasePack));
    struct Case {
        const char* name;
        std::function<void()> grant;
    };
    const auto buy = [this](auto& item) {
        SetCoins(item.data.Get()->DocData().Price);
        Tap(item);
    };
    // The package case switches the store to another tab, so it comes after the two that use the
    // props page.
    const Case cases[] = {
        {"alarm clock", [&] { buy(Item<ESAlarmClockTradePurchaseItem>(StoreList::AlarmClockTrade)); }},
        {"prop", [&] { buy(Item<ESPropTradePurchaseItem>(StoreList::PropTrade)); }},
        {"first-charge package",
         [&] {
             UIInGameStoreSystem::ShowTab(*store, StoreTab::Package);
             offers::FirstChargePackageComponentSystem::StartAction(*pack.data.Get());
             offers::FirstChargePackageComponentSystem::Active(*pack.data.Get());
             pack.View()->ES_GetBtn()->View()->E_GetButton()->Press();
             host.boot.Frames(1, StoreBoot::kFrameMs);
         }},
    };
    for (const Case& c : cases) {
        const int popups = StoreBoot::RewardPopups();
        c.grant();
        // Without a popup there would be no record to count, and the check for zero below would
        // pass without testing anything.
        ASSERT_EQ(StoreBoot::RewardPopups(), popups + 1) << c.name;
        UIComponentSystem::HideWindow(StoreBoot::Windows(), UIWindowId::UIReward);
        host.boot.Frames(1, StoreBoot::kFrameMs);
        EXPECT_EQ(testsupport::CountInTree<UIRewardImportData>(StoreBoot::Scene()), 0u) << c.name;
    }
}

TEST_F(StoreCoinItems, TheRandomGiftCountsItsPurchaseBeforeTheLiveGiftsPopupAppears) {
    production::LiveComponent* live = production::LiveComponentSystem::OfCurrentWorld(StoreBoot::Scene());
    production::LiveGiftComponentSystem::Unlock(*live->GetComponent<production::LiveGiftComponent>());
    ESRandomGiftPurchaseItem& gift = Gift();
    offers::RandomGiftComponent& model = *gift.data.Get();
    const int32_t max = model.DocData().MaxTimes;
    SetCoins(model.DocData().Price);
    const int popups = StoreBoot::RewardPopups();
    Tap(gift);
    EXPECT_EQ(model.claimedRewardTimes, max - 1);
    EXPECT_EQ(TextOf(gift.View()->E_Count()), std::to_string(max - 1) + "/" + std::to_string(max));
    EXPECT_EQ(economy::NumericHelper::GetMusicalCoin(), 0);
    EXPECT_EQ(StoreBoot::RewardPopups(), popups) << "the store's reward popup is not the gift's";
}

// The first-charge package, from waiting to taken.
TEST_F(StoreCoinItems, TheFirstChargePackageWaitsGreyThenGoesLiveAndIsTakenOnce) {
    UIInGameStoreSystem::ShowTab(*store, StoreTab::Package);
    auto& pack =
        static_cast<ESFirstPurchasePack&>(*UIInGameStoreSystem::FixedWidget(*store, StoreFixed::FirstPurchasePack));
    offers::FirstChargePackageComponent& model = *pack.data.Get();
    offers::FirstChargePackageComponentSystem::StartAction(model);
    host.boot.Frames(1, StoreBoot::kFrameMs);
    // Waiting and live are two separate buttons, of which one is switched on at a time. The
    // lambdas read the nodes anew at each call, so they can be used before and after a change.
    const auto live = [&pack] { return pack.View()->ES_GetBtn()->View()->E_GetButton()->Owner().ActiveSelf(); };
    const auto gray = [&pack] { return pack.View()->ES_GrayGetBtn()->View()->E_GetButton()->Owner().ActiveSelf(); };
    const auto time = [&pack] { return TextOf(pack.View()->ES_TimeText()->View()->E_TimeText()); };
    UIInGameStoreSystem::Refresh(*store);
    EXPECT_TRUE(pack.View()->UITransform()->ActiveSelf());
    EXPECT_FALSE(live());
    EXPECT_TRUE(gray());
    const std::string first = time();
    // 30 frames of 50 ms make 1500 ms, more than a whole second, so a countdown that shows seconds
    // must have changed.
    host.boot.Frames(30, StoreBoot::kFrameMs);
    EXPECT_NE(time(), first) << "the countdown is written every frame while the store is shown";

    // The countdown's style: days past a day, hours minutes and seconds within one.
    for (const auto& [ms, shown] :
         {std::pair<int64_t, std::string>{3725000, "01H 02M 05S"}, {90061000, "01D 01H 01M"}}) {
        // 3725000 ms is 3725 s, or 1 h, 2 min and 5 s. 90061000 ms is one day, 1 h, 1 min and 1 s,
        // and the last second is dropped. No frame runs between setting the time and reading the
        // text, so the timer cannot move it.
        model.actionTimer.Get()->restTime = ms;
        ESFirstPurchasePackSystem::RefreshTime(pack);
        EXPECT_EQ(time(), shown) << ms;
    }

    // Neither a refresh nor a frame follows, so the buttons must have been swapped within this
    // call.
    offers::FirstChargePackageComponentSystem::Active(model);
    EXPECT_TRUE(live()) << "a grant activates it and the store refreshes";
    EXPECT_FALSE(gray());
    EXPECT_FALSE(pack.View()->ES_TimeText()->View()->UITransform()->ActiveSelf());

    const int popups = StoreBoot::RewardPopups();
    const int32_t gems = economy::NumericHelper::GetGem();
    pack.View()->ES_GetBtn()->View()->E_GetButton()->Press();
    host.boot.Frames(1, StoreBoot::kFrameMs);
    EXPECT_EQ(StoreBoot::RewardPopups(), popups + 1);
    EXPECT_GT(economy::NumericHelper::GetGem(), gems);
    EXPECT_FALSE(pack.View()->UITransform()->ActiveSelf());
    // Shown throws when the path finds no node, so a wrong path cannot pass for a hidden section.
    EXPECT_FALSE(host.Shown(UIWindowId::UIInGameStore,
                            "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_OtherPack/EG_Other"));
    const int32_t after = economy::NumericHelper::GetGem();
    // The button is hidden by now, so the model is asked directly: it must itself refuse a second
    // grant.
    offers::FirstChargePackageComponentSystem::GetReward(model);
    EXPECT_EQ(economy::NumericHelper::GetGem(), after) << "taken once";
}

TEST_F(StoreCoinItems, AFirstChargeCountdownThatRanOutWhileHiddenHidesThePackageAtTheNextShow) {
    auto& pack =
        static_cast<ESFirstPurchasePack&>(*UIInGameStoreSystem::FixedWidget(*store, StoreFixed::FirstPurchasePack));
    host.HideStore();
    EXPECT_FALSE(pack.isShow);
    // The flag is set while the store is hidden, so it is the next show that has to act on it. The
    // pack reference taken earlier stays in use, as the window keeps its widgets when hidden.
    pack.data.Get()->isTimeOut = true;
    host.ShowStore();
    EXPECT_FALSE(pack.View()->UITransform()->ActiveSelf());
    EXPECT_FALSE(host.Shown(UIWindowId::UIInGameStore,
                            "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_OtherPack/EG_Other"));
}

} // namespace
} // namespace ui
