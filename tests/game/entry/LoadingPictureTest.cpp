// What the player sees of the start-up in the window: the loading window is on screen while the game
// builds, and its bar fills with the time it is shown.

#include <gtest/gtest.h>

#include <string>

#include "game/framework/EntityScene.h"
#include "game/framework/Root.h"
#include "game/ui/framework/core/UIComponent.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowBoot.h"

namespace entry {
namespace {

using testsupport::Rgba;

constexpr const char* kLoading = "Global/UIRoot/NormalRoot/UI_Loading";
// The colours of the layout's pieces (tools/content-gen/style.py): the stage's red, the cat's orange, the
// empty bar's dark red and the filled bar's gold.
const Rgba kStageRed = Rgba::Of("#D8343F");
const Rgba kCatOrange = Rgba::Of("#F59A3C");
const Rgba kEmptyBar = Rgba::Of("#9E1F31");
const Rgba kFullBar = Rgba::Of("#FFC43D");

class LoadingPicture : public ::testing::Test {
protected:
    [[nodiscard]] input::ScreenPoint At(const std::string& node, float fx, float fy) {
        return testsupport::ScreenPointIn(boot.Engine(), testsupport::NodeAt(boot.Engine(), kLoading + ("/" + node)),
                                          fx, fy);
    }
    [[nodiscard]] static Rgba Pixel(const std::vector<uint8_t>& picture, input::ScreenPoint point) {
        return testsupport::PixelAt(picture, point);
    }

    testsupport::GameSandbox sandbox{"loading-picture"};
    testsupport::WindowBoot boot{sandbox};
};

TEST_F(LoadingPicture, ThePictureShownAtStartUpIsTheLoadingWindowWithItsBarEmpty) {
    ASSERT_TRUE(boot.Launcher().StartedUp());
    const std::vector<uint8_t>& picture = boot.Window().Backend().PresentedPicture();
    ASSERT_FALSE(picture.empty()) << "the loading window asked for its picture to be shown";
    struct Probe {
        const char* what;
        input::ScreenPoint point;
        Rgba colour;
    };
    const Probe probes[] = {
        {"the background, by the screen's left edge", At("E_RedBg", 0.02f, 0.3f), kStageRed},
        {"the icon's cat", At("E_Icon", 0.5f, 0.5f), kCatOrange},
        {"the bar, empty at its start", At("ProgressBar/E_Progress", 0.05f, 0.5f), kEmptyBar},
        {"the bar, empty in its middle", At("ProgressBar/E_Progress", 0.5f, 0.5f), kEmptyBar},
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(Pixel(picture, probe.point).Near(probe.colour, 12))
            << probe.what << ": " << Pixel(picture, probe.point);
}

TEST_F(LoadingPicture, ShownAloneForASecondItsBarIsFourTenthsFull) {
    auto& windows = *framework::Root::Instance()->Scene()->GetComponent<ui::UIComponent>();
    static_cast<void>(ui::UIComponentSystem::ShowWindow(windows, ui::UIWindowId::UILoading));
    boot.Frames(60);
    boot.Window().Capture();
    const Rgba filled = boot.Window().At(At("ProgressBar/E_Progress", 0.3f, 0.5f));
    const Rgba empty = boot.Window().At(At("ProgressBar/E_Progress", 0.5f, 0.5f));
    EXPECT_TRUE(filled.Near(kFullBar, 12)) << "at 30 % of the bar: " << filled;
    EXPECT_TRUE(empty.Near(kEmptyBar, 12)) << "at 50 % of the bar: " << empty;
}

} // namespace
} // namespace entry
