/*
 * Checks how owned ad removals change what the store, the ad-removal window and the no-ads button
 * show, and what a purchase from the window sets off. The display tests write the model's flags
 * directly, then open or refresh the interface and read which nodes are switched on. The purchase
 * test goes through the interstitial counter and a button press instead, with the service
 * answering at once. The last test needs no running game: it fills an event system with the game's
 * types and compares the order of the handlers' names.
 */
#include "game/ui/store/adremove/UIAdRemove.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "game/economy/PlayerInfoComponent.h"
#include "game/entry/CodeLoader.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/ads/RemoveAdUIAfterInterstitialComponent.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/offers/store/StoreEvents.h"
#include "tests/game/ui/store/StoreBoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedPurchaseService.h"

namespace ui {
namespace {

using platform::PurchaseOutcome;
using ::testing::ElementsAreArray;
using testing::StoreBoot;

// Looked up anew at each call, so the result belongs to the currently booted scene and should not
// be kept from one host to the next.
offers::RemoveAdComponent& Removals() {
    return *offers::InGameStoreComponentSystem::GetFamily<offers::RemoveAdComponent>(StoreBoot::Scene());
}

/// Whether a widget's or a view's own node is switched on.
template <class T> bool Switched(T* shown) {
    // A view is asked for its node directly, while a widget goes one step further through its
    // view; a null at any step counts as off. ActiveSelf reads only the node's own switch, so an
    // offer can count as on inside a group that is off.
    if constexpr (std::is_base_of_v<UIView, T>)
        return shown && shown->UITransform() && shown->UITransform()->ActiveSelf();
    else
        return shown && Switched(shown->View());
}

/// What a window shows of the ladder: all-ads, interstitial and rewarded-ad offers (the window has two).
struct Ladder {
    bool allAds;
    bool interstitials;
    bool rewardAds;
    friend bool operator==(const Ladder&, const Ladder&) = default;
};

// Reads the three offers from the store's fixed slots. The null pointers are never followed: they
// only tell the lambda which widget type to cast to. The cast is unchecked, so slot and type must
// be kept in step.
Ladder StoreLadder(UIInGameStore& store) {
    const auto offer = [&store]<class W>(StoreFixed slot, W*) {
        return Switched(static_cast<W*>(UIInGameStoreSystem::FixedWidget(store, slot)));
    };
    return {offer(StoreFixed::PermanentlyAdRemove, static_cast<ESPermanentlyAdRemove*>(nullptr)),
            offer(StoreFixed::RemoveInterstitialAd, static_cast<ESRemoveInterstitialAd*>(nullptr)),
            offer(StoreFixed::RemoveRewardAd, static_cast<ESRemoveRewardAd*>(nullptr))};
}

// The three flags of a row are what the player owns, and the window is held to the first two
// results of the store's ladder, having no rewarded-ad offer. With interstitials owned the store
// shows only the rewarded-ad offer, so the window shows neither of its two.
TEST(AdRemovalLadder, EachReachableStateShowsItsOffersInTheStoreAndInTheWindow) {
    struct Case {
        const char* name;
        bool allAds, interstitials, rewardAds;
        Ladder store;
        bool group;
    };
    // The group is a separate expectation from the offers in it: in the last two rows one offer is
    // still switched on by itself while the group around it is off.
    const Case cases[] = {
        {"nothing owned", false, false, false, {true, true, false}, true},
        {"interstitials owned", false, true, false, {false, false, true}, true},
        {"interstitials and rewarded ads owned", false, true, true, {false, false, true}, false},
        {"all ads owned", true, false, false, {true, false, false}, false},
    };
    for (const Case& c : cases) {
        StoreBoot host;
        auto& removals = Removals();
        // Set before the store is shown, because nothing later in the row asks it to refresh.
        removals.GetComponent<offers::RemoveAllAdsPermanentlyComponent>()->hasPurchased = c.allAds;
        removals.GetComponent<offers::RemoveInterstitialAdComponent>()->hasPurchased = c.interstitials;
        removals.GetComponent<offers::RemoveRewardAdComponent>()->hasPurchased = c.rewardAds;
        UIInGameStore& store = host.ShowStore();
        const Ladder shown = StoreLadder(store);
        EXPECT_EQ(shown, c.store) << c.name;
        EXPECT_EQ(store.View()->EG_RemoveAds()->Owner().ActiveSelf(), c.group) << c.name;
        UIComponentSystem::ShowWindow(StoreBoot::Windows(), UIWindowId::UIAdRemove).Forget();
        host.boot.Frames(1, StoreBoot::kFrameMs);
        auto* window = UIComponentSystem::GetWindow<UIAdRemove>(StoreBoot::Windows());
        ASSERT_NE(window, nullptr);
        auto* view = window->GetComponent<UIAdRemoveViewComponent>();
        EXPECT_EQ(Switched(view->ES_PermanentlyAdRemove()), c.store.allAds) << c.name;
        EXPECT_EQ(Switched(view->ES_RemoveInterstitialAd()), c.store.interstitials) << c.name;
    }
}

// On a new game the rewarded-ad offer is switched off, as the ladder's first row has it, yet its
// text is expected to be filled in already. Plain digits means no grouping: an amount of 1200 must
// read "1200", not "1,200".
TEST(AdRemovalLadder, TheBonusTextsAreTheRowsFirstRewardsInPlainDigits) {
    StoreBoot host;
    UIInGameStore& store = host.ShowStore();
    auto& allAds =
        static_cast<ESPermanentlyAdRemove&>(*UIInGameStoreSystem::FixedWidget(store, StoreFixed::PermanentlyAdRemove));
    auto& rewardAds =
        static_cast<ESRemoveRewardAd&>(*UIInGameStoreSystem::FixedWidget(store, StoreFixed::RemoveRewardAd));
    EXPECT_EQ(allAds.View()->E_GemText()->GetText(),
              std::to_string(offers::RemoveAdItemSystem::GetRewardOneAmount(*allAds.data.Get())));
    EXPECT_EQ(rewardAds.View()->E_Text()->GetText(),
              std::to_string(offers::RemoveAdItemSystem::GetRewardOneAmount(*rewardAds.data.Get())));
}

TEST(AdRemoveWindow, OpensAtEveryThirdClosedInterstitialAndAnAllAdsGrantThereBeforeTheStoreHidesItAndFailsNothing) {
    StoreBoot host;
    // Declared after the host, so that it replaces whatever service the start-up has put in place.
    testsupport::ScopedPurchaseService service;
    service.service.answerAtOnce = PurchaseOutcome::Confirmed;
    auto* counter =
        host.Scene().GetComponent<offers::AdComponent>()->GetComponent<offers::RemoveAdUIAfterInterstitialComponent>();
    ASSERT_NE(counter, nullptr);
    std::vector<bool> opened;
    for (int closed = 1; closed <= 6; ++closed) {
        offers::RemoveAdUIAfterInterstitialComponentSystem::Add(*counter);
        host.boot.Frames(1, StoreBoot::kFrameMs);
        opened.push_back(StoreBoot::Visible(UIWindowId::UIAdRemove));
        // Hidden after every count, so a window opened at the third cannot still be standing at
        // the fourth and pass for a new opening. The fourth and fifth must read false and the
        // sixth true, which shows that the count starts over.
        UIComponentSystem::HideWindow(StoreBoot::Windows(), UIWindowId::UIAdRemove);
    }
    EXPECT_THAT(opened, ElementsAreArray({false, false, true, false, false, true}));

    // The loop left the window hidden, so it is shown again directly, without adding to the
    // counter.
    UIComponentSystem::ShowWindow(StoreBoot::Windows(), UIWindowId::UIAdRemove).Forget();
    host.boot.Frames(1, StoreBoot::kFrameMs);
    auto* view =
        UIComponentSystem::GetWindow<UIAdRemove>(StoreBoot::Windows())->GetComponent<UIAdRemoveViewComponent>();
    const int32_t gems = host.Scene().GetComponent<economy::PlayerInfoComponent>()->gem;
    // Starts right before the press, so that only errors logged from the purchase onwards can fail
    // the test.
    testsupport::LogCapture log;
    view->ES_PermanentlyAdRemove()->View()->ES_RealCurrencyBtn()->View()->E_RealCurrencyButton()->Press();
    host.boot.Frames(1, StoreBoot::kFrameMs);
    EXPECT_EQ(host.Scene().GetComponent<economy::PlayerInfoComponent>()->gem - gems,
              offers::RemoveAdItemSystem::GetRewardOneAmount(
                  *Removals().GetComponent<offers::RemoveAllAdsPermanentlyComponent>()));
    EXPECT_FALSE(StoreBoot::Visible(UIWindowId::UIAdRemove));
    EXPECT_EQ(host.RewardPopups(), 1);
    EXPECT_TRUE(log.Messages(platform::LogLevel::Error).empty());
    // This test shows the store only now, after the grant, so the handlers have run without it
    // being opened here first. The group must be off from the start, as in the ladder's all-ads
    // row.
    UIInGameStore& store = host.ShowStore();
    EXPECT_FALSE(store.View()->EG_RemoveAds()->Owner().ActiveSelf());
}

// The button needs the feature unlocked and at least one of the two kinds of ads still running;
// removing just one kind keeps it on.
TEST(NoAdsButton, ShowsWhileSomeAdIsOnAndTheFeatureIsUnlocked) {
    struct Case {
        bool rewardRemoved, interstitialRemoved, feature, shown;
    };
    const Case cases[] = {
        {false, false, true, true}, {false, true, true, true},    {true, false, true, true},
        {true, true, true, false},  {false, false, false, false},
    };
    StoreBoot host;
    auto& ads = *host.Scene().GetComponent<offers::AdComponent>();
    auto& feature = *host.Scene().GetComponent<offers::InGameStoreComponent>()->uiMainNoAdFeatureComponent.Get();
    auto& button =
        AddWidget<ESNoAdBtn>(host.Scene(), &host.boot.Engine().GetScene().CreateObject("ES_NoAdBtn", nullptr));
    // The inner button is built by hand under the widget's node, and has to be there before the
    // first Refresh switches it.
    host.boot.Engine()
        .GetScene()
        .CreateObject("E_NoAdButton", button.View()->UITransform())
        .AddComponent<uikit::Button>();
    for (const Case& c : cases) {
        ads.isRemoveReward = c.rewardRemoved;
        ads.isRemoveInterstitial = c.interstitialRemoved;
        feature.active = c.feature;
        ESNoAdBtnSystem::Refresh(button);
        EXPECT_EQ(button.View()->E_NoAdButton()->Owner().ActiveSelf(), c.shown)
            << c.rewardRemoved << c.interstitialRemoved << c.feature;
        // Only the inner button is switched; the widget's own node stays on even in the rows that
        // hide the button.
        EXPECT_TRUE(button.View()->UITransform()->ActiveSelf());
    }
}

// Gives the short names of the handlers for event T in the order the event system lists them,
// which is what the order test compares.
template <class T> std::vector<std::string> HandlersOf(const framework::EntityEventSystem& events) {
    std::vector<std::string> names;
    for (const framework::TypeInfo* handler : events.HandlerTypesOf(framework::TypeOf<T>()))
        names.emplace_back(handler->ShortName());
    return names;
}

/// The handlers of the grant events, the store's and the ad-removal window's after the model's own, then the
/// store's refresh.
TEST(GrantHandlers, RunInTheirRegistrationOrder) {
    framework::SaveTagTable tags;
    framework::EntityEventSystem events;
    events.AddTypes(entry::CodeLoader::GetAssemblyTypes(tags));
    // Takes the last n names, so model handlers ahead of them can change without touching the
    // expectations. The count is capped at the list's size: with one handler and n of 3 it returns
    // that one, and the comparison fails instead of reading before the list's start.
    const auto uiTail = [](std::vector<std::string> all, size_t n) {
        return std::vector<std::string>(all.end() - static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end());
    };
    // The reward handler comes first, then the window is hidden, and the store refreshes last.
    EXPECT_THAT(uiTail(HandlersOf<offers::RemoveAllAdsPermanentlyPurchaseEvent>(events), 3),
                ElementsAreArray({"RemoveAllAdsPermanentlyPurchaseEventHandleUIRewardInfo",
                                  "RemoveAllAdsPermanentlyPurchaseEventHideUIAdRemove",
                                  "RemoveAllAdsPermanentlyPurchaseEventUIInGameStoreRefresh"}));
    EXPECT_THAT(uiTail(HandlersOf<offers::RemoveInterstitialAdPurchaseEvent>(events), 3),
                ElementsAreArray({"RemoveInterstitialAdPurchaseEventHandleUIRewardInfo",
                                  "RemoveInterstitialAdPurchaseEventHideUIAdRemove",
                                  "RemoveInterstitialAdPurchaseEventUIInGameStoreRefresh"}));
    // Two names here, with no step that hides the ad-removal window, which does not sell this
    // offer.
    EXPECT_THAT(uiTail(HandlersOf<offers::RemoveRewardAdPurchaseEvent>(events), 2),
                ElementsAreArray({"RemoveRewardAdPurchaseEventHandleUIRewardInfo",
                                  "RemoveRewardAdPurchaseEventUIInGameStoreRefresh"}));
    EXPECT_THAT(uiTail(HandlersOf<offers::MusicalCoinTradePurchaseItemPurchaseSuccessEvent>(events), 2),
                ElementsAreArray({"MusicalCoinTradePurchaseItemPurchaseSuccessEventHandleUIRewardInfo",
                                  "MusicalCoinTradePurchaseItemPurchaseSuccessEventUIInGameStoreRefresh"}));
    EXPECT_THAT(uiTail(HandlersOf<offers::NewbiePackagePurchaseEvent>(events), 2),
                ElementsAreArray({"NewbiePackagePurchaseEventHandleUIRewardInfo",
                                  "NewbiePackagePurchaseEventUIInGameStoreRefresh"}));
    EXPECT_THAT(uiTail(HandlersOf<offers::GiftPackagePurchaseEvent>(events), 2),
                ElementsAreArray(
                    {"GiftPackagePurchaseEventHandleUIRewardInfo", "GiftPackagePurchaseEventUIInGameStoreRefresh"}));
    EXPECT_THAT(uiTail(HandlersOf<offers::StoreSpecialProductionLineEvent>(events), 2),
                ElementsAreArray({"StoreSpecialProductionLineEventHandleUIRewardInfo",
                                  "StoreSpecialProductionLineEventUIInGameStoreRefresh"}));
}

} // namespace
} // namespace ui
