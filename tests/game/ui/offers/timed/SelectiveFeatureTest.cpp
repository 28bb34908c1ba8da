/*
 * Boots the game, puts a chosen number of producers to work and checks the two side-bar selective
 * features from both ends: what the main screen and the two pop-up windows show, and what the
 * timers, chosen producers and sent events hold. The tests set the model directly, refresh the
 * buttons or run frames so that the screen catches up, and then tap nodes found by path. A claim
 * runs the action timer, its end offers one extension, and a decline starts the reappear timer and
 * clears the choice. Offer has to run before producers are chosen or a reward is claimed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/economy/feature/WrapCounter.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/offers/timed/UISideBarSelectFeaturerExtend.h"
#include "game/ui/offers/timed/UISideBarSelectiveFeature.h"
#include "tests/game/ui/offers/timed/OfferScreen.h"
#include "tests/game/ui/offers/timed/ProducersAtWork.h"
#include "tests/support/HeldLoads.h"

namespace ui {
namespace {

using config::ESideBarSelectiveFeatureType;
using offers::SideBarSelectiveFeature;
namespace Selective = offers::SideBarSelectiveFeatureSystem;

// kCrazy is looked up in the main window, kClose, kTime and kCells in the offer window, and
// kExtendTime and kExtendDecline in the extension window. A path used with another window's id
// finds nothing.
constexpr std::string_view kCrazy = "Panel/E_LeftGroup/ES_SideBarSelectFeatureCrazy";
constexpr std::string_view kClose = "Panel/ES_CloseBtn/E_CloseButton";
constexpr std::string_view kTime = "Panel/ES_TimeImg/ES_TimeText/E_TimeText";
constexpr std::string_view kExtendTime = "Panel/MiddleArea/E_Time/E_Text";
constexpr std::string_view kExtendDecline = "Panel/ES_NothanksBtn/E_Button";
constexpr std::string_view kCells = "Panel/MiddleArea/E_ItemContent";

constexpr UIWindowId kWindow = UIWindowId::UISideBarSelectiveFeature;
constexpr UIWindowId kExtend = UIWindowId::UISideBarSelectFeaturerExtend;

// The booted game with world 1's selective features switched on and `working` of its producers at work (its
// first two lines have two producers each).
class SelectiveFeatures : public ::testing::Test, public testing::OfferScreen {
protected:
    using OfferScreen::Run; // not the test's own

    SelectiveFeatures() : OfferScreen("selective-features") {}

    // Looks the feature up in the current world on each call. The component and the child are
    // dereferenced unchecked, so both must exist for the type asked for.
    [[nodiscard]] static SideBarSelectiveFeature& Feature(ESideBarSelectiveFeatureType type) {
        auto& component = *Current()->GetComponent<offers::SideBarSelectiveFeatureComponent>();
        return *offers::SidebarSelectiveFeatureComponentSystem::GetChild(component, type);
    }
    [[nodiscard]] static SideBarSelectiveFeature& Crazy() {
        return Feature(ESideBarSelectiveFeatureType::DoubleIncome);
    }
    [[nodiscard]] static SideBarSelectiveFeature& Reduce() {
        return Feature(ESideBarSelectiveFeatureType::ReduceTimes);
    }

    /// `working` producers at work (2 to 4) on the first two lines, both features offered, the main screen
    /// refreshed.
    void Offer(int working) {
        production::World& world = *Current();
        // The money comes before the unlocks, which have to be paid for.
        GiveMoney(1e60);
        production::WorldSystem::UnlockFirstChild(world);
        testing::PutToWork(world, 1, {1, 2});
        if (working == 3) testing::PutToWork(world, 2, {3});
        if (working == 4) testing::PutToWork(world, 2, {3, 4});
        // Both windows are put away so that neither stands over the main screen when a test taps
        // it.
        UIComponentSystem::HideWindow(Windows(), UIWindowId::UINewProducerUnlock);
        UIComponentSystem::HideWindow(Windows(), UIWindowId::UIRate);
        // Switching the feature on and stopping its reappear timer puts it on offer at once,
        // without a cool-down to wait for.
        for (SideBarSelectiveFeature* feature : {&Crazy(), &Reduce()}) {
            feature->featureComponent->active = true;
            economy::WrapRepeatedTimerSystem::Stop(*feature->reappearTimer.Get());
        }
        RefreshButtons();
        Run(kFrameMs);
    }
    // A test that writes to the model directly must call this before it reads the widgets, which
    // are redrawn here from the state they find.
    static void RefreshButtons() {
        UIMain& main = *UIComponentSystem::GetWindow<UIMain>(Windows());
        for (const MainSlot slot : {MainSlot::SideBarSelectFeatureCrazy, MainSlot::SideBarSelectFeatureReduce})
            UIMainSystem::RefreshHosted(main, slot);
    }
    // An empty path gives the root of the feature's widget, any other path a node below it.
    [[nodiscard]] static scene::SceneObject& Widget(std::string_view path = {}) {
        return WindowNode(UIWindowId::UIMain,
                          path.empty() ? std::string(kCrazy) : std::string(kCrazy) + "/" + std::string(path));
    }
    // Runs reads the action timer and CoolsDown the reappear timer. The two are independent: both
    // can be true at once, as in the case "running while cooling down".
    [[nodiscard]] static bool Runs(const SideBarSelectiveFeature& feature) {
        return economy::WrapRepeatedRestTimerSystem::HasTimer(*feature.actionTimer.Get());
    }
    [[nodiscard]] static bool CoolsDown(const SideBarSelectiveFeature& feature) {
        return economy::WrapRepeatedTimerSystem::HasTimer(*feature.reappearTimer.Get());
    }
    /// The chosen producers' ids, in choice order.
    [[nodiscard]] static std::vector<int32_t> Chosen(const SideBarSelectiveFeature& feature) {
        std::vector<int32_t> ids;
        for (const auto& info : feature.selectedProducerInfos)
            ids.push_back(info->selfConfigId);
        return ids;
    }
    // Returns the window's own list by reference, so it changes as cells arrive or the window
    // hides. The window must have been opened once before, but it need not be visible.
    [[nodiscard]] static const std::vector<framework::EntityRef<ESSelectiveFeatureItem>>& Cells() {
        return UIComponentSystem::GetWindow<UISideBarSelectiveFeature>(Windows())->list;
    }
    /// The producers the cells show, sorted.
    [[nodiscard]] static std::vector<int32_t> CellProducers() {
        std::vector<int32_t> ids;
        for (const auto& cell : Cells())
            if (const production::Producer* producer = cell->data.Get()) ids.push_back(producer->DocData().Id);
        std::ranges::sort(ids);
        return ids;
    }
    /// The selective features' own design events sent, as "name:type" (the ad road's events aside).
    [[nodiscard]] std::vector<std::string> SelectiveEvents() const {
        std::vector<std::string> sent;
        for (const std::string& one : events->sent)
            if (one.starts_with("ms_side_bar_selective")) sent.push_back(one);
        return sent;
    }
    // The extra frame lets the window and its cells load before the caller looks at them. Where
    // loads are held back, the cells are still outstanding on return.
    void Open(SideBarSelectiveFeature& feature) {
        UISideBarSelectiveFeatureSystem::Open(feature);
        Run(kFrameMs);
    }
};

// The widget needs three producers to choose from and an active feature. A running action shows
// the count-down in place of the button, and it keeps the widget on screen even while the
// cool-down runs.
TEST_F(SelectiveFeatures, TheMainScreenButtonFollowsTheFeaturesState) {
    struct Case {
        const char* name;
        int working;
        bool active, coolDown, action;
        bool widget, button, countDown;
    };
    const Case cases[] = {
        {"two producers to choose from", 2, true, false, false, false, false, false},
        {"switched off", 3, false, false, false, false, false, false},
        {"three producers, waiting", 3, true, false, false, true, true, false},
        {"cooling down", 3, true, true, false, false, false, false},
        {"running", 3, true, false, true, true, false, true},
        {"running while cooling down", 3, true, true, true, true, false, true},
    };
    SideBarSelectiveFeature& feature = Crazy();
    int built = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Offer is called again only when the number of producers changes: once for 2, once for 3.
        // Nothing takes producers away again, so the cases must be ordered by a growing count.
        if (c.working != built) Offer(built = c.working);
        feature.featureComponent->active = c.active;
        // Both timers are cleared for each case, or "running while cooling down" would start with
        // the action that the case before it had left behind.
        economy::WrapRepeatedTimerSystem::Stop(*feature.reappearTimer.Get());
        economy::WrapRepeatedRestTimerSystem::Finish(*feature.actionTimer.Get());
        if (c.coolDown) Selective::StartReappear(feature);
        if (c.action) {
            // The producers are chosen before the action starts, the same order that the tests
            // keep when they claim a reward directly.
            Selective::ChooseItems(feature);
            Selective::StartAction(feature);
        }
        RefreshButtons();
        EXPECT_EQ(Widget().ActiveInHierarchy(), c.widget);
        // EG_TimeInfo is read by its own flag, which says nothing about its parents, so the
        // children are compared only where the widget itself shows.
        if (!c.widget) continue;
        EXPECT_EQ(Widget("ES_AdCountBtn1/E_AdCountButton").ActiveInHierarchy(), c.button);
        EXPECT_EQ(Widget("EG_TimeInfo").ActiveSelf(), c.countDown);
    }
    // The last case leaves the action running, so the label is live. 65'000 ms are one minute and
    // five seconds, and the label still reads 01:05 after the frame that redraws it.
    feature.actionTimer->restTime = 65'000;
    Run(kFrameMs);
    EXPECT_EQ(Widget("EG_TimeInfo/E_TimeText").GetComponent<uikit::Text>()->GetText(), "01:05");
}

TEST_F(SelectiveFeatures, TheFirstClaimIsFreeForThreeProducersAndLaterOnesTakeAnAdForTheirRewardDuration) {
    Offer(3);
    SideBarSelectiveFeature& feature = Crazy();
    Tap(Widget("ES_AdCountBtn1/E_AdCountButton"));
    Run(kFrameMs);
    ASSERT_TRUE(Visible(kWindow)) << "the button opens the window";
    EXPECT_FALSE(Widget("ES_AdCountBtn1/E_AdCountButton").ActiveInHierarchy()) << "the tap hides the button";
    EXPECT_EQ(CellProducers(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(Shows(kWindow, kGet));
    EXPECT_FALSE(Shows(kWindow, kAd));
    // The window text only has to contain the number. The count-down read after the claim, 00:30,
    // is what pins the length to 30 seconds.
    EXPECT_NE(TextOf(kWindow, kTime).find("30"), std::string::npos) << TextOf(kWindow, kTime);

    TapWindow(kWindow, kGet);
    Run(kFrameMs);
    EXPECT_FALSE(Visible(kWindow));
    EXPECT_TRUE(Runs(feature));
    EXPECT_TRUE(Widget("EG_TimeInfo").ActiveInHierarchy());
    EXPECT_EQ(Widget("EG_TimeInfo/E_TimeText").GetComponent<uikit::Text>()->GetText(), "00:30");

    Open(feature);
    EXPECT_TRUE(Shows(kWindow, kAd));
    EXPECT_FALSE(Shows(kWindow, kGet));
    EXPECT_NE(TextOf(kWindow, kTime).find("300"), std::string::npos) << TextOf(kWindow, kTime);
    // The boost is still running here with close to 30'000 ms left, so the next claim must add to
    // it. A timer merely set to the new 300'000 ms would stay below the limit of about 320'000
    // checked after the ad.
    const int64_t before = feature.actionTimer->restTime;
    ClaimByAd(kWindow);
    EXPECT_FALSE(Visible(kWindow)) << "the ad paid and the window closed";
    EXPECT_GT(feature.actionTimer->restTime, before + 290'000);
    // One event for two claims: the free claim sends none of this family, the ad claim sends one
    // with the feature's type.
    EXPECT_EQ(SelectiveEvents(), (std::vector<std::string>{"ms_side_bar_selective_ad:1"}))
        << ::testing::PrintToString(events->sent);
}

TEST_F(SelectiveFeatures, ARefusedPlainClaimKeepsTheProducersAndADeclineDrawsThemAnew) {
    // Four at work for three places: a fresh draw could come out differently, so finding the same
    // three again means that the choice was kept.
    Offer(4);
    SideBarSelectiveFeature& feature = Crazy();
    // With rewarded ads removed the window offers the get button. The flag set and the day's count
    // at its maximum then leave nothing to claim, so the tap is refused.
    RemoveRewardAds();
    feature.firstTimeFreeAction = true;
    feature.dailyTimes->times = feature.dailyTimes->maxTimes;
    Open(feature);
    // Held as a copy of the ids, because the feature's own list is what the reopening could
    // change.
    const std::vector<int32_t> chosen = Chosen(feature);
    ASSERT_EQ(chosen.size(), 3u);
    ASSERT_TRUE(Shows(kWindow, kGet)) << "no ads to watch: the get button";
    TapWindow(kWindow, kGet);
    EXPECT_FALSE(Visible(kWindow)) << "the window closes though the claim is refused";
    EXPECT_FALSE(Runs(feature));
    EXPECT_TRUE(SelectiveEvents().empty());

    Open(feature);
    EXPECT_EQ(Chosen(feature), chosen) << "the same offer";
    EXPECT_EQ(Cells().size(), 3u) << "the cells of the first opening went with its hide";

    // The interstitial feature is switched on before the decline, and the count is read first so
    // that the close can be seen to add exactly one.
    Interstitial().GetComponent<economy::WrapFeatureComponent>()->active = true;
    const int32_t declined = Declined();
    TapWindow(kWindow, kClose);
    Run(kFrameMs);
    EXPECT_FALSE(Visible(kWindow));
    EXPECT_EQ(Declined(), declined + 1);
    EXPECT_TRUE(CoolsDown(feature));
    EXPECT_TRUE(feature.selectedProducerInfos.empty()) << "the next offer draws again";
    EXPECT_FALSE(Widget().ActiveInHierarchy());
}

TEST_F(SelectiveFeatures, EachCellWearsTheSkinOfItsProducersResetsUpToTheLastOne) {
    Offer(3);
    SideBarSelectiveFeature& feature = Crazy();
    // The choice is made before the window opens, so that the resets can be written to the chosen
    // producers before their cells are built. Open then keeps this choice.
    Selective::ChooseItems(feature);
    // The skin number is one more than the resets and stops at 04: no resets give 01, two give 03,
    // and nine, past the end, give 04 as well.
    const std::vector<std::pair<int32_t, int32_t>> resets = {{1, 0}, {2, 2}, {3, 9}};
    for (const auto& [id, reset] : resets)
        for (const auto& info : feature.selectedProducerInfos)
            if (info->selfConfigId == id)
                Selective::GetProducerFromInfo(feature, *info)->GetComponent<economy::WrapResetComponent>()->reset =
                    reset;
    Open(feature);
    ASSERT_EQ(Cells().size(), 3u);
    for (const auto& cell : Cells()) {
        const int32_t id = cell->data->DocData().Id;
        const auto& track = cell->View()->EG_CharacterAvatar()->Track();
        EXPECT_EQ(track.Skin(), id == 1 ? "01" : id == 2 ? "03" : "04") << "producer " << id;
        EXPECT_TRUE(track.AnimationName().empty()) << "no animation is set";
    }
}

TEST_F(SelectiveFeatures, ACellThatArrivesAfterTheHideIsReleasedAndTheNextOpeningShowsThree) {
    Offer(3);
    SideBarSelectiveFeature& feature = Crazy();
    {
        // Holds back the three cell loads, so that the window can be hidden after one cell has
        // arrived while two are still on their way.
        testsupport::HeldLoads held({"ES_SelectiveFeatureItem"});
        Open(feature);
        ASSERT_EQ(held.Count(), 3u);
        held.ReleaseNext();
        UIComponentSystem::HideWindow(Windows(), kWindow);
        EXPECT_TRUE(Cells().empty());
    }
    Run(kFrameMs);
    EXPECT_TRUE(Cells().empty()) << "the late cells were released on arrival";
    // The scene nodes are counted as well as the list. A late cell left under the content node
    // would not be in the list, yet it would stand beside the three of the next opening.
    EXPECT_EQ(WindowNode(kWindow, kCells).ChildCount(), 0u);
    Open(feature);
    EXPECT_EQ(Cells().size(), 3u);
    EXPECT_EQ(WindowNode(kWindow, kCells).ChildCount(), 3u);
}

TEST_F(SelectiveFeatures, AnEndedBoostIsOfferedOneExtensionAndTwoEndsAtOnceAreOfferedInTurn) {
    Offer(3);
    SideBarSelectiveFeature& first = Crazy();
    SideBarSelectiveFeature& second = Reduce();
    // Both features are claimed in the same frame with the same free duration, so both boosts end
    // together and compete for the one extension window.
    for (SideBarSelectiveFeature* feature : {&first, &second}) {
        Selective::ChooseItems(*feature);
        ASSERT_TRUE(Selective::ClaimGetReward(*feature));
    }
    Run(kFirstFreeMs + 1000);
    ASSERT_TRUE(Visible(kExtend)) << "the first end offers its extension";
    EXPECT_EQ(UIComponentSystem::GetWindow<UISideBarSelectFeaturerExtend>(Windows())->data.Get(), &first);
    EXPECT_NE(TextOf(kExtend, kExtendTime).find("120"), std::string::npos) << TextOf(kExtend, kExtendTime);
    EXPECT_TRUE(Shows(kExtend, kAd));
    EXPECT_FALSE(Shows(kExtend, kGet));

    ClaimByAd(kExtend);
    EXPECT_TRUE(first.alreadyExtendTime);
    EXPECT_TRUE(Runs(first));
    // The extension is 120 seconds. The limit of 110'000 ms leaves ten seconds for time that
    // counts off before the check.
    EXPECT_GT(first.actionTimer->restTime, 110'000);
    EXPECT_EQ(SelectiveEvents(), (std::vector<std::string>{"ms_side_bar_selective_extend_ad:1"}))
        << ::testing::PrintToString(events->sent);
    Run(kFrameMs);
    ASSERT_TRUE(Visible(kExtend)) << "the second end waited for the pop-up";
    EXPECT_EQ(UIComponentSystem::GetWindow<UISideBarSelectFeaturerExtend>(Windows())->data.Get(), &second);
    // The decline button cannot be tapped as soon as the window opens, so the test waits until it
    // is ready.
    Run(kDeclineReadyMs);
    TapWindow(kExtend, kExtendDecline);
    Run(kFrameMs);
    EXPECT_FALSE(Visible(kExtend));
    EXPECT_TRUE(CoolsDown(second));
    EXPECT_TRUE(second.selectedProducerInfos.empty());

    // Runs the extended boost out, plus one second. With alreadyExtendTime set, its end goes
    // straight to the cool-down instead of offering another extension.
    Run(first.actionTimer->restTime + 1000);
    EXPECT_FALSE(Visible(kExtend)) << "one extension only";
    EXPECT_TRUE(CoolsDown(first));
}

TEST_F(SelectiveFeatures, WithAdsRemovedTheExtensionIsTakenByTheGetButton) {
    Offer(3);
    SideBarSelectiveFeature& feature = Reduce();
    RemoveRewardAds();
    Selective::ChooseItems(feature);
    // The first claim succeeds without an ad. The extension that follows is then taken by the
    // plain button, and it sets alreadyExtendTime just as the ad does.
    ASSERT_TRUE(Selective::ClaimGetReward(feature));
    Run(kFirstFreeMs + 1000);
    ASSERT_TRUE(Visible(kExtend));
    EXPECT_FALSE(Shows(kExtend, kAd));
    TapWindow(kExtend, kGet);
    EXPECT_FALSE(Visible(kExtend));
    EXPECT_TRUE(feature.alreadyExtendTime);
    EXPECT_TRUE(Runs(feature));
    EXPECT_TRUE(SelectiveEvents().empty());
}

} // namespace
} // namespace ui
