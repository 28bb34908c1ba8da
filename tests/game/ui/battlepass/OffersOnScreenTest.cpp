#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/game/ui/battlepass/OffersBoot.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowCapture.h"

namespace ui {
namespace {

using testing::OffersBoot;

// The battle pass's offers drawn by the window's renderer, probed at their nodes. With MS_SCREENSHOT_DIR set,
// each picture is also written there as a PNG for a person to look at.
class OffersOnScreen : public ::testing::Test {
protected:
    OffersOnScreen() { window.Start(host.boot.Engine()); }

    void Draw(const std::string& name) {
        host.Frames(20);
        window.Step();
        window.Capture(name);
    }
    [[nodiscard]] testsupport::Rgba At(UIWindowId id, std::string_view path, float fx = 0.5f, float fy = 0.5f) {
        return window.At(testsupport::ScreenPointIn(host.boot.Engine(), OffersBoot::Node(id, path), fx, fy));
    }

    OffersBoot host;
    testsupport::WindowCapture window;
};

TEST_F(OffersOnScreen, ThePremiumPanelBesideTheTrackAndItsOfferWindow) {
    host.Show();
    Draw("UI_BattlePass_Premium.png");
    // The action button's green stands out of the panel's cream.
    EXPECT_FALSE(At(UIWindowId::UIBattlePass, std::string(testing::kPanel) + "/ES_RealCurrencyBtn")
                     .Near(At(UIWindowId::UIBattlePass, std::string(testing::kPanel), 0.5f, 0.6f), 30));

    UIComponentSystem::ShowWindow(OffersBoot::Windows(), UIWindowId::UIPurchaseBp).Forget();
    Draw("UI_PurchaseBp.png");
    EXPECT_FALSE(
        At(UIWindowId::UIPurchaseBp, testing::kOfferBuy).Near(At(UIWindowId::UIPurchaseBp, "Panel/E_Desc"), 30));
}

TEST_F(OffersOnScreen, ThePointPackOnceThePassIsOwned) {
    OffersBoot::SetPassOwned(true);
    host.Show();
    Draw("UI_BattlePass_PointPack.png");
    EXPECT_FALSE(At(UIWindowId::UIBattlePass, std::string(testing::kPointPanel) + "/ES_RealCurrencyBtn")
                     .Near(At(UIWindowId::UIBattlePass, std::string(testing::kPointPanel), 0.5f, 0.6f), 30));
}

TEST_F(OffersOnScreen, TheStoreWithASoldOutPack) {
    host.OpenStore();
    host.Tap(UIWindowId::UIBattlePassStore,
             std::string(testing::kPacks) + "/ES_BattlePassCurrencyPackMiNi/ES_RealCurrencyBtn/E_RealCurrencyButton");
    UIComponentSystem::HideWindow(OffersBoot::Windows(), UIWindowId::UIReward);
    Draw("UI_BattlePassStore.png");
    // The sold-out pack is dimmed under its cover; the next one is not.
    const std::string packs(testing::kPacks);
    EXPECT_FALSE(
        At(UIWindowId::UIBattlePassStore, packs + "/ES_BattlePassCurrencyPackMiNi", 0.9f, 0.85f)
            .Near(At(UIWindowId::UIBattlePassStore, packs + "/ES_BattlePassCurrencyPackGreat", 0.9f, 0.85f), 30));
}

} // namespace
} // namespace ui
