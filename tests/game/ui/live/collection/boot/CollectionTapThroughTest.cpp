// The collection in a booted game's second world, where no tip presents new gifts: a card's get button opens
// the new gift window, and its get button credits the bonus and refreshes the card.

#include <gtest/gtest.h>

#include "game/config/L10NHelper.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/StringFormat.h"
#include "game/offers/ads/AdComponent.h"
#include "game/production/illustrated/Illustrated.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/ui/live/collection/UIIllustrated.h"
#include "game/ui/live/collection/UINewGift.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/WorldSwitch.h"
#include "tests/game/ui/main/BootedScreen.h"

namespace ui {
namespace {

using testing::BootedScreen;
namespace Gift = production::LiveGiftSystem;

// Relative to a card's own transform, so the lookup stays within one card even though the other
// cards have the same nodes.
constexpr std::string_view kCardGet = "Panel/MiddleArea/EG_Unlock/ES_GetBtn/E_GetButton";

// Runs the whole path in a booted game: pay for and enter world 2, open its live stream and gifts,
// then go from the card to the window and claim.
TEST(CollectionInTheSecondWorld, ACardPresentsItsGiftAndTheClaimCreditsTheBonus) {
    BootedScreen screen("collection-world-2");
    // Exactly the unlock cost of world 2 is given, so UnlockChild can succeed whatever price is
    // configured.
    BootedScreen::GiveMoney(production::WorldSystem::GetUnlockCost(BootedScreen::World(2)).doubleValue);
    ASSERT_TRUE(production::WorldComponentSystem::UnlockChild(BootedScreen::Worlds(), 2));
    ASSERT_TRUE(WorldSwitch::Run(BootedScreen::Scene(), &production::WorldComponentSystem::SetNextAsCurrent));
    // The switch takes several frames. The limit of 100 turns a switch that does not end into a
    // failed check below instead of an endless loop.
    for (int frame = 0; frame < 100 && WorldSwitch::IsRunning(BootedScreen::Scene()); ++frame)
        screen.boot.Frames(1, BootedScreen::kFrameMs);
    production::World& world = *BootedScreen::Current();
    ASSERT_EQ(&world, &BootedScreen::World(2));

    production::LiveComponent& stream = *production::LiveComponentSystem::Of(world);
    // The stream is unlocked and made available before its gifts, which belong to it.
    production::LiveComponentSystem::Unlock(stream);
    production::LiveComponentSystem::ManualAvailable(stream);
    production::LiveGiftComponent& gifts = production::LiveComponentSystem::GetLiveGiftComponent(stream);
    // The gifts may already be unlocked after the steps on the stream, so they are unlocked only
    // if needed.
    if (!production::LiveGiftComponentSystem::IsUnlock(gifts)) production::LiveGiftComponentSystem::Unlock(gifts);
    production::LiveGiftComponentSystem::ManualAvailable(gifts);
    world.GetComponent<production::IllustratedComponent>()->GetComponent<economy::WrapFeatureComponent>()->active =
        true;
    // Without reward ads the window shows the plain get button, which is the one tapped later.
    offers::AdComponentSystem::RemoveRewardAd(*BootedScreen::Scene().GetComponent<offers::AdComponent>());
    production::LiveGift& gift = *production::LiveGiftComponentSystem::GetChild(gifts, 2);
    production::LiveGift& previous = *production::LiveGiftComponentSystem::GetChild(gifts, 1);
    // Unlocked but not made available, which leaves the presentation to the card.
    ASSERT_TRUE(Gift::Unlock(gift, gifts));
    // Frames in which a tip could appear, so the empty list below means something.
    screen.boot.Frames(2, BootedScreen::kFrameMs);
    EXPECT_TRUE(GetMainWindow(BootedScreen::Scene())->esNewGiftTipBtnList.empty()) << "no tip in the second world";

    // The show runs asynchronously and its result is dropped; the ten frames give it time to
    // finish before visibility is checked.
    UIComponentSystem::ShowWindow(BootedScreen::Windows(), UIWindowId::UIIllustrated, nullptr).Forget();
    screen.boot.Frames(10, BootedScreen::kFrameMs);
    ASSERT_TRUE(BootedScreen::Visible(UIWindowId::UIIllustrated));
    const UIIllustrated& book = *UIComponentSystem::GetWindow<UIIllustrated>(BootedScreen::Windows());
    // Index 1 is the second card; the check on its data confirms that it holds gift 2.
    ESIllustratedItem& card = *book.list.at(1).Get();
    ASSERT_EQ(card.data.Get(), &gift);
    screen.Tap(*UIFindHelper::FindDeepChild(*card.View()->UITransform(), kCardGet));
    ASSERT_TRUE(BootedScreen::Visible(UIWindowId::UINewGift));

    const auto& numbers = economy::NumericalCalculationComponent::Required();
    // Read right before the tap, so the differences below come from the claim alone.
    const int32_t gems = economy::NumericHelper::GetGem();
    const double previousCount = previous.totalCount;
    screen.TapWindow(UIWindowId::UINewGift, "Panel/ES_GetBtn/E_GetButton");
    EXPECT_FALSE(BootedScreen::Visible(UIWindowId::UINewGift));
    EXPECT_EQ(gift.GetComponent<economy::WrapLevelComponent>()->level, 2);
    EXPECT_EQ(previous.totalCount, previousCount + numbers.ExtraGiftRewardLastLevelCount());
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems + numbers.ExtraGiftRewardGemCount());
    // The button's node still exists while hidden, so the lookup succeeds and only its active
    // state has changed.
    EXPECT_FALSE(UIFindHelper::FindDeepChild(*card.View()->UITransform(), kCardGet)->ActiveInHierarchy());
    EXPECT_EQ(
        card.View()->E_LevelText()->GetText(),
        framework::StringFormat::Format(config::L10NHelper::GetTextByLanguage("图鉴界面/等级").value_or(""), "2"));
}

} // namespace
} // namespace ui
