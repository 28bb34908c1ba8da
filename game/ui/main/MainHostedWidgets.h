#pragma once

// The widgets the main window hosts, one slot per node path: the window knows where each sits and when it
// is registered, shown and refreshed, but not what it is. Every family of windows fills the slots of its
// own widgets from its registration file with HostWidget<W>; the window walks the table in its own
// orders. A slot nobody filled makes nothing: its node stays as the layout has it.
//
//     hosted.Fill(MainSlot::SaleBtn, HostWidget<ESSaleBtn>({.registerUIEvent = &ESSaleBtnSystem::RegisterUIEvent,
//                                                           .showWindow = &ESSaleBtnSystem::ShowWindow,
//                                                           .refresh = &ESSaleBtnSystem::Refresh}));

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/framework/Entity.h"
#include "game/framework/SlotTable.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/ViewNodes.h"

namespace ui {

/// The hosted widgets, in the order of the window's table of children.
enum class MainSlot : uint8_t {
    SettingBtn,
    NewProductionLineUnlockInfo,
    PreWorldBtn,
    NextWorldBtn,
    NextNewWorldBtn,
    LiveLike,
    LikeCombo,
    SaleBtn,
    UpgradeBtn,
    StoreBtn,
    ResearchBtn,
    AchievementBtn,
    NoAdBtn,
    SpecialAdSuperAdvertise,
    SpecialAdEasyLike,
    SpecialAdHotLive,
    SpecialAdConductor,
    SideBarSelectFeatureCrazy,
    SideBarSelectFeatureReduce,
    FlyingObjectSpeedUpCountDown,
    FlyingObjectAutoCollectCountDown,
    FlyingObjectAutoBigNotesCountDown,
    TurnTableTipBtn,
    ResearchTipBtn,
    StoreAdGem,
    IllustratedBtn,
    AutoLikeMachineBtn,
    SideBarAdDoubleSpeed,
    SideBarAdDoubleIncome,
    NumberOneBtn,
    SlewingBtn,
    PiggyBankBtn,
    DiamondPigBtn,
    BattlePassBtn,
    BackpackBtn,
    Live,
    LiveGift,
    LiveGiftRank,
    AutoLikeMachine,
};

/// Each slot's name is the path of its node under the window's root.
struct MainSlotNames {
    static constexpr std::array<std::string_view, 39> kSlots{
        "Panel/ES_SettingBtn",
        "Panel/ES_NewProductionLineUnlockInfo",
        "Panel/ES_PreWorldBtn",
        "Panel/ES_NextWorldBtn",
        "Panel/ES_NextNewWorldBtn",
        "Panel/ES_LiveLike",
        "Panel/ES_LikeCombo",
        "Panel/Bottom/ES_SaleBtn",
        "Panel/Bottom/ES_UpgradeBtn",
        "Panel/Bottom/ES_StoreBtn",
        "Panel/Bottom/ES_ResearchBtn",
        "Panel/Bottom/ES_AchievementBtn",
        "Panel/E_LeftGroup/ES_NoAdBtn",
        "Panel/E_LeftGroup/ES_SpecialAdSuperAdvertise",
        "Panel/E_LeftGroup/ES_SpecialAdEasyLike",
        "Panel/E_LeftGroup/ES_SpecialAdHotLive",
        "Panel/E_LeftGroup/ES_SpecialAdConductor",
        "Panel/E_LeftGroup/ES_SideBarSelectFeatureCrazy",
        "Panel/E_LeftGroup/ES_SideBarSelectFeatureReduce",
        "Panel/E_LeftGroup/ES_FlyingObjectSpeedUpCountDown",
        "Panel/E_LeftGroup/ES_FlyingObjectAutoCollectCountDown",
        "Panel/E_LeftGroup/ES_FlyingObjectAutoBigNotesCountDown",
        "Panel/E_LeftGroup/ES_TurnTableTipBtn",
        "Panel/E_LeftGroup/ES_ResearchTipBtn",
        "Panel/EG_DownBarAd/ES_StoreAdGem",
        "Panel/EG_DownBarAd/ES_IllustratedBtn",
        "Panel/EG_DownBarAd/ES_AutoLikeMachineBtn",
        "Panel/EG_RightGroup/ES_SideBarAdDoubleSpeed",
        "Panel/EG_RightGroup/ES_SideBarAdDoubleIncome",
        "Panel/EG_RightUpperBar/ES_NumberOneBtn",
        "Panel/EG_RightUpperBar/ES_SlewingBtn",
        "Panel/EG_RightUpperBar/ES_PiggyBankBtn",
        "Panel/EG_RightUpperBar/ES_DiamondPigBtn",
        "Panel/EG_RightUpperBar/ES_BattlePassBtn",
        "Panel/EG_RightUpperBar/ES_BackpackBtn",
        "Panel/EG_Live/ES_Live",
        "Panel/EG_Live/ES_LiveGift",
        "Panel/EG_Live/ES_LiveGiftRank",
        "Panel/EG_Live/ES_AutoLikeMachine",
    };
};

/// What the window can do with a hosted widget; each operation may be absent (the widget has none).
struct HostedWidget {
    /// Makes the widget, a child of `parent`, with its view bound to `node` (null when the layout lacks it).
    framework::Entity& (*add)(framework::Entity& parent, scene::SceneObject* node) = nullptr;
    /// The nodes the widget's view binds below its own, for content-check.
    const ViewNodes& (*nodes)() = nullptr;
    std::function<void(framework::Entity&)> registerUIEvent;
    /// With the model entity the window binds to it, or null.
    std::function<void(framework::Entity&, framework::Entity*)> showWindow;
    std::function<void(framework::Entity&)> refresh;
    std::function<void(framework::Entity&, bool)> setActive;
    /// The lighter refresh of a widget that has one: the gems-for-an-ad button's countdown text, a selective
    /// feature's ad-count button.
    std::function<void(framework::Entity&)> refreshPart;
};

using MainHostedWidgets = framework::SlotTable<MainSlot, HostedWidget, MainSlotNames>;

/// A widget W's operations, as its family writes them (functions taking the W).
template <class W> struct HostedOperations {
    void (*registerUIEvent)(W&) = nullptr;
    void (*showWindow)(W&, framework::Entity*) = nullptr;
    void (*refresh)(W&) = nullptr;
    void (*setActive)(W&, bool) = nullptr;
    void (*refreshPart)(W&) = nullptr;
};

/// The slot entry of a widget W.
template <class W> [[nodiscard]] HostedWidget HostWidget(HostedOperations<W> operations) {
    const auto as = [](framework::Entity& widget) -> W& { return static_cast<W&>(widget); };
    HostedWidget hosted;
    hosted.add = [](framework::Entity& parent, scene::SceneObject* node) -> framework::Entity& {
        return AddWidget<W>(parent, node);
    };
    hosted.nodes = &NodesOf<typename W::ViewType>;
    if (auto* run = operations.registerUIEvent)
        hosted.registerUIEvent = [as, run](framework::Entity& w) { run(as(w)); };
    if (auto* run = operations.showWindow)
        hosted.showWindow = [as, run](framework::Entity& w, framework::Entity* context) { run(as(w), context); };
    if (auto* run = operations.refresh) hosted.refresh = [as, run](framework::Entity& w) { run(as(w)); };
    if (auto* run = operations.setActive)
        hosted.setActive = [as, run](framework::Entity& w, bool active) { run(as(w), active); };
    if (auto* run = operations.refreshPart) hosted.refreshPart = [as, run](framework::Entity& w) { run(as(w)); };
    return hosted;
}

} // namespace ui
