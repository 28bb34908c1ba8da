/*
 * Tests the high gift window with its gem and ad rewards, and the rank panel with its timed
 * avatars and number one action, over a running live stream. HighGiftWindow sets up ads and the
 * currency bar, then opens the window through the gift's bubble; its rewards are judged by the gem
 * balance, the flying icons and the window closing. RankPanel seeds the random generator and lets
 * simulated time pass in measured steps, so avatars, ring and money can be compared before and
 * after.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/config/L10NHelper.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/NumericHelper.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/StringFormat.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/live/ESLiveGiftRank.h"
#include "game/ui/live/UIHighGift.h"
#include "tests/game/ui/live/LiveStreamHost.h"
#include "tests/support/AdBundleRig.h"
#include "tests/support/TempFolder.h"

namespace ui {
namespace {

using testing::LiveStreamHost;

constexpr UIWindowId kWindow = UIWindowId::UIHighGift;
constexpr int32_t kHighGift = 7;
constexpr std::string_view kGet = "Panel/ES_GetBtn/E_GetButton";
constexpr std::string_view kAd = "Panel/ES_AdCurrencyValueBtn/E_AdCurrencyValueButton";

// -- The high gift window --------------------------------------------------------------------------------------

class HighGiftWindow : public ::testing::Test {
protected:
    HighGiftWindow() {
        static_cast<void>(offers::AdViewComponentSystem::AddStep(live.Scene()));
        live.Show(UIWindowId::UICurrencyBar);
        live.Run(1000);
        // The tap on a high gift's bubble opens the window.
        ESGiftItemSystem::OnGiftBtn(live.Bubble(kHighGift));
        // One frame, so the window is up before a test begins.
        live.Run(LiveStreamHost::kFrameMs);
    }

    // Counts active children named UIFlyGem directly under the root that also holds the lifted
    // currency bar. Inactive ones do not count as flying.
    [[nodiscard]] size_t GemsInTheAir() const {
        size_t icons = 0;
        const scene::SceneObject& layer = *live.host.windows->OtherRoot.Get();
        for (size_t i = 0; i < layer.ChildCount(); ++i)
            if (layer.Child(i).Name() == "UIFlyGem" && layer.Child(i).ActiveSelf()) ++icons;
        return icons;
    }

    // Order matters: the bundle takes a path inside this folder, so the folder must exist first.
    // live comes last and is destroyed first, while the bundle and the folder still exist.
    testsupport::TempFolder folder{"high-gift"};
    testsupport::AdBundleRig bundle{testsupport::AdBundleRig::TestSettings(), folder.Path() / "prefs.txt"};
    LiveStreamHost live;
};

TEST_F(HighGiftWindow, NamesTheSenderAndTheGiftAndOffersTheGemsOrThreeTimesThemByAd) {
    ASSERT_TRUE(live.IsShown(kWindow));
    // The other amounts in these tests rest on this 10: the ad offers 3 x 10 = 30.
    ASSERT_EQ(UIHighGiftSystem::RewardAmount(), 10);
    const production::LiveGift& gift = live.Gift(kHighGift);
    // Stops here when there is no sender, since the next expectation reads its name through this
    // pointer.
    ASSERT_NE(gift.senderData, nullptr);
    EXPECT_EQ(live.Text(kWindow, "Panel/MiddleArea/E_Desc"),
              framework::StringFormat::Format(config::L10NHelper::GetTextByLanguage("高级礼物界面/描述").value_or(""),
                                              gift.senderData->SenderName.Str(), gift.DocData().Desc.Str()));
    EXPECT_NE(live.Text(kWindow, "Panel/MiddleArea/ES_GemText/E_GemValueText").find("10"), std::string::npos);
    EXPECT_EQ(live.Text(kWindow, "Panel/ES_AdCurrencyValueBtn/E_AdCurrencyValueButton/E_AdRewardValue"),
              RichTextHelper::GetGemFormat("30"));
    EXPECT_TRUE(live.Active(kWindow, kGet));
    EXPECT_TRUE(live.Active(kWindow, kAd));
}

TEST_F(HighGiftWindow, TheGetButtonGrantsTheGemsWithFiveFlyingIconsAndCloses) {
    const int32_t gems = economy::NumericHelper::GetGem();
    live.Tap(kWindow, kGet);
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems + 10);
    EXPECT_EQ(GemsInTheAir(), 5u);
    EXPECT_FALSE(live.IsShown(kWindow));
}

TEST_F(HighGiftWindow, TheAdGrantsThreeTimesTheGemsWithFiveFlyingIconsAndCloses) {
    const int32_t gems = economy::NumericHelper::GetGem();
    live.Tap(kWindow, kAd);
    // Steps single frames until the ad has finished and the window closes, for at most 20000 ms of
    // simulated time, so an ad that fails ends in failed expectations and not in a hang. Stopping
    // at the closing frame also keeps the icons in the air for the count.
    for (int64_t waited = 0; live.IsShown(kWindow) && waited < 20000; waited += LiveStreamHost::kFrameMs)
        live.Run(LiveStreamHost::kFrameMs);
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems + 30);
    // The number of icons does not follow the amount: 30 gems send five, just as 10 do.
    EXPECT_EQ(GemsInTheAir(), 5u);
    EXPECT_FALSE(live.IsShown(kWindow));
}

TEST_F(HighGiftWindow, WithAdsRemovedOnlyTheGetButtonShows) {
    offers::AdComponentSystem::RemoveRewardAd(live.Component<offers::AdComponent>());
    // The window was opened while ads were still available, so it is refreshed to take the removal
    // into account.
    UIHighGiftSystem::Refresh(*live.Window<UIHighGift>());
    EXPECT_TRUE(live.Active(kWindow, kGet));
    EXPECT_FALSE(live.Active(kWindow, kAd));
}

// -- The rank panel --------------------------------------------------------------------------------------------

constexpr std::string_view kRing = "Panel/EG_Live/ES_LiveGiftRank/E_Audiens/E_RankNumberOne/E_No1Circle";
constexpr std::string_view kMoney = "Panel/EG_Live/ES_LiveGiftRank/E_Audiens/E_RankNumberOne/E_No1Bg";

class RankPanel : public ::testing::Test {
protected:
    // A fixed seed makes the random draws repeatable from here on. live is already built at this
    // point, so draws made during its construction are not covered.
    RankPanel() { framework::RandomGenerator::Seed(11); }

    [[nodiscard]] ESLiveGiftRank& Panel() const { return live.Hosted<ESLiveGiftRank>(MainSlot::LiveGiftRank); }
    [[nodiscard]] std::string NumberOne() const { return Panel().View()->E_Icon()->SpriteKey(); }
    [[nodiscard]] std::string PlaceTwo() const { return Panel().View()->E_RankTwo()->SpriteKey(); }
    [[nodiscard]] float Ring() const { return Panel().View()->E_No1Circle()->FillAmount(); }

    LiveStreamHost live;
};

TEST_F(RankPanel, RenewsItsAvatarsEveryThirtySecondsOfFrameTime) {
    // The renewals are random: over a few of them place two changes at least once, and never between them.
    int changes = 0;
    // Each round takes 29 s + 1 s = 30 s, one interval, with the renewal due in the last second. A
    // renewal may draw the same avatar again, so changes are counted over four rounds and not
    // demanded in each.
    for (int renewal = 0; renewal < 4; ++renewal) {
        const std::string before = PlaceTwo();
        live.Run(29000);
        EXPECT_EQ(PlaceTwo(), before) << renewal;
        live.Run(1000);
        if (PlaceTwo() != before) ++changes;
    }
    EXPECT_GT(changes, 0);
    EXPECT_EQ(Panel().randomInterval, 30.0f);
}

TEST_F(RankPanel, DuringTheActionTheNumberOneStaysAndItsRingFillsOverTheMoney) {
    production::LiveGiftComponent& gifts = live.Gifts();
    // The action has to be running before RefreshLive, which then shows the ring and the money.
    ASSERT_TRUE(production::LiveGiftComponentSystem::StartNumberOneAction(gifts));
    ESLiveGiftRankSystem::RandomItem(Panel());
    UIMainSystem::RefreshLive(*live.main);
    EXPECT_TRUE(live.MainShows(kRing));
    EXPECT_TRUE(live.MainShows(kMoney));
    // After the first frame ring and money still read zero, the starting point for the values
    // checked below.
    live.Run(LiveStreamHost::kFrameMs);
    EXPECT_FLOAT_EQ(Ring(), 0.0f);
    EXPECT_EQ(live.MainText(std::string(kMoney) + "/E_MoneyNum"), "0");

    const std::string numberOne = NumberOne();
    live.Run(15000);
    // 15 of 30 s is 0.5; the tolerance of 0.04 allows for about 1.2 s of drift.
    EXPECT_NEAR(Ring(), 0.5f, 0.04f) << "half of the free 30 s";
    EXPECT_EQ(live.MainText(std::string(kMoney) + "/E_MoneyNum"),
              economy::NumberUnitConversion::ToUnit(gifts.no1SendMoney, 1000, 3));
    // Renewals are called directly, because waiting another 30 s for a timed one would outlast the
    // action.
    ESLiveGiftRankSystem::RefreshItem(Panel());
    ESLiveGiftRankSystem::RefreshItem(Panel());
    EXPECT_EQ(NumberOne(), numberOne) << "the timed renewals leave the number one";

    // Lets the action run out; the ring and the money are read only after the refresh that
    // follows.
    while (gifts.actionTimer->hasTimer)
        live.Run(1000);
    UIMainSystem::RefreshLive(*live.main);
    EXPECT_FALSE(live.MainShows(kRing));
    EXPECT_FALSE(live.MainShows(kMoney));
}

} // namespace
} // namespace ui
