// The special ads' and selective features' windows, their extensions and the main screen's buttons as the
// window draws them, probed at their nodes. With MS_SCREENSHOT_DIR set, each picture is also written there as a PNG for
// a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "tests/game/ui/offers/timed/ProducersAtWork.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowBoot.h"

namespace ui {
namespace {

using config::ESpecialAdType;

// Colours expected at the probed points. Each check allows a tolerance, so a pixel need not match
// exactly.
const testsupport::Rgba kGreen = testsupport::Rgba::Of("#4CC77A");
const testsupport::Rgba kTeal = testsupport::Rgba::Of("#22B5A8");
const testsupport::Rgba kMegaphoneRed = testsupport::Rgba::Of("#D8343F");
const testsupport::Rgba kHeartPink = testsupport::Rgba::Of("#F27BA0");

// Boots the game with a window that really draws, then switches the current world's special ads
// on. Tests bring a window or button into the wanted state, call Draw, and then read colours or
// nodes.
class SpecialAdsOnScreen : public ::testing::Test {
protected:
    SpecialAdsOnScreen() {
        // The frames run before the activation, which reaches the component through the current
        // world.
        boot.Frames(90);
        offers::SpecialAdComponentSystem::Activate(Component());
    }

    // Runs two frames so that the latest state is on the picture, then captures it under the given
    // name. Call it before At, so that the colours read belong to the state just set up.
    void Draw(const char* name) {
        boot.Frames(2);
        boot.Window().Capture(name);
    }
    [[nodiscard]] static framework::EntityScene& Scene() { return testsupport::GameBoot::Scene(); }
    [[nodiscard]] static UIComponent& Windows() { return *Scene().GetComponent<UIComponent>(); }
    [[nodiscard]] static offers::SpecialAdComponent& Component() {
        return *production::WorldSystem::GetCurrentWorld(Scene())->GetComponent<offers::SpecialAdComponent>();
    }
    [[nodiscard]] static offers::SpecialAd& Ad(ESpecialAdType type) {
        return *offers::SpecialAdComponentSystem::GetChildByType(Component(), type);
    }
    // Adds the ad and announces it, but runs no frame. The caller has to run some before the
    // button can be expected on screen.
    static void Spawn(offers::SpecialAd& ad) {
        offers::SpecialAdComponentSystem::Add(Component(), ad);
        framework::EntityEventSystem::Instance()->Publish(Scene(),
                                                          offers::SpecialAdSpawnEvent{framework::EntityRef(ad)});
    }
    // Neither the window nor the path is checked, so the window must have been shown already and
    // the path must exist in it.
    [[nodiscard]] static scene::SceneObject& Node(UIWindowId id, std::string_view path) {
        return *UIFindHelper::FindDeepChild(*UIComponentSystem::GetWindow(Windows(), id)->UITransform(), path);
    }
    // The position is given as fractions of the node's own area, so 0.5 and 0.5 is its middle.
    // Probes therefore move with the layout and need no screen coordinates.
    [[nodiscard]] testsupport::Rgba At(UIWindowId id, std::string_view path, float fx, float fy) {
        return boot.Window().At(testsupport::ScreenPointIn(boot.Engine(), Node(id, path), fx, fy));
    }
    [[nodiscard]] static offers::SideBarSelectiveFeature& Feature(config::ESideBarSelectiveFeatureType type) {
        auto& features = *production::WorldSystem::GetCurrentWorld(Scene())
                              ->GetComponent<offers::SideBarSelectiveFeatureComponent>();
        return *offers::SidebarSelectiveFeatureComponentSystem::GetChild(features, type);
    }
    /// World 1's first three producers at work and both selective features offered.
    void OfferSelectiveFeatures() {
        production::World& world = *production::WorldSystem::GetCurrentWorld(Scene());
        // An amount large enough that no cost in the set-up can stand in the way of the unlock and
        // the producers.
        economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 1e60, 0});
        production::WorldSystem::UnlockFirstChild(world);
        testing::PutToWork(world, 1, {1, 2});
        testing::PutToWork(world, 2, {3});
        // These two windows may come up during the set-up and would lie over the picture, so they
        // are closed before anything is drawn.
        for (const UIWindowId id : {UIWindowId::UINewProducerUnlock, UIWindowId::UIRate})
            UIComponentSystem::HideWindow(Windows(), id);
        for (const auto type :
             {config::ESideBarSelectiveFeatureType::DoubleIncome, config::ESideBarSelectiveFeatureType::ReduceTimes}) {
            offers::SideBarSelectiveFeature& feature = Feature(type);
            // The feature is made active and its reappear timer stopped, and then the event that
            // ends a cool-down is published. The main screen thus gets the offer by its usual
            // route, without the wait.
            feature.featureComponent->active = true;
            economy::WrapRepeatedTimerSystem::Stop(*feature.reappearTimer.Get());
            framework::EntityEventSystem::Instance()->Publish(
                Scene(), offers::SideBarSelectiveFeatureReappearFinishEvent{framework::EntityRef(feature)});
        }
    }
    void Show(UIWindowId id, framework::Entity& offer) {
        // The offer becomes the window's data. The returned task is dropped with Forget, and the
        // frames below give the window time to load and settle.
        UIComponentSystem::ShowWindow(Windows(), id, &offer).Forget();
        boot.Frames(160); // the decline button fades in
    }

    // The sandbox is declared before the boot that uses it. Members are built in this order and
    // destroyed in reverse, so the sandbox outlives the boot.
    testsupport::GameSandbox sandbox{"special-ads-on-screen"};
    testsupport::WindowBoot boot{sandbox};
};

