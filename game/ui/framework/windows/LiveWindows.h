#pragma once

// The live stream's windows as the model asks for them (production::LiveWindows): the random gift's reward
// pop-up, and the main window's floating like effect, which belongs to the main window's family and is
// reached through its hook here (LiveWindowHooks), filled from that family's registration file:
//
//     classes.Slots<ui::LiveWindowHooks>().Fill(ui::LiveWindowHook::LiveLikeEffect, &PlayLiveLikeEffect);
//
// where PlayLiveLikeEffect(framework::EntityScene& rootScene, int32_t count) plays it. An empty hook logs
// the request at information level.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/framework/EntityScene.h"
#include "game/framework/SlotTable.h"
#include "game/production/live/LiveWindowPort.h"

namespace ui {

enum class LiveWindowHook : uint8_t { LiveLikeEffect };

struct LiveWindowHookNames {
    static constexpr std::array<std::string_view, 1> kSlots{"LiveLikeEffect"};
};

/// Plays an effect of `count` on the windows of `rootScene`.
using LiveWindowEffect = void (*)(framework::EntityScene& rootScene, int32_t count);

using LiveWindowHooks = framework::SlotTable<LiveWindowHook, LiveWindowEffect, LiveWindowHookNames>;

class LiveWindowsOfWindowManager final : public production::LiveWindowPort {
public:
    void CreateLiveLikeEffect(int32_t count) override;
    /// Makes the pop-up's record under the root scene and shows UIRandomGiftReward with it, not waiting.
    void ShowRandomGiftReward(std::string_view spritePath, int32_t count) override;
};

} // namespace ui
