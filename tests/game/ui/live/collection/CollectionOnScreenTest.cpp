#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "game/production/live/LiveGiftSystem.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "tests/game/ui/live/collection/CollectionHost.h"
#include "tests/support/WindowCapture.h"

namespace ui {
namespace {

using testing::CollectionHost;
namespace Gift = production::LiveGiftSystem;

// The collection and the new gift window drawn by the window's renderer, probed at their cards and cells.
// With MS_SCREENSHOT_DIR set, each picture is also written there as a PNG for a person to look at.
class CollectionOnScreen : public ::testing::Test {
protected:
    CollectionOnScreen() { window.Start(host.live.host.engine); }

    void Draw(const char* name) {
        window.Step();
        window.Capture(name);
    }
    template <class W> [[nodiscard]] testsupport::Rgba At(const W& widget, std::string_view path, float fx, float fy) {
        return window.At(
            testsupport::ScreenPointIn(host.live.host.engine, CollectionHost::NodeOf(widget, path), fx, fy));
    }

    CollectionHost host;
    testsupport::WindowCapture window;
};

const testsupport::Rgba kGold = testsupport::Rgba::Of("#FFC43D");
const testsupport::Rgba kGreen = testsupport::Rgba::Of("#4CC77A");

TEST_F(CollectionOnScreen, TheCardsShowTheirStarsAndTheirLockedOrUnlockedFoot) {
    Gift::Unlock(host.Gift(2), host.Gifts());
    host.live.Hide(CollectionHost::kNewGift);
    host.OpenBook();
    host.live.host.Frames(30);
    Draw("UI_Illustrated.png");
    const ESIllustratedItem& first = host.Card(1);
    const scene::SceneObject& star = CollectionHost::NodeOf(first, "Panel/E_StarContent").Child(0);
    EXPECT_TRUE(window.At(testsupport::ScreenPointIn(host.live.host.engine, star, 0.5f, 0.64f)).Near(kGold, 40));
    // The unlocked gift not yet presented offers its get button.
    EXPECT_TRUE(At(host.Card(2), "Panel/MiddleArea/EG_Unlock/ES_GetBtn/E_GetButton", 0.1f, 0.5f).Near(kGreen, 40));
}

TEST_F(CollectionOnScreen, TheNewGiftWindowShowsTheBonusCellsWithTheirArrows) {
    Gift::Unlock(host.Gift(2), host.Gifts());
    Gift::ManualAvailable(host.Gift(2));
    host.live.host.Frames(10);
    ASSERT_TRUE(host.live.IsShown(CollectionHost::kNewGift));
    Draw("UI_NewGift.png");
    const ESExtraGiftItem& cell = *host.live.Window<UINewGift>()->items.front().Get();
    EXPECT_TRUE(At(cell, "Bg/EG_LevelUpArrow/Arrow", 0.5f, 0.6f).Near(kGreen, 40));
}

} // namespace
} // namespace ui
