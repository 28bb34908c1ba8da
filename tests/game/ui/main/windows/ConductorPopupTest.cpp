// The conductor's pop-up in a booted game: research unlocking the conductor presents it in its row's first
// skin whatever its level, the get button only hides it, and a portrait that cannot load leaves the pop-up
// usable.

#include <gtest/gtest.h>

#include "game/config/ResearchConfig.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/ui/main/windows/Portrait.h"
#include "game/ui/main/windows/UIUnlockConductor.h"
#include "tests/game/ui/main/BootedScreen.h"
#include "tests/support/LogCapture.h"

namespace ui {
namespace {

using testing::BootedScreen;

constexpr UIWindowId kPopup = UIWindowId::UIUnlockConductor;

class ConductorPopup : public ::testing::Test {
protected:
    // The conductor is looked up again on each call and dereferenced without a check, so it can be
    // used only while a booted world holding that component is current.
    [[nodiscard]] static production::ProductionLineConductor& Conductor() {
        return *BootedScreen::Current()->GetComponent<production::ProductionLineConductor>();
    }
    // Reads the graphic from the live window, so the pop-up must have been opened before this is
    // called.
    [[nodiscard]] static anim::SkeletonGraphic& Portrait() {
        return *UIComponentSystem::GetWindow<UIUnlockConductor>(BootedScreen::Windows())->skeletonGraphic.Get();
    }

    BootedScreen screen{"conductor-popup"};
};

TEST_F(ConductorPopup, ResearchPresentsTheConductorInItsFirstSkinAndTheGetButtonHidesIt) {
    // Goes through the research check and never opens the window itself, so the unlock and the
    // presentation are tested as one step.
    production::ProductionLineConductorSystem::CheckResearchUnlock(
        BootedScreen::Scene(), static_cast<int32_t>(config::ResearchItemType::SpecialConductor));
    screen.boot.Frames(1, BootedScreen::kFrameMs);
    ASSERT_TRUE(BootedScreen::Visible(kPopup));
    EXPECT_TRUE(Conductor().isUnlock);
    // Skeleton and skin are compared with the conductor's own row, so a change of content does not
    // break the test.
    EXPECT_EQ(Portrait().Track().Data().name, Conductor().DocData().SkeletonDataPath.View());
    EXPECT_EQ(Portrait().Track().Skin(), Conductor().DocData().SkinList[0].View());

    screen.TapWindow(kPopup, "Panel/ES_GetBtn/E_GetButton");
    EXPECT_FALSE(BootedScreen::Visible(kPopup));
    EXPECT_TRUE(Conductor().isUnlock);

    // A higher level shows the same first skin at the next opening.
    economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, 1'000'000});
    // The gems are added just before this so that the level-up can be paid for; without a real
    // level-up the skin check below would prove nothing.
    ASSERT_TRUE(production::ProductionLineConductorSystem::LevelUp(Conductor()));
    economy::Windows::Get().ShowWindow(economy::WindowType::UIUnlockConductor, &Conductor()).Forget();
    screen.boot.Frames(1, BootedScreen::kFrameMs);
    ASSERT_TRUE(BootedScreen::Visible(kPopup));
    EXPECT_EQ(Portrait().Track().Skin(), Conductor().DocData().SkinList[0].View());
}

TEST_F(ConductorPopup, APortraitThatCannotLoadIsLoggedAndLeavesTheGraphicAsItWas) {
    economy::Windows::Get().ShowWindow(economy::WindowType::UIUnlockConductor, &Conductor()).Forget();
    screen.boot.Frames(1, BootedScreen::kFrameMs);
    // This reference is kept through both cases, which works because the pop-up stays open until
    // the tap after the loop.
    anim::SkeletonGraphic& graphic = Portrait();
    auto& window = *UIComponentSystem::GetWindow<UIUnlockConductor>(BootedScreen::Windows());
    struct Case {
        const char* what;
        const char* skeleton;
        const char* skin;
    };
    // Each case breaks one half of the pair: the first names a missing skeleton with skin 01, the
    // second a skeleton with the missing skin 99.
    for (const Case c : {Case{"a skeleton the content lacks", "Skel_Nobody", "01"},
                         Case{"a skin the skeleton lacks", "Skel_Conductor_1", "99"}}) {
        // A fresh capture for each case keeps the expected count at one instead of adding up to
        // two.
        testsupport::LogCapture log;
        LoadPortrait(window, &graphic, c.skeleton, c.skin).Forget();
        EXPECT_EQ(log.Messages(platform::LogLevel::Error).size(), 1u) << c.what;
        EXPECT_EQ(graphic.Track().Skin(), Conductor().DocData().SkinList[0].View()) << c.what;
    }
    screen.TapWindow(kPopup, "Panel/ES_GetBtn/E_GetButton");
    EXPECT_FALSE(BootedScreen::Visible(kPopup)) << "the pop-up stays usable";
}

} // namespace
} // namespace ui
