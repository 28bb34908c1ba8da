/*
 * Plays through claims of the store's gem and musical-coin ad items in a booted game, and compares
 * the model, the balances and the texts on screen. The fixture opens the diamond tab and hands out
 * ten ad tickets, so a tap is paid by a ticket unless a test spends them first; then an ad has to
 * pay, or nothing is asked once rewarded ads are removed. Widgets and model items are reached
 * through the open store, and the main screen's gem button draws on the same gem item. Several
 * tests go on reading the widgets after the store is hidden.
 */
#include "game/ui/store/StoreAdItems.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/platform/LocalAdMediationService.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/ui/main/UIMain.h"
#include "tests/game/ui/store/StoreBoot.h"

namespace ui {
namespace {

using testing::StoreBoot;

constexpr int32_t kAdTicket = 201; // the backpack's ad-ticket pocket

std::string TextOf(const uikit::Text* text) {
    return text ? text->GetText() : "<none>";
}

/// Whether a count text reads `count` behind its picture, if it has one.
bool EndsWith(const std::string& text, const std::string& count) {
    // The count must start the text or follow a space, with nothing but spaces after it. Looking
    // for "9/10" in "19/10" finds it at index 1, but the character before is "1", so the answer is
    // false.
    const size_t at = text.rfind(count);
    return at != std::string::npos && (at == 0 || text[at - 1] == ' ') &&
           text.find_first_not_of(' ', at + count.size()) == std::string::npos;
}

// Looks at the object's own flag, and null counts as not shown. An item inside a hidden store can
// therefore still be Shown, which the midnight and closed-store tests rely on.
template <class T> bool Shown(T* shown) {
    return shown && shown->Owner().ActiveSelf();
}

// Judges the widget by its inner button.
bool Shown(ESAdCountBtn* button) {
    return button && Shown(button->View()->E_AdCountButton());
}

economy::Pocket& Tickets() {
    return *economy::BackpackComponentSystem::GetChild(*StoreBoot::Scene().GetComponent<economy::BackpackComponent>(),
                                                       kAdTicket);
}

offers::AdComponent& Ads() {
    return *StoreBoot::Scene().GetComponent<offers::AdComponent>();
}

// The store shown on the diamond page's items, an ad ticket ready to pay for each claim.
struct StoreAdItems : ::testing::Test {
    StoreBoot host;
    // Set by SetUp and not owned. It stays in use after HideStore and after the store is shown
    // again, so it relies on the window outliving a hide and being reused.
    UIInGameStore* store = nullptr;

    void SetUp() override {
        store = &host.ShowStore();
        UIInGameStoreSystem::ShowTab(*store, StoreTab::Diamond);
        economy::PocketSystem::Add(Tickets(), 10);
        host.boot.Frames(1, StoreBoot::kFrameMs);
    }

    // The cast is unchecked: the slot asked for must be the one that holds this widget type.
    [[nodiscard]] ESGemTradeAdItem& GemItem() const {
        return static_cast<ESGemTradeAdItem&>(*UIInGameStoreSystem::FixedWidget(*store, StoreFixed::GemTradeAdItem));
    }
    [[nodiscard]] ESMusicalCoinTradeAdItem& CoinItem() const {
        return static_cast<ESMusicalCoinTradeAdItem&>(
            *UIInGameStoreSystem::FixedWidget(*store, StoreFixed::MusicalCoinTradeAdItem));
    }
    // The model item behind the widget, not a gem balance; tests write to it directly to set up a
    // state.
    [[nodiscard]] offers::GemTradeAdItem& Gems() const { return *GemItem().data.Get(); }
    [[nodiscard]] int32_t GemMax() const { return Gems().DocData().MaxTimes; }
    // Presses the inner button whether or not it is shown, then runs one frame so that a claim
    // paid on the spot is visible to the checks.
    template <class W> void Tap(W& item) {
        item.View()->ES_AdCountBtn()->View()->E_AdCountButton()->Press();
        host.boot.Frames(1, StoreBoot::kFrameMs);
    }
    [[nodiscard]] std::string GemCount() const {
        return TextOf(GemItem().View()->ES_AdCountBtn()->View()->E_AdCountText());
    }
    [[nodiscard]] std::string CoolDown() const { return TextOf(GemItem().View()->E_TimeText()); }
};

TEST_F(StoreAdItems, AGemClaimPaidByATicketCountsDownAndACoolDownClaimLengthensTheWait) {
    const int32_t max = GemMax();
    const std::string all = std::to_string(max) + "/" + std::to_string(max);
    EXPECT_TRUE(EndsWith(GemCount(), all)) << GemCount();
    EXPECT_FALSE(Shown(GemItem().View()->EG_TimeCount()));
    const int32_t gems = economy::NumericHelper::GetGem();

    Tap(GemItem());
    // claimedRewardTimes holds the claims left: it starts at the maximum and drops by one with
    // each claim, as the count text does.
    EXPECT_EQ(Gems().claimedRewardTimes, max - 1);
    EXPECT_EQ(Tickets().count, 9) << "the ticket is spent at once";
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems + offers::GemTradeAdItemSystem::GetRewardValue(Gems()));
    EXPECT_TRUE(EndsWith(GemCount(), std::to_string(max - 1) + "/" + std::to_string(max))) << GemCount();
    EXPECT_TRUE(Shown(GemItem().View()->EG_TimeCount()));
    EXPECT_EQ(CoolDown(), "05:00");

