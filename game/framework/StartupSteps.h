#pragma once

// The start-up sequence as two tables of steps, in the order the game comes up. The loading steps run in
// the handler of CodeLoadCompleteEvent; their last step starts the game entry, whose steps run on a task
// of their own. Each step belongs to the subsystem that owns what it brings up, which fills its slot from
// its registration file; the entry runs the filled slots in order and names the empty ones in its log.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/async/Task.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SlotTable.h"

namespace framework {

/// One step: it may span frames; a failure stops the start-up at that step.
using StartupStep = async::Task<> (*)(EntityScene& rootScene);

enum class LoadingStep : uint8_t {
    LoadConfiguration,
    LoadRichTextSettings,
    SwitchLanguage,
    ShowLoadingWindow,
    AddTimeScale,
    AddDeviceViews,
    LoadCanvas,
    EnterGame,
};

struct LoadingStepNames {
    static constexpr std::array<std::string_view, 8> kSlots{
        "LoadConfiguration", "LoadRichTextSettings", "SwitchLanguage", "ShowLoadingWindow",
        "AddTimeScale",      "AddDeviceViews",       "LoadCanvas",     "EnterGame",
    };
};

using LoadingSteps = SlotTable<LoadingStep, StartupStep, LoadingStepNames>;

enum class EnterGameStep : uint8_t {
    LinkSave,
    LoadData,
    AddAdViews,
    AddIncomeCalculation,
    LoadWorldViews,
    HideLoadingWindow,
    RefreshTimeScale,
    CheckDailyBoundary,
    ShowMainWindow,
    ShowOfflineRevenue,
    StartInterstitialLoop,
    StartSaveTimer,
    AddAudioPlayer,
};

struct EnterGameStepNames {
    static constexpr std::array<std::string_view, 13> kSlots{
        "LinkSave",
        "LoadData",
        "AddAdViews",
        "AddIncomeCalculation",
        "LoadWorldViews",
        "HideLoadingWindow",
        "RefreshTimeScale",
        "CheckDailyBoundary",
        "ShowMainWindow",
        "ShowOfflineRevenue",
        "StartInterstitialLoop",
        "StartSaveTimer",
        "AddAudioPlayer",
    };
};

using EnterGameSteps = SlotTable<EnterGameStep, StartupStep, EnterGameStepNames>;

} // namespace framework
