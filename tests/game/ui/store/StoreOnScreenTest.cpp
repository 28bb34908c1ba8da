#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/ui/store/UIInGameStore.h"
#include "tests/game/ui/store/StoreBoot.h"
#include "tests/support/WindowCapture.h"

namespace ui {
namespace {

// The store's three pages drawn by the window's renderer, probed at their nodes. With MS_SCREENSHOT_DIR set,
// each picture is also written there as a PNG for a person to look at.
class StoreOnScreen : public ::testing::Test {
protected:
    StoreOnScreen() { window.Start(host.boot.Engine()); }
    // The window's start took the engine's game over with none, so the booted game is quit here, as the
    // engine would have at its quit, for the next test of the process to boot a new one.
    ~StoreOnScreen() override { host.boot.Launcher().Quit(); }

    void Draw(const std::string& name) {
        window.Step();
        window.Capture();
        if (const char* folder = std::getenv("MS_SCREENSHOT_DIR"))
            static_cast<void>(window.Backend().WriteScreenshot(std::filesystem::path(folder) / name));
    }
    [[nodiscard]] testsupport::Rgba At(std::string_view path, float fx = 0.5f, float fy = 0.5f) {
        return window.At(
            testsupport::ScreenPointIn(host.boot.Engine(), host.Node(UIWindowId::UIInGameStore, path), fx, fy));
    }

    testing::StoreBoot host;
    testsupport::WindowCapture window;
};

TEST_F(StoreOnScreen, EachPageShowsItsTabChosenWithItsMark) {
    struct Case {
        StoreTab tab;
        const char* name;
    };
    UIInGameStore& store = host.ShowStore();
    for (const Case& c : {Case{StoreTab::Package, "Package"}, Case{StoreTab::Diamond, "Diamond"},
                          Case{StoreTab::PropStore, "PropStore"}}) {
        UIInGameStoreSystem::ShowTab(store, c.tab);
        host.boot.Frames(8, testing::StoreBoot::kFrameMs);
        Draw(std::string("UI_InGameStore_") + c.name + ".png");
        const std::string mark = std::string("Panel/标签/") + c.name + "/E_Select" + c.name + "/Mark" + c.name;
        EXPECT_TRUE(At(mark).Near(testsupport::Rgba::Of("#FFFFFF"), 30)) << c.name << ": the mark's star " << At(mark);
        EXPECT_TRUE(At(mark, 0.1f, 0.5f).Near(testsupport::Rgba::Of("#FFC43D"), 30))
            << c.name << ": the mark's gold bar " << At(mark, 0.1f, 0.5f);
    }
}

} // namespace
} // namespace ui