    host.boot.Frames(40, StoreBoot::kFrameMs);
    EXPECT_EQ(CoolDown(), "04:58") << "the cool-down's ticks rewrite the text of the shown store";

    // A claim during the cool-down does not wait for it, and adds its length to what is left.
    Tap(GemItem());
    EXPECT_EQ(Gems().claimedRewardTimes, max - 2);
    // 04:58 was left and the claim adds 05:00, giving 09:58.
    EXPECT_EQ(CoolDown(), "09:58");
}

TEST_F(StoreAdItems, TheLastGemClaimSellsOutUntilMidnightAndTheTicketsCaptionFollowsTheBackpack) {
    Gems().claimedRewardTimes = 1;
    // Writing the field alone does not redraw the widget, so Refresh brings it in line with the
    // single claim left.
    ESGemTradeAdItemSystem::Refresh(GemItem());
    const std::string withTicket = GemCount();
    Tap(GemItem());
    EXPECT_EQ(Gems().claimedRewardTimes, 0);
    EXPECT_FALSE(Shown(GemItem().View()->ES_AdCountBtn()));
    EXPECT_TRUE(Shown(GemItem().View()->EG_SoldOut()));
    const int32_t tickets = Tickets().count;
    Tap(GemItem());
    EXPECT_EQ(Tickets().count, tickets) << "a tap with no claim left asks for nothing";

    host.HideStore();
    // No frame runs between the reset and the checks, so the reset itself has to update the hidden
    // widget.
    offers::GemTradeAdItemSystem::ResetRewardTimes(Gems());
    const std::string all = std::to_string(GemMax()) + "/" + std::to_string(GemMax());
    EXPECT_TRUE(EndsWith(GemCount(), all)) << "the hidden store follows the midnight reset";
    EXPECT_TRUE(Shown(GemItem().View()->ES_AdCountBtn()));
    EXPECT_FALSE(Shown(GemItem().View()->EG_SoldOut()));

    // Spending the last ticket elsewhere takes the ticket's picture off the count.
    economy::PocketSystem::Use(Tickets(), Tickets().count);
    EXPECT_NE(GemCount(), withTicket);
    EXPECT_TRUE(EndsWith(GemCount(), all));
}

TEST_F(StoreAdItems, RemovedRewardAdsTakeTheGemItemAwayButTheMusicalCoinItemGrantsAtOnceWithAPlainCount) {
    // With no tickets the count carries no picture, which is why the coin texts below are compared
    // exactly rather than with EndsWith.
    economy::PocketSystem::Use(Tickets(), Tickets().count);
    offers::AdComponentSystem::RemoveRewardAd(Ads());
    // The musical-coin group shows while the battle pass runs.
    StoreBoot::Scene()
        .GetComponent<offers::BattlePassComponent>()
        ->GetComponent<economy::WrapFeatureComponent>()
        ->active = true;
    // Reopening the store makes the checks look at a tab shown after both the ad removal and the
    // feature change.
    host.HideStore();
    UIInGameStoreSystem::ShowTab(host.ShowStore(), StoreTab::Diamond);
    EXPECT_FALSE(GemItem().View()->UITransform()->ActiveSelf());

    ESMusicalCoinTradeAdItem& coins = CoinItem();
    const offers::MusicalCoinTradeAdItem& item = *coins.data.Get();
    const int32_t max = item.DocData().MaxTimes;
    EXPECT_TRUE(coins.View()->UITransform()->ActiveSelf());
    EXPECT_EQ(TextOf(coins.View()->ES_AdCountBtn()->View()->E_AdCountText()),
              std::to_string(max) + "/" + std::to_string(max));
    const int32_t before = economy::NumericHelper::GetMusicalCoin();
    // One frame is enough here: with rewarded ads removed there is neither a ticket to spend nor
    // an ad to wait for.
    Tap(coins);
    EXPECT_EQ(economy::NumericHelper::GetMusicalCoin(),
              before + offers::MusicalCoinTradeAdItemSystem::GetRewardValue(item));
    EXPECT_EQ(TextOf(coins.View()->ES_AdCountBtn()->View()->E_AdCountText()),
              std::to_string(max - 1) + "/" + std::to_string(max));
}

TEST_F(StoreAdItems, AnAdThatPaysAfterTheStoreClosedClaimsOnTheHiddenItem) {
    // Without tickets the claim has to be paid by an ad.
    economy::PocketSystem::Use(Tickets(), Tickets().count);
    // The wait is capped at 200 frames, so an ad that never loads fails the assertion below
    // instead of hanging the test.
    for (int waited = 0; !offers::ADSdkWrapper::IsRewardADReady() && waited < 200; ++waited)
        host.boot.Frames(1, StoreBoot::kFrameMs);
    ASSERT_TRUE(offers::ADSdkWrapper::IsRewardADReady());
    const int32_t max = GemMax();
    Tap(GemItem());
    host.HideStore();
    // Stops as soon as the count moves; the checks after it then confirm that exactly one claim
    // was taken.
    for (int waited = 0; Gems().claimedRewardTimes == max && waited < 200; ++waited)
        host.boot.Frames(1, StoreBoot::kFrameMs);
    EXPECT_EQ(Gems().claimedRewardTimes, max - 1);
    EXPECT_TRUE(EndsWith(GemCount(), std::to_string(max - 1) + "/" + std::to_string(max)));
    EXPECT_TRUE(Shown(GemItem().View()->EG_TimeCount()));
}

TEST_F(StoreAdItems, WithNoAdReadyTheNotReadyTipOpensAndNothingIsGranted) {
    economy::PocketSystem::Use(Tickets(), Tickets().count);
    // Scripting load results needs the local service, so any other implementation ends the test at
    // the assertion.
    auto* ads = dynamic_cast<platform::LocalAdMediationService*>(platform::AdMediation());
    ASSERT_NE(ads, nullptr);
    // The first ad must be loaded before the failures are queued, or they would be used up by the
    // load this test needs.
    for (int waited = 0; !offers::ADSdkWrapper::IsRewardADReady() && waited < 200; ++waited)
        host.boot.Frames(1, StoreBoot::kFrameMs);
    // The one loaded ad plays for a claim; every load after it fails.
    for (int i = 0; i < 8; ++i)
        ads->ScriptLoad(platform::AdFormat::Rewarded, platform::LocalLoadOutcome::Fails);
    const int32_t max = GemMax();
    Tap(GemItem());
    for (int waited = 0; Gems().claimedRewardTimes == max && waited < 200; ++waited)
        host.boot.Frames(1, StoreBoot::kFrameMs);
    // This claim is only preparation: it uses up the loaded ad, and the test proper starts once no
    // ad is ready.
    ASSERT_EQ(Gems().claimedRewardTimes, max - 1);
    host.boot.Frames(20, StoreBoot::kFrameMs);
    ASSERT_FALSE(offers::ADSdkWrapper::IsRewardADReady());

    const int32_t gems = economy::NumericHelper::GetGem();
    const int32_t coins = economy::NumericHelper::GetMusicalCoin();
    // Baselines are taken after the preparing claim, so its reward is not mistaken for a grant by
    // the taps below.
    const int32_t coinClaims = CoinItem().data.Get()->claimedRewardTimes;
    Tap(GemItem());
    EXPECT_TRUE(StoreBoot::Visible(UIWindowId::UIAdNotReady));
    Tap(CoinItem());
    // A long run of frames gives a late grant the time to show up before the totals are compared.
    host.boot.Frames(200, StoreBoot::kFrameMs);
    EXPECT_EQ(Gems().claimedRewardTimes, max - 1);
    EXPECT_EQ(CoinItem().data.Get()->claimedRewardTimes, coinClaims);
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems);
    EXPECT_EQ(economy::NumericHelper::GetMusicalCoin(), coins);
    EXPECT_TRUE(EndsWith(GemCount(), std::to_string(max - 1) + "/" + std::to_string(max)));
}