TEST_F(SpecialAdsOnScreen, TheWindowAndItsExtensionShowTheAdAndTheButtonThatClaimsIt) {
    // This ad has not been used, so its window must draw the green get button. The extension
    // window below is claimed by an ad and draws the teal one.
    offers::SpecialAd& ad = Ad(ESpecialAdType::SuperAdvertise);
    Show(UIWindowId::UISpecialAd, ad);
    Draw("special_ad_first.png");
    EXPECT_TRUE(At(UIWindowId::UISpecialAd, "Panel/ES_GetBtn/E_GetButton", 0.1f, 0.5f).Near(kGreen, 16));
    EXPECT_TRUE(At(UIWindowId::UISpecialAd, "Panel/MiddleArea/E_BigImage", 0.5f, 0.09f).Near(kMegaphoneRed, 24));
    // Closed before the next window opens, so the second picture shows the extension alone.
    UIComponentSystem::HideWindow(Windows(), UIWindowId::UISpecialAd);

    // The extension window is shown directly with an ad that never ran, since only its drawing is
    // of interest here.
    Show(UIWindowId::UISpecialAdExtend, Ad(ESpecialAdType::HotLive));
    Draw("special_ad_extend.png");
    EXPECT_TRUE(At(UIWindowId::UISpecialAdExtend, "Panel/ES_AdBtn/E_AdButton", 0.9f, 0.5f).Near(kTeal, 16));
}

TEST_F(SpecialAdsOnScreen, TheMainScreenShowsAWaitingAdAndARunningOneInItsGlow) {
    offers::SpecialAd& waiting = Ad(ESpecialAdType::SuperAdvertise);
    offers::SpecialAd& running = Ad(ESpecialAdType::EasyLike);
    Spawn(waiting);
    Spawn(running);
    // Claiming starts the second ad's boost, so the picture holds both states at once: a waiting
    // ad with its icon button, and a running one with its effect.
    offers::SpecialAdSystem::ClaimGetReward(running);
    boot.Frames(4);
    Draw("special_ad_buttons.png");
    EXPECT_TRUE(
        At(UIWindowId::UIMain, "Panel/E_LeftGroup/ES_SpecialAdSuperAdvertise/E_SpecialAdsBtn/E_Icon", 0.5f, 0.09f)
            .Near(kMegaphoneRed, 24));
    // The probe is taken in the middle of the effect node, where the running ad's heart must show.
    // Its tolerance is wider than the one for plain buttons, and a failure prints the colour
    // found.
    const testsupport::Rgba heart =
        At(UIWindowId::UIMain, "Panel/E_LeftGroup/ES_SpecialAdEasyLike/E_SpecialAdsEffect", 0.5f, 0.5f);
    EXPECT_TRUE(heart.Near(kHeartPink, 32)) << heart;
}

TEST_F(SpecialAdsOnScreen, TheSelectiveFeatureWindowShowsItsThreeProducersAndTheButtonsItsBoosts) {
    // Must come first: the window lists producers at work, and the set-up provides exactly the
    // three that are counted below.
    OfferSelectiveFeatures();
    offers::SideBarSelectiveFeature& income = Feature(config::ESideBarSelectiveFeatureType::DoubleIncome);
    offers::SideBarSelectiveFeature& faster = Feature(config::ESideBarSelectiveFeatureType::ReduceTimes);
    Show(UIWindowId::UISideBarSelectiveFeature, income);
    Draw("selective_feature_first.png");
    EXPECT_TRUE(At(UIWindowId::UISideBarSelectiveFeature, "Panel/ES_GetBtn/E_GetButton", 0.1f, 0.5f).Near(kGreen, 16));
    // One child for each of the three producers put to work.
    EXPECT_EQ(Node(UIWindowId::UISideBarSelectiveFeature, "Panel/MiddleArea/E_ItemContent").ChildCount(), 3u);
    UIComponentSystem::HideWindow(Windows(), UIWindowId::UISideBarSelectiveFeature);

    // The other feature is used for the extension, which again is shown directly without a boost
    // having run out.
    Show(UIWindowId::UISideBarSelectFeaturerExtend, faster);
    Draw("selective_feature_extend.png");
    EXPECT_TRUE(At(UIWindowId::UISideBarSelectFeaturerExtend, "Panel/ES_AdBtn/E_AdButton", 0.9f, 0.5f).Near(kTeal, 16));
    UIComponentSystem::HideWindow(Windows(), UIWindowId::UISideBarSelectFeaturerExtend);

    // No window makes the choice here, so the items are chosen by a direct call before the claim
    // that boosts them.
    offers::SideBarSelectiveFeatureSystem::ChooseItems(faster);
    offers::SideBarSelectiveFeatureSystem::ClaimGetReward(faster);
    boot.Frames(4);
    Draw("selective_feature_buttons.png");
    // One feature has been claimed and the other only offered, so the two widgets are in different
    // states: one shows its count button, the other its time. Both nodes are checked in the
    // hierarchy, so a hidden parent would fail the test too.
    EXPECT_TRUE(
        Node(UIWindowId::UIMain, "Panel/E_LeftGroup/ES_SideBarSelectFeatureCrazy/ES_AdCountBtn1").ActiveInHierarchy());
    EXPECT_TRUE(
        Node(UIWindowId::UIMain, "Panel/E_LeftGroup/ES_SideBarSelectFeatureReduce/EG_TimeInfo").ActiveInHierarchy());
}

} // namespace
} // namespace ui
