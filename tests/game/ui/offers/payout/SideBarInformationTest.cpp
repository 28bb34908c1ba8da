/*
 * Drives the side bar information offer from the model's spawn to the payout, through the main
 * window's entry and the offer's own window. The fixture boots a game, and Spawn and Open take an
 * information as far as a visible entry or an open window. From there each test claims, declines
 * or clicks, then compares the balance, the flying icons, the sent events and the decline counter.
 * Amounts come from the current income and the information's config row, so income must be read at
 * the moment the test means to pin down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "game/config/AdConfig.h"
#include "game/config/L10NHelper.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapCounter.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/sidebar/SideBarInformation.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/offers/payout/SideBarInformation.h"
#include "tests/game/ui/offers/payout/PayoutBoot.h"

namespace ui {
namespace {

using offers::SideBarInformation;

constexpr UIWindowId kWindow = UIWindowId::UISideBarInformation;
constexpr std::string_view kMoney = "Panel/MiddleArea/ES_MoneyTextInformation";
constexpr std::string_view kMoneyValue = "Panel/MiddleArea/ES_MoneyTextInformation/E_MoneyValueText";
constexpr std::string_view kAd = "Panel/ES_AdCurrencyValueBtnInformation/E_AdCurrencyValueButton";
constexpr std::string_view kAdValue = "Panel/ES_AdCurrencyValueBtnInformation/E_AdCurrencyValueButton/E_AdRewardValue";
constexpr std::string_view kAdMul =
    "Panel/ES_AdCurrencyValueBtnInformation/E_AdCurrencyValueButton/E_MulBg/E_AdMulValue";
constexpr std::string_view kMoneyBtn = "Panel/ES_MoneyBtnInformation/E_MoneyButton";
constexpr std::string_view kMoneyBtnValue = "Panel/ES_MoneyBtnInformation/E_MoneyButton/E_MoneyValue";
constexpr std::string_view kDecline = "Panel/ES_NoThanksBtn/E_Button";
constexpr std::string_view kTitle = "Panel/Bg/E_TitleBg/E_Title";
constexpr int32_t kSpared = 10; // the first world's last producer, built while a window shows

class SideBarInformations : public ::testing::Test, public testing::PayoutBoot {
protected:
    // A false build leaves the world without income, which the derived fixture at the end relies
    // on.
    explicit SideBarInformations(bool build = true) : PayoutBoot("payout-side-bar", kSpared, build) {}

    [[nodiscard]] static offers::SideBarInformationComponent& Component() {
        return *Scene().GetComponent<offers::SideBarInformationComponent>();
    }
    [[nodiscard]] static UIMain& Main() { return *UIComponentSystem::GetWindow<UIMain>(Windows()); }
    /// The model shows the current world's next information; the main window makes its entry.
    ESSideBarInformation& Spawn() {
        // The size is taken before the spawn so that exactly one new entry can be proved, and that
        // entry is then the last in the list. The common information never enters this list, so it
        // cannot be spawned through here.
        const size_t listed = Main().esSideBarInformationList.size();
        offers::SideBarInformationComponentSystem::Spawn(Component());
        Advance(kFrameMs);
        EXPECT_EQ(Main().esSideBarInformationList.size(), listed + 1);
        return static_cast<ESSideBarInformation&>(*Main().esSideBarInformationList.back().Get());
    }
    /// Spawns an information and taps its entry: its window opens.
    SideBarInformation& Open() {
        ESSideBarInformation& entry = Spawn();
        // The information is fetched through the entry before the tap, because the tap destroys
        // the entry. The model keeps the information itself alive until it is claimed or declined,
        // so the returned reference holds only until then.
        SideBarInformation& information = *entry.data.Get();
        scene::SceneObject* instance = entry.obj.Get();
        EXPECT_NE(instance, nullptr) << "the entry loaded its template";
        Tap(*UIFindHelper::FindDeepChild(*instance, "E_Button"));
        EXPECT_TRUE(Visible(kWindow));
        return information;
    }
    [[nodiscard]] static int32_t Declines() {
        const offers::AdInterstitialComponent& interstitial =
            *offers::AdComponentSystem::GetAdInterstitial(*Scene().GetComponent<offers::AdComponent>());
        return interstitial.noThanksAdInterCounterComponent->GetComponent<economy::WrapCounter>()->currentCount;
    }
    // Switches the interstitials on so that a decline moves the counter behind Declines. Call it
    // before taking the count that a test compares against.
    static void CountDeclines() {
        offers::AdInterstitialComponentSystem::Activate(
            *offers::AdComponentSystem::GetAdInterstitial(*Scene().GetComponent<offers::AdComponent>()),
            std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max());
    }
    // The event name is read from the loaded config table, so the expectations follow the data
    // instead of a copied string.
    [[nodiscard]] static std::string AdEvent() {
        return std::string(economy::LoadedTables().Get<config::TbDesignEventConfig>()->SideBarInformationAd);
    }
};

TEST_F(SideBarInformations, ATappedEntryGoesAndItsWindowShowsTheAmountsAndTheRow) {
    ESSideBarInformation& entry = Spawn();
    // Weak handles are taken before the tap, since the entry and its scene object are both gone
    // afterwards. A plain reference would dangle, while these report null.
    const framework::EntityRef<ESSideBarInformation> handle(entry);
    const scene::ObjectRef instance = entry.obj;
    SideBarInformation& information = *entry.data.Get();
    const config::DocSideBarInformation& row = information.DocData();
    Tap(*UIFindHelper::FindDeepChild(*instance.Get(), "E_Button"));
    ASSERT_TRUE(Visible(kWindow));
    EXPECT_EQ(handle.Get(), nullptr) << "the entry went";
    EXPECT_EQ(instance.Get(), nullptr) << "and released its instance";
    EXPECT_TRUE(Main().esSideBarInformationList.empty());

    // The base is income times Value, and the ad multiplies it by RewardValue. With an income of
    // 100, a Value of 30 and a RewardValue of 3, the window offers 3000 plainly and 9000 for the
    // ad.
    const double base = Income() * row.Value;
    EXPECT_EQ(TextOf(kWindow, kAdValue), testing::ShortMoney(base * row.RewardValue));
    // Only the formatted number is searched for, so other text around it does not matter.
    EXPECT_NE(TextOf(kWindow, kMoneyValue).find(economy::NumberUnitConversion::ToUnit(base, 1000, 3)),
              std::string::npos);
    EXPECT_EQ(TextOf(kWindow, kAdMul), "x" + std::to_string(row.RewardValue));
    EXPECT_EQ(TextOf(kWindow, kTitle), *config::L10NHelper::GetTextByLanguage(row.Title.View()));
    EXPECT_TRUE(Shows(kWindow, kAd));
    EXPECT_FALSE(Shows(kWindow, kMoneyBtn));
}

TEST_F(SideBarInformations, ADeclineAfterItsDelayPaysTheBaseAtTheClaimAndCountsANoThanks) {
    CountDeclines();
    SideBarInformation& information = Open();
    // The decline ends the information's life, so its removal is checked through a handle and its
    // Value is copied out beforehand.
    const framework::EntityRef<SideBarInformation> handle(information);
    const int32_t value = information.DocData().Value;
    const int32_t counted = Declines();
    Build(); // the spared producer raises the income while the window shows
    // Income is read after the build and before the claim. If it were 2 when the window opened and
    // 5 now, a Value of 60 must pay 300 and not 120, which shows that the amount is worked out at
    // the claim.
    const double income = Income();
    // This tap comes before the delay has run out and must change nothing. The same tap after
    // kDeclineReadyMs is the one that pays.
    TapWindow(kWindow, kDecline);
    EXPECT_TRUE(Visible(kWindow)) << "the decline takes no tap during its delay";
    Advance(kDeclineReadyMs);
    TapWindow(kWindow, kDecline);
    EXPECT_FALSE(Visible(kWindow));
    // The balance is compared with the payout alone, so the check counts on nothing noticeable
    // being left in it before the claim. The payout is rounded to a whole amount.
    EXPECT_DOUBLE_EQ(Money(), std::nearbyint(income * value));
    EXPECT_EQ(Declines(), counted + 1);
    EXPECT_EQ(handle.Get(), nullptr) << "the model let the information go";
    EXPECT_EQ(MoneyIconsFlying(), 10u);
    EXPECT_EQ(Sent(AdEvent()), 0u);
}

TEST_F(SideBarInformations, TheAdPaysTheBaseTimesTheMultiplierAndSendsTheTypeOnceGranted) {
    SideBarInformation& information = Open();
    const config::DocSideBarInformation& row = information.DocData();
    // The product is rounded once, at the end. With income times Value at 1.4 and a multiplier of
    // 3, the payout is 4, while rounding the base first would give 3.
    const double expected = std::nearbyint(Income() * row.Value * row.RewardValue);
    const auto type = static_cast<int32_t>(row.Type);
    TapAd(kWindow, kAd);
    EXPECT_FALSE(Visible(kWindow));
    EXPECT_DOUBLE_EQ(Money(), expected);
    EXPECT_TRUE(SentWith(AdEvent(), type));
    EXPECT_EQ(Sent(AdEvent()), 1u);
}

TEST_F(SideBarInformations, WithRewardAdsRemovedTheMoneyButtonPaysTheAdAmountAtOnce) {
    // Ads are removed before the window opens, so the window is set up with the money button in
    // place of the ad button and the plain amount.
    RemoveRewardAds();
    SideBarInformation& information = Open();
    const config::DocSideBarInformation& row = information.DocData();
    const double amount = Income() * row.Value * row.RewardValue;
    EXPECT_FALSE(Shows(kWindow, kAd));
    EXPECT_FALSE(Shows(kWindow, kMoney));
    ASSERT_TRUE(Shows(kWindow, kMoneyBtn));
    EXPECT_EQ(TextOf(kWindow, kMoneyBtnValue), testing::ShortMoney(amount));
    // No delay is waited for here, unlike with the decline. The claim still pays the multiplied
    // amount and still sends the ad event with the row's type.
    TapWindow(kWindow, kMoneyBtn);
    EXPECT_FALSE(Visible(kWindow));
    EXPECT_DOUBLE_EQ(Money(), std::nearbyint(amount));
    EXPECT_TRUE(SentWith(AdEvent(), static_cast<int32_t>(row.Type)));
}

TEST_F(SideBarInformations, AClickWhileTheWindowShowsAnotherInformationLeavesItsEntry) {
    SideBarInformation& shown = Open();
    ESSideBarInformation& waiting = Spawn();
    // The click goes straight to the entry's handler while the first window is still up. The
    // window must keep the first information, and the second entry must keep both its place in the
    // list and its instance.
    ESSideBarInformationSystem::OnBtn(waiting);
    Advance(kFrameMs);
    EXPECT_EQ(UIComponentSystem::GetWindow<UISideBarInformation>(Windows())->data.Get(), &shown);
    ASSERT_EQ(Main().esSideBarInformationList.size(), 1u) << "the entry stays to be tapped again";
    EXPECT_NE(waiting.obj.Get(), nullptr);
}

TEST_F(SideBarInformations, TheCommonInformationsEntryStaysOutOfTheWorldsListAndOpensItsWindow) {
    // Spawned directly and not through Spawn, which expects the list to grow by one.
    offers::SideBarInformationComponentSystem::SpawnCommon(Component());
    Advance(kFrameMs);
    ASSERT_TRUE(Component().existCommonInformation);
    EXPECT_TRUE(Main().esSideBarInformationList.empty());
    ESSideBarInformation* common = nullptr;
    // The list does not hold the common entry, so it is looked for by type among the main window's
    // children. As the list was just found empty, no world entry can be mistaken for it.
    for (const auto& child : Main().Children())
        if (framework::IsA<ESSideBarInformation>(*child.value))
            common = static_cast<ESSideBarInformation*>(child.value.get());
    ASSERT_NE(common, nullptr);
    ASSERT_NE(common->obj.Get(), nullptr);
    Tap(*UIFindHelper::FindDeepChild(*common->obj.Get(), "E_Button"));
    ASSERT_TRUE(Visible(kWindow));
    Advance(kDeclineReadyMs);
    TapWindow(kWindow, kDecline);
    EXPECT_FALSE(Component().existCommonInformation) << "the common information went back";
}

// The same fixture with the build switched off, so every payout computes to zero.
class SideBarInformationsWithoutIncome : public SideBarInformations {
protected:
    SideBarInformationsWithoutIncome() : SideBarInformations(false) {}
};

TEST_F(SideBarInformationsWithoutIncome, AClaimPaysNothingButStillRemovesAndFlies) {
    // Guards the premise: with any income at all, the unchanged balance below would mean something
    // else.
    ASSERT_EQ(Income(), 0);
    SideBarInformation& information = Open();
    const framework::EntityRef<SideBarInformation> handle(information);
    // The balance is compared before and after, because an amount of zero must not cut the claim
    // short: the information is still removed and ten icons still fly.
    const double before = Money();
    Advance(kDeclineReadyMs);
    TapWindow(kWindow, kDecline);
    EXPECT_FALSE(Visible(kWindow));
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(MoneyIconsFlying(), 10u);
}

} // namespace
} // namespace ui
