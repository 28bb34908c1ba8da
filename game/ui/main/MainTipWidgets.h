#pragma once

// The widgets the main window makes and clears in its left column while it is open: side-bar information
// entries and the tip buttons of newly unlocked features. They belong to other families, which fill these
// slots from their registration files; the window decides when each is made, which list or field keeps it
// and when it is disposed. A slot nobody filled makes nothing.
//
//     tips.Fill(MainTip::LiveLikeTip, {.create = [](framework::Entity& main, framework::Entity* data,
//                                                   scene::SceneObject* leftGroup) -> framework::Entity* {
//         auto& tip = main.AddChild<ESLiveLikeTipBtn>();
//         ESLiveLikeTipBtnSystem::Load(tip, data, leftGroup).Forget();
//         return &tip;
//     }});

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/framework/Entity.h"
#include "game/framework/SlotTable.h"

namespace ui {

enum class MainTip : uint8_t { SideBarInformation, LiveLikeTip, LiveGiftTip, NewGiftTip };

struct MainTipNames {
    static constexpr std::array<std::string_view, 4> kSlots{"ESSideBarInformation", "ESLiveLikeTipBtn",
                                                            "ESLiveGiftTipBtn", "ESNewGiftTipBtn"};
};

struct TipWidget {
    /// Adds the widget as a child of the main window `main` and starts loading its own layout under
    /// `leftGroup` for `data` without waiting; disposing the widget removes what it loaded.
    std::function<framework::Entity*(framework::Entity& main, framework::Entity* data, scene::SceneObject* leftGroup)>
        create;
};

using MainTipWidgets = framework::SlotTable<MainTip, TipWidget, MainTipNames>;

} // namespace ui
