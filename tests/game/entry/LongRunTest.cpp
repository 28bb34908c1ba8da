// The late game left running for a stretch of game time in one-second frames, as a phone left on the desk
// plays it: the notes it makes and sells, the audience it seats and the offers it shows come and go, so what
// the block allocator holds once the belts are full holds for the rest of the run, give or take the notes
// riding at the moment. The run starts from the late-game save of the save corpus a day after it was
// written; the main screen's run closes the offline revenue window first, the others leave it, or the
// upgrade window, open, or draw every frame on the window's offscreen driver.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string_view>

#include "game/framework/BlockAllocator.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "tests/support/GameBoot.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowBoot.h"

namespace entry {
namespace {

using ui::UIWindowId;

constexpr int64_t kDayMs = 24 * 3600 * 1000;
constexpr int64_t kFrameMs = 1000;
// The belts are full twenty seconds in; the forty seconds after are measured. A game that keeps the notes it
// sells holds over a hundred blocks more every second.
constexpr int kWarmUpFrames = 20;
constexpr int kMeasuredFrames = 40;
// The notes riding at one moment and the offers shown then hold some blocks more than at another: the late
// game's belts of about six hundred notes stay within a hundred blocks over twenty minutes.
constexpr size_t kMoreBlocksAllowed = 500;
constexpr size_t kMoreSlabsAllowed = 2;
constexpr std::string_view kOfflineClose = "Panel/ES_CloseBtn/E_CloseButton";

ui::UIComponent& Windows() {
    return *testsupport::GameBoot::Scene().GetComponent<ui::UIComponent>();
}

bool Visible(UIWindowId id) {
    return ui::UIComponentSystem::IsWindowInVisible(Windows(), id);
}

// The player comes back, takes the offline money with the window's close button and leaves the phone on.
void CloseOfflineWindow(engine::Engine& engine) {
    const ui::UIWindow* window = ui::UIComponentSystem::GetWindow(Windows(), UIWindowId::UIOfflineRevenue);
    scene::SceneObject* close = window && window->UITransform()
                                    ? ui::UIFindHelper::FindDeepChild(*window->UITransform(), kOfflineClose)
                                    : nullptr;
    ASSERT_NE(close, nullptr) << "no offline revenue window to close";
    testsupport::TapAt(engine, testsupport::ScreenPointIn(engine, *close, 0.5f, 0.5f));
}

enum class Screen { Main, OfflineWindow, UpgradeWindow, Drawn };

struct Run {
    const char* name;
    Screen screen;
};

void PrintTo(const Run& run, std::ostream* out) {
    *out << run.name;
}

class LongRun : public ::testing::TestWithParam<Run> {
protected:
    LongRun() {
        std::filesystem::create_directories(sandbox.SavePath().parent_path());
        std::filesystem::copy_file(MS_TEST_PATH(MS_LATE_GAME_SAVE), sandbox.SavePath());
    }

    testsupport::GameSandbox sandbox{"long-run", MS_TEST_PATH(MS_STUDIO_CONTENT),
                                     testsupport::GameSandbox::kStartUtcMs + kDayMs};
};

template <class Boot> void PlayAndMeasure(Boot& boot, Screen screen) {
    ASSERT_TRUE(boot.Launcher().StartedUp());
    boot.Frames(1, kFrameMs);
    ASSERT_TRUE(Visible(UIWindowId::UIOfflineRevenue)) << "a day away earns an offer";
    if (screen != Screen::OfflineWindow) {
        CloseOfflineWindow(boot.Engine());
        boot.Frames(1, kFrameMs);
        ASSERT_FALSE(Visible(UIWindowId::UIOfflineRevenue));
    }
    if (screen == Screen::UpgradeWindow) ui::UIComponentSystem::ShowWindow(Windows(), UIWindowId::UIUpgrade).Forget();
    boot.Frames(kWarmUpFrames, kFrameMs);
    const framework::BlockUse warm = framework::CurrentBlockUse();
    boot.Frames(kMeasuredFrames, kFrameMs);
    const framework::BlockUse later = framework::CurrentBlockUse();
    EXPECT_LE(later.liveBlocks, warm.liveBlocks + kMoreBlocksAllowed)
        << "blocks once the belts were full: " << warm.liveBlocks;
    EXPECT_LE(later.slabs, warm.slabs + kMoreSlabsAllowed) << "slabs once the belts were full: " << warm.slabs;
    if (screen == Screen::OfflineWindow) {
        EXPECT_TRUE(Visible(UIWindowId::UIOfflineRevenue));
    }
    if (screen == Screen::UpgradeWindow) {
        EXPECT_TRUE(Visible(UIWindowId::UIUpgrade));
    }
}

TEST_P(LongRun, WhatTheAllocatorHoldsOnceTheBeltsAreFullHoldsForTheRest) {
    if (GetParam().screen == Screen::Drawn) {
        testsupport::WindowBoot boot(sandbox);
        PlayAndMeasure(boot, GetParam().screen);
    } else {
        testsupport::GameBoot boot(sandbox);
        PlayAndMeasure(boot, GetParam().screen);
    }
}

INSTANTIATE_TEST_SUITE_P(LateGame, LongRun,
                         ::testing::Values(Run{"MainScreen", Screen::Main},
                                           Run{"OfflineWindowLeftOpen", Screen::OfflineWindow},
                                           Run{"UpgradeWindowOpen", Screen::UpgradeWindow},
                                           Run{"Drawn", Screen::Drawn}),
                         [](const ::testing::TestParamInfo<Run>& run) { return run.param.name; });

} // namespace
} // namespace entry
