/*
 * Covers the rewards placed in the world, from the pickup in the scene to the window that pays
 * them. A test puts a row's id in the component's list and spawns it, presses the pickup's button,
 * then claims by the free button, the ad button or the decline. The first-time-free flags, removed
 * reward ads and an ad ticket decide what is offered and how it pays, so tests set them before
 * opening the window. Results are the wallet difference, the sent events and whether the reward is
 * still a child of the component.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <limits>

#include "game/config/AdConfig.h"
#include "game/config/L10NHelper.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapCounter.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/timed/RewardInEnvironment.h"
#include "game/scene/views/RewardInEnvironmentView.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/offers/payout/SceneRewards.h"
#include "tests/game/ui/offers/payout/PayoutBoot.h"

namespace ui {
namespace {

using offers::RewardInEnvironment;

constexpr UIWindowId kWindow = UIWindowId::UIRewardInEnvironment;
constexpr std::string_view kGet = "Panel/ES_GetBtn/E_GetButton";
constexpr std::string_view kAd = "Panel/ES_AdCurrencyValueBtn/E_AdCurrencyValueButton";
constexpr std::string_view kAdText = "Panel/ES_AdCurrencyValueBtn/E_AdCurrencyValueButton/E_AdText";
constexpr std::string_view kAdValue = "Panel/ES_AdCurrencyValueBtn/E_AdCurrencyValueButton/E_AdRewardValue";
constexpr std::string_view kAdMul = "Panel/ES_AdCurrencyValueBtn/E_AdCurrencyValueButton/E_MulBg/E_AdMulValue";
constexpr std::string_view kDecline = "Panel/ES_NoThanksBtn";
constexpr std::string_view kDeclineButton = "Panel/ES_NoThanksBtn/E_Button";
constexpr std::string_view kPlain = "Panel/ES_MoneyText/E_MoneyValueText";
// These two paths start at the pickup's own object in the scene, while the ones above start at the
// window.
constexpr std::string_view kButton = "3DCanvas/ES_RewardInEnvironmentBtn/E_Button";
constexpr std::string_view kGuide = "3DCanvas/ES_RewardInEnvironmentBtn/EG_Guide";
constexpr int32_t kAdTicket = 201; // the backpack's ad-ticket pocket
// The first world's chain: money for 60 s of income (x3 by ad), 5 gems (x2), money for 120 s (x3).
constexpr int32_t kMoney60 = 101;
constexpr int32_t kGems5 = 102;
constexpr int32_t kMoney120 = 103;

class SceneRewards : public ::testing::Test, public testing::PayoutBoot {
protected:
    SceneRewards() : PayoutBoot("payout-scene-rewards") {}

    // The component belongs to the current world, so after a reload this gives the one of the
    // newly booted game.
    [[nodiscard]] static offers::RewardInEnvironmentComponent& Component() {
        return *Current()->GetComponent<offers::RewardInEnvironmentComponent>();
    }
    // Searches the live children by row and gives null when there is none. Tests use that null as
    // proof that a claimed reward is gone.
    [[nodiscard]] static RewardInEnvironment* Placed(int32_t row) {
        for (const auto& child : Component().Children())
            if (framework::IsA<RewardInEnvironment>(*child.value) &&
                static_cast<RewardInEnvironment&>(*child.value).configId == row)
                return static_cast<RewardInEnvironment*>(child.value.get());
        return nullptr;
    }
    /// The model places the reward of `row` in the scene.
    RewardInEnvironment& Place(int32_t row) {
        // The list is replaced by this one row, so a single reward is spawned. Rewards placed
        // earlier stay, which lets a test hold two at once.
        Component().tempRewordInEnvironmentList = {row};
        offers::RewardInEnvironmentComponentSystem::Spawn(Component());
        Advance(kFrameMs);
        RewardInEnvironment* reward = Placed(row);
        EXPECT_NE(reward, nullptr);
        return *reward;
    }
    // Null when the reward has no view or its view no longer has an object, which is the state
    // after a press that opened the window.
    [[nodiscard]] static scene::SceneObject* Pickup(const RewardInEnvironment& reward) {
        const auto* view = reward.GetComponent<presentation::RewardInEnvironmentView>();
        return view ? view->templateObjTransform.Get() : nullptr;
    }
    /// The player presses the pickup's button in the scene.
    void Press(const RewardInEnvironment& reward) {
        scene::SceneObject* pickup = Pickup(reward);
        // A failed ASSERT leaves only this function, and works here because the function returns
        // void. The calling test carries on.
        ASSERT_NE(pickup, nullptr) << "the pickup stands in the scene";
        Tap(*UIFindHelper::FindDeepChild(*pickup, kButton));
    }
    /// Places the reward of `row` and presses it: its window opens.
    RewardInEnvironment& Open(int32_t row) {
        RewardInEnvironment& reward = Place(row);
        Press(reward);
        EXPECT_TRUE(Visible(kWindow));
        return reward;
    }
    // Looks inside the pickup without checking it, so the reward must still have its pickup in the
    // scene.
    [[nodiscard]] static bool FingerOn(const RewardInEnvironment& reward) {
        const scene::SceneObject* guide = UIFindHelper::FindDeepChild(*Pickup(reward), kGuide);
        return guide && guide->ChildCount() > 0 && guide->Child(0).ActiveInHierarchy();
    }
    [[nodiscard]] static bool FlagSet() {
        return economy::GameStatsComponentSystem::GetBool(*Scene().GetComponent<economy::GameStatsComponent>(),
                                                          economy::GameStatsType::HasClickRewardInEnvironmentBtn);
    }
    [[nodiscard]] static std::string AdEvent() {
        return std::string(economy::LoadedTables().Get<config::TbDesignEventConfig>()->RewardInEnvironmentAd);
    }
    // Bundles the three buttons so that one expectation compares them together and a wrong mix
    // cannot pass.
    struct Offers {
        bool get, ad, decline;
        bool operator==(const Offers&) const = default;
    };
    [[nodiscard]] static Offers Shown() {
        return {Shows(kWindow, kGet), Shows(kWindow, kAd), Shows(kWindow, kDecline)};
    }
};

TEST_F(SceneRewards, TheFirstRewardOfEachCurrencyIsFreeThenTheAdAndTheDeclineAreOffered) {
    const double income = Income();
    // With no income every money reward would be worth 0 and the sums below would prove nothing.
    ASSERT_GT(income, 0);
    Open(kMoney60);
    EXPECT_EQ(Shown(), (Offers{true, false, false}));
    const double before = Money();
    TapWindow(kWindow, kGet);
    EXPECT_FALSE(Visible(kWindow));
    // The free reward pays the plain value: at an income of 10 per second, 60 s give 600, with no
    // multiplier.
    EXPECT_DOUBLE_EQ(Money() - before, income * 60);
    EXPECT_EQ(MoneyIconsFlying(), 5u);
    // The flag turns true once the free reward has been used, so true means that later money
    // rewards are no longer free.
    EXPECT_TRUE(Component().hasMoneyFirstTimeFree);
    EXPECT_EQ(Placed(kMoney60), nullptr) << "the reward went back to the model";
    EXPECT_EQ(Sent(AdEvent()), 0u);

    Open(kMoney120);
    EXPECT_EQ(Shown(), (Offers{false, true, true})) << "the next money reward";
    // Hides the window without a claim so that the gem reward can take it next.
    UIComponentSystem::HideWindow(Windows(), kWindow);
    // Gems have their own flag, so the money reward claimed above does not use up the free gem
    // reward.
    Open(kGems5);
    EXPECT_EQ(Shown(), (Offers{true, false, false})) << "the first gem reward is still free";
}

TEST_F(SceneRewards, TheValuesShowTheIncomeTimesTheRowAndTheAdPaysTheMultiple) {
    // Both free rewards are marked as used, otherwise the ad button would not be offered.
    Component().hasMoneyFirstTimeFree = true;
    Component().hasGemFirstTimeFree = true;
    const double income = Income();
    Open(kMoney60);
    EXPECT_EQ(TextOf(kWindow, kAdMul), "x3");
    // 60 s times the multiplier 3 is 180 s of income: at 10 per second the ad button reads 1800
    // and the plain text 600.
    EXPECT_EQ(TextOf(kWindow, kAdValue), testing::ShortMoney(income * 180));
    // The plain text wraps the amount in other text, so the test looks for the number inside it
    // rather than for equality.
    EXPECT_NE(TextOf(kWindow, kPlain).find(economy::NumberUnitConversion::ToUnit(income * 60, 1000, 3)),
              std::string::npos);
    double before = Money();
    TapAd(kWindow, kAd);
    EXPECT_FALSE(Visible(kWindow));
    EXPECT_DOUBLE_EQ(Money() - before, income * 180);
    EXPECT_TRUE(SentWith(AdEvent(), static_cast<int32_t>(config::CurrencyType::Money)));

    Open(kGems5);
    EXPECT_EQ(TextOf(kWindow, kAdMul), "x2");
    EXPECT_EQ(TextOf(kWindow, kPlain), RichTextHelper::GetGemFormat("5"));
    const int32_t gems = Gems();
    TapAd(kWindow, kAd);
    // 5 gems times 2 by ad.
    EXPECT_EQ(Gems() - gems, 10);
    EXPECT_TRUE(SentWith(AdEvent(), static_cast<int32_t>(config::CurrencyType::Gem)));
    EXPECT_EQ(Placed(kGems5), nullptr);
}

TEST_F(SceneRewards, ADeclineAfterItsDelayPaysThePlainValueAndCountsANoThanks) {
    offers::AdInterstitialComponent& interstitial =
        *offers::AdComponentSystem::GetAdInterstitial(*Scene().GetComponent<offers::AdComponent>());
    offers::AdInterstitialComponentSystem::Activate(interstitial, std::numeric_limits<int32_t>::max(),
                                                    std::numeric_limits<int32_t>::max());
    // Reads the counter anew at each call. The test compares it before and after, so the starting
    // count does not matter.
    const auto declines = [&interstitial] {
        return interstitial.noThanksAdInterCounterComponent->GetComponent<economy::WrapCounter>()->currentCount;
    };
    Component().hasMoneyFirstTimeFree = true;
    Open(kMoney120);
    const int32_t counted = declines();
    const double before = Money();
    // Tapped straight after opening, the decline must do nothing. The same tap after
    // kDeclineReadyMs closes the window and pays.
    TapWindow(kWindow, kDeclineButton);
    EXPECT_TRUE(Visible(kWindow)) << "the decline takes no tap during its delay";
    Advance(kDeclineReadyMs);
    TapWindow(kWindow, kDeclineButton);
    EXPECT_FALSE(Visible(kWindow));
    // A decline pays 120 s of income without the ad's multiplier of 3.
    EXPECT_DOUBLE_EQ(Money() - before, Income() * 120);
    EXPECT_EQ(declines(), counted + 1);
    EXPECT_EQ(Placed(kMoney120), nullptr);
    EXPECT_EQ(Sent(AdEvent()), 0u);
}

TEST_F(SceneRewards, WithRewardAdsRemovedTheGetAndTheDeclineArePlain) {
    Component().hasMoneyFirstTimeFree = true;
    RemoveRewardAds();
    Open(kMoney60);
    // With the free reward used and no ads to watch, the free button takes the ad button's place
    // and the decline stays.
    EXPECT_EQ(Shown(), (Offers{true, false, true}));
    const double before = Money();
    TapWindow(kWindow, kGet);
    EXPECT_DOUBLE_EQ(Money() - before, Income() * 60);
}

TEST_F(SceneRewards, AnAdTicketCaptionsTheAdButtonAndPaysAtOnce) {
    Component().hasGemFirstTimeFree = true;
    economy::Pocket& tickets =
        *economy::BackpackComponentSystem::GetChild(*Scene().GetComponent<economy::BackpackComponent>(), kAdTicket);
    economy::PocketSystem::Add(tickets, 1);
    Open(kGems5);
    EXPECT_EQ(TextOf(kWindow, kAdText), *config::L10NHelper::GetTextByLanguage(kAdTicketCaptionKey));
    const int32_t gems = Gems();
    // A plain tap instead of TapAd: with a ticket no ad has to be ready or play. The reward still
    // pays the ad's multiple, 5 * 2 = 10 gems, and uses up the one ticket.
    TapWindow(kWindow, kAd);
    EXPECT_FALSE(Visible(kWindow));
    EXPECT_EQ(Gems() - gems, 10);
    EXPECT_EQ(tickets.count, 0);
}

TEST_F(SceneRewards, AFingerPointsAtEveryPickupUntilTheFirstPressOfAny) {
    RewardInEnvironment& first = Place(kMoney60);
    RewardInEnvironment& second = Place(kGems5);
    EXPECT_TRUE(FingerOn(first));
    EXPECT_TRUE(FingerOn(second));
    // Pressing one pickup sets a flag shared by all of them, so the finger also leaves the second
    // one, which was never pressed.
    Press(first);
    EXPECT_TRUE(FlagSet());
    EXPECT_EQ(Pickup(first), nullptr) << "the pressed pickup left the scene";
    EXPECT_FALSE(FingerOn(second));
    TapWindow(kWindow, kGet);

    // The first game quits before another boots on the same sandbox, so the flag can only come
    // from what was saved.
    boot.Quit();
    testsupport::GameBoot reloaded{sandbox};
    reloaded.Frames(40, kFrameMs);
    // Place is not used here because it runs frames on the fixture's own boot, which has quit. The
    // reloaded game has to be advanced instead.
    Component().tempRewordInEnvironmentList = {kMoney120};
    offers::RewardInEnvironmentComponentSystem::Spawn(Component());
    reloaded.Frames(2, kFrameMs);
    ASSERT_NE(Placed(kMoney120), nullptr);
    EXPECT_FALSE(FingerOn(*Placed(kMoney120))) << "the flag is saved";
}

TEST_F(SceneRewards, APressWhileTheWindowShowsAnotherRewardLeavesThePickupInTheScene) {
    RewardInEnvironment& shown = Open(kMoney60);
    RewardInEnvironment& waiting = Place(kGems5);
    // The window is still open with the money reward, so this press must neither replace its data
    // nor use up the gem pickup.
    Press(waiting);
    UIRewardInEnvironment& window = *UIComponentSystem::GetWindow<UIRewardInEnvironment>(Windows());
    EXPECT_EQ(window.data.Get(), &shown);
    EXPECT_NE(Pickup(waiting), nullptr) << "the pickup stays to be pressed again";

    // The claim closes the window and frees it for the waiting reward. The second press then takes
    // that reward over and removes its pickup.
    TapWindow(kWindow, kGet);
    Press(waiting);
    EXPECT_EQ(window.data.Get(), &waiting);
    EXPECT_EQ(Pickup(waiting), nullptr);
}

} // namespace
} // namespace ui