// The main screen's button, in its three states, and its claims drawn from the store's one item.
TEST_F(StoreAdItems, TheMainGemButtonShowsOnlyWithItsFeatureAdsAndAClaimAndSharesTheStoresCount) {
    auto* main = UIComponentSystem::GetWindow<UIMain>(StoreBoot::Windows());
    ASSERT_NE(main, nullptr);
    auto& button = static_cast<ESStoreAdGem&>(*main->GetComponent<UIMainViewComponent>()->Hosted(MainSlot::StoreAdGem));
    auto& feature = *StoreBoot::Scene().GetComponent<offers::InGameStoreComponent>()->uiMainAdGemFeatureComponent.Get();
    // These read the view anew at each call, so the same three can be asked after every change.
    // The last two look at their own object's flag and do not take the root into account.
    const auto root = [&button] { return button.View()->UITransform()->ActiveSelf(); };
    const auto ready = [&button] { return button.View()->E_StoreAdGemBtn()->Owner().ActiveSelf(); };
    const auto cooling = [&button] { return button.View()->EG_TimeInfo()->Owner().ActiveSelf(); };

    // The flag is written directly, so each change needs a Refresh before the button reflects it.
    feature.active = false;
    ESStoreAdGemSystem::Refresh(button);
    EXPECT_FALSE(root()) << "feature off";
    feature.active = true;
    ESStoreAdGemSystem::Refresh(button);
    EXPECT_TRUE(root());
    EXPECT_TRUE(ready());
    EXPECT_FALSE(cooling());
    EXPECT_EQ(TextOf(button.View()->ES_GemText()->View()->E_GemValueText()),
              std::to_string(offers::GemTradeAdItemSystem::GetRewardValue(Gems())));

    const int32_t max = GemMax();
    button.View()->E_StoreAdGemBtn()->Press();
    host.boot.Frames(1, StoreBoot::kFrameMs);
    EXPECT_EQ(Gems().claimedRewardTimes, max - 1);
    EXPECT_TRUE(EndsWith(GemCount(), std::to_string(max - 1) + "/" + std::to_string(max)))
        << "the store's item counts the main screen's claim";
    // The claim started the cool-down, so the countdown takes the place of the claim button while
    // the root stays on.
    EXPECT_FALSE(ready());
    EXPECT_TRUE(cooling());

    Tap(GemItem());
    EXPECT_EQ(Gems().claimedRewardTimes, max - 2) << "and the reverse";

    // The countdown in minutes and seconds, past an hour too.
    for (const auto& [ms, shown] : {std::pair<int64_t, std::string>{90000, "01:30"}, {3725000, "02:05"}}) {
        // The remaining time is overwritten and redrawn with no frame between, so the timer cannot
        // tick it down first. 90000 ms is 90 s, shown as "01:30"; 3725000 ms is 1 h 2 min 5 s,
        // shown as "02:05" because whole hours are dropped.
        Gems().actionTimer.Get()->restTime = ms;
        ESStoreAdGemSystem::RefreshText(button);
        EXPECT_EQ(TextOf(button.View()->E_TimeText()), shown) << ms;
    }

    // At zero claims the whole button goes, not just its claim part, even though the cool-down
    // still has time left.
    Gems().claimedRewardTimes = 0;
    ESStoreAdGemSystem::Refresh(button);
    EXPECT_FALSE(root()) << "no claim left";
    Gems().claimedRewardTimes = 1;
    offers::AdComponentSystem::RemoveRewardAd(Ads());
    EXPECT_FALSE(root()) << "rewarded ads removed";
}

} // namespace
} // namespace ui
