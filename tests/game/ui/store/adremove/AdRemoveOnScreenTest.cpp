#include <gtest/gtest.h>

#include "game/ui/store/adremove/UIAdRemove.h"
#include "tests/game/ui/store/StoreCapture.h"

namespace ui {
namespace {

using testing::StoreBoot;

// The ad-removal window as it pops up on a new game: both offers with their green buttons uncovered by the
// dimmed screen, and the close button's red face.
TEST(AdRemoveOnScreen, BothOffersShowTheirButtonsOverTheDimmedScreen) {
    testing::StoreCapture screen;
    UIComponentSystem::ShowWindow(StoreBoot::Windows(), UIWindowId::UIAdRemove).Forget();
    screen.host.boot.Frames(8, StoreBoot::kFrameMs);
    screen.Draw("UI_AdRemove.png");
    for (const char* offer : {"Panel/ES_PermanentlyAdRemove", "Panel/ES_RemoveInterstitialAd"}) {
        const scene::SceneObject& button =
            StoreBoot::Node(UIWindowId::UIAdRemove, std::string(offer) + "/Bg/ES_RealCurrencyBtn/E_RealCurrencyButton");
        EXPECT_TRUE(screen.At(button, 0.1f, 0.5f).Near(testsupport::Rgba::Of("#4CC77A"), 30))
            << offer << ": " << screen.At(button, 0.1f, 0.5f);
    }
    const scene::SceneObject& close = StoreBoot::Node(UIWindowId::UIAdRemove, "Panel/ES_CloseBtn/E_CloseButton");
    const testsupport::Rgba face = screen.At(close, 0.2f, 0.5f);
    EXPECT_TRUE(face.r > 150 && face.g < 120) << "the close button's red face " << face;
}

} // namespace
} // namespace ui
