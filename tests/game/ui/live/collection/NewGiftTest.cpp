/*
 * Drives the new gift window from a gift's unlocking to its claim or refusal, and checks both what
 * the window shows and what the game holds afterwards. Several tests unlock and present a gift
 * through the fixture, let a frame bring the window up, tap one of its buttons, then read levels,
 * counts and gems. Others show the window directly for a chosen gift, or reach it from a
 * collection card or a tip of the main window. Removed ads or a ticket are set up before the
 * window comes up, because they decide which claim button it offers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/config/L10NHelper.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/feature/WrapCounter.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/StringFormat.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/windows/ShowOrQueue.h"
#include "tests/game/ui/live/collection/CollectionHost.h"

namespace ui {
namespace {

using production::LiveGift;
using testing::CollectionHost;
namespace Gift = production::LiveGiftSystem;
using List = std::vector<std::string>;

constexpr UIWindowId kWindow = CollectionHost::kNewGift;
constexpr std::string_view kGet = "Panel/ES_GetBtn/E_GetButton";
constexpr std::string_view kAd = "Panel/ES_AdBtn/E_AdButton";
constexpr std::string_view kAdText = "Panel/ES_AdBtn/E_AdButton/E_AdText";
constexpr std::string_view kDecline = "Panel/ES_NoThanksBtn/E_Button";
// Stepped in frames of 100 ms by integer division, so 2600 gives 26 frames; keep it a multiple of
// 100 or the wait comes out short.
constexpr int64_t kDeclineFadeInMs = 2600;

// A key without a text gives an empty string instead of failing, so an expectation built on it
// would then compare with empty text.
std::string L10N(std::string_view key) {
    return std::string(config::L10NHelper::GetTextByLanguage(key).value_or(""));
}

// Takes the level being reached, not the current one: a gift going from level 1 to 2 is described
// with 2.
std::string Reached(int32_t level) {
    return framework::StringFormat::Format(L10N("新礼物界面/额外奖励项等级"), std::to_string(level));
}

economy::WrapLevelComponent& LevelOf(LiveGift& gift) {
    return *gift.GetComponent<economy::WrapLevelComponent>();
}

const economy::NumericalCalculationComponent& Numbers() {
    return economy::NumericalCalculationComponent::Required();
}

// Each test gets its own fixture and so its own host, which is why levels, gems and tickets
// changed by one test don't reach the next.
class NewGift : public ::testing::Test {
protected:
    /// Unlocks the gift and presents it, as its tip or its card does.
    bool Present(int32_t id) {
        LiveGift& gift = host.Gift(id);
        // Unlocking is skipped when already done, so a repeated call tests the presentation alone.
        if (!Gift::IsUnlock(gift)) Gift::Unlock(gift, host.Gifts());
        // True only for the gift's first presentation; a repeat gives false and raises no window.
        const bool first = Gift::ManualAvailable(gift);
        // The window comes up during a frame, so callers can look at it as soon as this returns.
        host.live.host.Frames(1);
        return first;
    }
    // Gives null both when the window was never loaded and when it is hidden. The visibility check
    // is needed because a hidden window can still be found.
    [[nodiscard]] const LiveGift* Shown() const {
        const UINewGift* window = host.live.Window<UINewGift>();
        return window && host.live.IsShown(kWindow) ? window->data.Get() : nullptr;
    }
    [[nodiscard]] bool Shows(std::string_view path) const { return host.live.Active(kWindow, path); }
    // A running count, so a test takes it before and after and compares the difference.
    [[nodiscard]] int32_t Declined() const {
        const auto& ads = host.live.Component<offers::AdComponent>();
        return offers::AdComponentSystem::GetAdInterstitial(ads)
            ->noThanksAdInterCounterComponent->GetComponent<economy::WrapCounter>()
            ->currentCount;
    }

    CollectionHost host;
};

TEST_F(NewGift, PresentingAGiftShowsItsPictureNamePriceAndBonusOnce) {
    ASSERT_TRUE(Present(2));
    ASSERT_EQ(Shown(), &host.Gift(2));
    EXPECT_EQ(host.live.Text(kWindow, "Panel/MiddleArea/E_ItemName"), "Ball of Yarn");
    EXPECT_EQ(
        host.live.Text(kWindow, "Panel/MiddleArea/E_PriceBg/E_PriceText"),
        RichTextHelper::GetMoneyFormat(economy::NumberUnitConversion::ToUnit(Gift::GetPrice(host.Gift(2)), 1000, 3)));
    EXPECT_EQ(host.live.Text(kWindow, "Panel/E_ExtraRewardBg/E_ItemContent/EG_GemItem/Bg/E_GiftNum"),
              std::to_string(Numbers().ExtraGiftRewardGemCount()));
    // The new gift's whole level raises it, and so do the previous gift's few gifts at its first level.
    const int32_t total = Gift::GetLevelUpTotalExp(host.Gift(2));
    const std::string few = std::to_string(Numbers().ExtraGiftRewardLastLevelCount());
    EXPECT_EQ(host.Cells(),
              (List{"gift 2 x" + std::to_string(total) + " up " + Reached(2), "gift 1 x" + few + " up " + Reached(2)}));

    // Hidden first, so that finding nothing shown below proves the second presentation raised no
    // window, not that the first one stayed up.
    host.live.Hide(kWindow);
    EXPECT_FALSE(Present(2)) << "a second presentation";
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(NewGift, ThePreviousGiftsArrowShowsOnlyWhenItsFewGiftsCompleteItsLevel) {
    struct Case {
        int32_t level;
        float exp;
        float totalExp;
        const char* arrow; // the level reached, or "" without the arrow
    };
    const float few = static_cast<float>(Numbers().ExtraGiftRewardLastLevelCount());
    // The arrow needs exp + few to reach totalExp. Were few 5, the goal would be 20: 0 + 5 falls
    // short, 15 + 5 just completes level 3 and reaches 4, and 14 + 5 misses by one.
    const Case cases[] = {{3, 0, few * 4, ""}, {3, few * 3, few * 4, "4"}, {3, few * 3 - 1, few * 4, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        economy::WrapLevelComponent& level = LevelOf(host.Gift(1));
        // The level is written before the show, as the cells describe the gift's state at the time
        // the window opens.
        level.level = c.level;
        level.exp = c.exp;
        level.totalExp = c.totalExp;
        host.live.Show(kWindow, &host.Gift(2));
        const std::string previous = "gift 1 x" + std::to_string(Numbers().ExtraGiftRewardLastLevelCount());
        // Cell 0 is the shown gift and cell 1 the previous one, gift 1, whose level was set above.
        EXPECT_EQ(host.Cells().at(1), *c.arrow ? previous + " up " + Reached(std::stoi(c.arrow)) : previous);
        // Closing empties the cells, so the next case builds them again from its own level.
        host.live.Hide(kWindow);
    }
}

// Gift 1 has no gift before it, so there is no second cell and no few gifts to credit; gift 2,
// next in the chain, must keep its count.
TEST_F(NewGift, TheFirstGiftOfTheChainGetsOneCellAndCreditsOnlyItself) {
    host.RemoveAds();
    LiveGift& first = host.Gift(1);
    host.live.Show(kWindow, &first);
    EXPECT_EQ(host.Cells().size(), 1u);
    const double othersBefore = host.Gift(2).totalCount;
    host.live.Tap(kWindow, kGet);
    EXPECT_EQ(LevelOf(first).level, 2);
    EXPECT_EQ(host.Gift(2).totalCount, othersBefore);
}

TEST_F(NewGift, WithAdsRemovedTheGetButtonClaimsBothGiftsAndTheGemsAtOnce) {
    host.RemoveAds();
    const int32_t gems = economy::NumericHelper::GetGem();
    const double previousCount = host.Gift(1).totalCount;
    ASSERT_TRUE(Present(2));
    EXPECT_TRUE(Shows(kGet));
    EXPECT_FALSE(Shows(kAd));
    host.live.Tap(kWindow, kGet);
    EXPECT_EQ(Shown(), nullptr);
    // The shown gift gains a whole level, while the previous one gains only the few gifts checked
    // next.
    EXPECT_EQ(LevelOf(host.Gift(2)).level, 2);
    EXPECT_EQ(host.Gift(1).totalCount, previousCount + Numbers().ExtraGiftRewardLastLevelCount());
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems + Numbers().ExtraGiftRewardGemCount());
}

TEST_F(NewGift, AnAdTicketPaysForTheClaimWithItsCaption) {
    // The ticket is added before the presentation, so the window opens with the ad button
    // captioned for it; the claim then takes the count from 1 to 0.
    economy::PocketSystem::Add(host.Tickets(), 1);
    ASSERT_TRUE(Present(2));
    EXPECT_TRUE(Shows(kAd));
    EXPECT_FALSE(Shows(kGet));
    EXPECT_EQ(host.live.Text(kWindow, kAdText), L10N(kAdTicketCaptionKey));
    host.live.Tap(kWindow, kAd);
    EXPECT_EQ(host.Tickets().count, 0);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(LevelOf(host.Gift(2)).level, 2);
}

TEST_F(NewGift, DecliningCreditsNothingAndCountsADecline) {
    const int32_t gems = economy::NumericHelper::GetGem();
    const double previousCount = host.Gift(1).totalCount;
    // The interstitial's feature is switched on before the window opens, and the decline count is
    // taken after that as the baseline.
    offers::AdComponentSystem::GetAdInterstitial(host.live.Component<offers::AdComponent>())
        ->GetComponent<economy::WrapFeatureComponent>()
        ->active = true;
    const int32_t declined = Declined();
    ASSERT_TRUE(Present(2));
    EXPECT_EQ(host.live.Text(kWindow, kAdText), L10N("飞行物界面/免费广告"));
    // 26 frames of 100 ms pass before the decline button is tapped.
    host.live.host.Frames(static_cast<int>(kDeclineFadeInMs / 100), 100);
    host.live.Tap(kWindow, kDecline);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Declined(), declined + 1);
    EXPECT_EQ(LevelOf(host.Gift(2)).level, 1);
    EXPECT_EQ(host.Gift(1).totalCount, previousCount);
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems);
}

TEST_F(NewGift, AGiftPresentedWhileAnotherShowsIsOfferedNext) {
    host.RemoveAds();
    ASSERT_TRUE(Present(2));
    // This counts as a first presentation although gift 2 keeps the window; gift 3 waits its turn.
    ASSERT_TRUE(Present(3));
    EXPECT_EQ(Shown(), &host.Gift(2));
    // Claiming gift 2 closes its window, and gift 3 has taken it over by the end of the tap's
    // single frame.
    host.live.Tap(kWindow, kGet);
    EXPECT_EQ(Shown(), &host.Gift(3));
    EXPECT_EQ(host.Cells().size(), 2u);
    // The queued window is left up for its hold time before it is tapped.
    host.live.host.Frames(static_cast<int>(kQueuedHoldMs / 100), 100);
    host.live.Tap(kWindow, kGet);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(LevelOf(host.Gift(3)).level, 2);
}

TEST_F(NewGift, ReopeningKeepsOneCellPerCreditedGiftOnThePoolsObjects) {
    LiveGift& gift = host.Gift(3);
    host.live.Show(kWindow, &gift);
    host.live.Show(kWindow, &gift);
    UINewGift& window = *host.live.Window<UINewGift>();
    ASSERT_EQ(window.items.size(), 2u) << "a second show of the shown window credits each gift once";
    // The scene objects of the first two cells, kept to tell reused objects from newly made ones.
    std::vector<const scene::SceneObject*> first;
    for (const auto& cell : window.items)
        first.push_back(cell.Get()->View()->UITransform());
    const scene::SceneObject& content = host.live.Node(kWindow, "Panel/E_ExtraRewardBg/E_ItemContent");
    // Repeated three times so that a cell left behind by one closing would show in a later count.
    for (int reopen = 0; reopen < 3; ++reopen) {
        host.live.Hide(kWindow);
        // The window itself outlives the hide, so the reference stays usable; only its cells go.
        EXPECT_TRUE(window.items.empty());
        EXPECT_EQ(window.Children().Size(), 0u) << "every cell entity is disposed";
        host.live.Show(kWindow, &gift);
        ASSERT_EQ(window.items.size(), 2u);
        size_t shown = 0;
        // Only active children count: the gem item and two cells make three, and pooled objects
        // lying inactive are passed over.
        for (size_t i = 0; i < content.ChildCount(); ++i)
            shown += content.Child(i).ActiveSelf() ? 1u : 0u;
        EXPECT_EQ(shown, 3u) << "the gems and two cells";
        // Compared with the whole first set, as the pool may hand the objects back in another
        // order.
        for (const auto& cell : window.items)
            EXPECT_NE(std::find(first.begin(), first.end(), cell.Get()->View()->UITransform()), first.end());
    }
}

TEST_F(NewGift, ClosingAfterTheClaimRefreshesTheCollection) {
    host.RemoveAds();
    LiveGift& gift = host.Gift(3);
    Gift::Unlock(gift, host.Gifts());
    host.OpenBook();
    ESIllustratedItem& card = host.Card(3);
    ASSERT_TRUE(CollectionHost::Shows(card, "Panel/MiddleArea/EG_Unlock/ES_GetBtn/E_GetButton"));
    // The card's own handler is called instead of a tap; it presents the gift, and a frame later
    // the window is up.
    ESIllustratedItemSystem::OnGet(card);
    host.live.host.Frames(1);
    ASSERT_EQ(Shown(), &gift);
    // The button goes with the presentation, before anything is claimed.
    EXPECT_FALSE(CollectionHost::Shows(card, "Panel/MiddleArea/EG_Unlock/ES_GetBtn/E_GetButton"));
    host.live.Tap(kWindow, kGet);
    // The book stayed open throughout, so the new level on the card comes from the window's
    // closing, not from a reopening.
    EXPECT_EQ(CollectionHost::TextOf(card, "Panel/MiddleArea/EG_Unlock/E_LevelText"),
              framework::StringFormat::Format(L10N("图鉴界面/等级"), "2"));
}

// The first kind, unlocked by itself, has its tip from the acknowledgement of the gifts on; a kind unlocked
// later gets one beside it.
TEST_F(NewGift, TheTipOfANewGiftPresentsItAndGoes) {
    // The main window is shown before the unlocking, so the new tip joins a column already in
    // place.
    UIMain& main = host.live.ShowMain();
    LiveGift& gift = host.Gift(2);
    Gift::Unlock(gift, host.Gifts());
    host.live.host.Frames(1);
    ASSERT_EQ(main.esNewGiftTipBtnList.size(), 2u);
    EXPECT_EQ(main.esNewGiftTipBtnList.front().gift.Get(), &host.Gift(1));
    EXPECT_EQ(main.esNewGiftTipBtnList.back().gift.Get(), &gift);
    auto* tip = static_cast<ESNewGiftTipBtn*>(main.esNewGiftTipBtnList.back().tip.Get());
    ASSERT_NE(tip, nullptr);
    // A reference that turns null when its object is released; a plain pointer could not be
    // checked after the tap.
    const scene::ObjectRef node(tip->View()->UITransform());
    EXPECT_EQ(node.Get()->Parent(), &host.live.Node(UIWindowId::UIMain, "Panel/E_LeftGroup"));
    scene::SceneObject* button = node.Get()->Find("E_Button");
    ASSERT_NE(button, nullptr);
    testsupport::TapAt(host.live.host.engine, testsupport::ScreenPointIn(host.live.host.engine, *button, 0.5f, 0.5f));
    host.live.host.Frames(1);
    EXPECT_EQ(Shown(), &gift);
    EXPECT_EQ(main.esNewGiftTipBtnList.back().tip.Get(), nullptr);
    EXPECT_EQ(node.Get(), nullptr) << "the tip's object is released";
}

} // namespace
} // namespace ui
