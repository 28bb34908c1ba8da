#pragma once

// The main window: the heads-up display over the game scene for the whole run. It carries the sale
// button and hosts the buttons and panels of every other family through its slots (MainHostedWidgets.h):
// it fixes where each sits, which model entity it is bound to at each show and when it is refreshed. It is
// shown once at the end of entering the game and never closed; a world reset hides it and shows it again,
// which binds its widgets to the new world's entities. Everyone else reaches it through
// UIComponentSystem::GetWindow<UIMain> and does nothing without it.
//
// Sections: the window and its view - systems - handler.

#include <array>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/main/MainHostedWidgets.h"

namespace production {
class World;
}

namespace ui {

class UIMain final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIMain;

    /// The empty slots were named in the log (once per run).
    bool emptySlotsLogged = false;
};

class UIMainViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_BottonBar{this, "Panel/Bottom/E_BottonBar"};
    ENode<uikit::Image> E_LeftGroup{this, "Panel/E_LeftGroup"};
    ENode<uikit::RectTransform> EG_DownBarAd{this, "Panel/EG_DownBarAd"};
    ENode<uikit::RectTransform> EG_RightGroup{this, "Panel/EG_RightGroup"};
    ENode<uikit::RectTransform> EG_RightUpperBar{this, "Panel/EG_RightUpperBar"};
    ENode<uikit::RectTransform> EG_Live{this, "Panel/EG_Live"};
    ENode<uikit::Image> E_AutoLikeEffect{this, "Panel/EG_Live/E_AutoLikeEffect"};

    /// The widget of a filled slot, made on first use on the node at the slot's path; null for an empty slot,
    /// and null with "uiTransform is null." logged at error level while the view has no node.
    [[nodiscard]] framework::Entity* Hosted(MainSlot slot);

private:
    std::array<framework::EntityRef<framework::Entity>, MainHostedWidgets::kSize> hosted_;
};

/// The nodes the main window binds in "UI_Main": its own, and every slot's path with the nodes of the
/// widgets the build fills them with.
[[nodiscard]] const ViewNodes& MainWindowNodes();

// Systems

namespace UIMainSystem {

void RegisterUIEvent(UIMain& self);
/// Binds and shows every hosted widget in the window's order, opens the currency bar, checks the live
/// stream and refreshes; nothing in it waits. The context is not used.
async::Task<> ShowWindowAsync(UIMain& self, framework::Entity* contextData);
void CheckLive(UIMain& self);
[[nodiscard]] production::World* GetCurrentWorld(const UIMain& self);

void RefreshSaleMoney(UIMain& self);
void RefreshResearchRedDot(UIMain& self);
void RefreshSwitchWorldButton(UIMain& self);
void RefreshNewProductionLineUnlock(UIMain& self);
void RefreshNextNewWorldGuide(UIMain& self);
void RefreshStore(UIMain& self);
void RefreshStoreAdGem(UIMain& self);
void RefreshNoAd(UIMain& self);
void RefreshAchievement(UIMain& self);
void RefreshSideBarSelectiveFeatureDoubleIncome(UIMain& self);
void RefreshSideBarSelectiveFeatureReduceTimes(UIMain& self);
void RefreshIllustratedBtn(UIMain& self);
void RefreshLive(UIMain& self);
/// Shows the lucky-turntable button while spins are left today on an unlocked turntable, then refreshes it.
void RefreshTurntableBtn(UIMain& self);
void RefreshUpgradeBtn(UIMain& self);
void RefreshTurnTableTipBtn(UIMain& self);
void RefreshResearchTipBtn(UIMain& self);
void RefreshPiggyBankBtn(UIMain& self);
void RefreshDiamondBankBtn(UIMain& self);
void RefreshBattlePassBtn(UIMain& self);
void RefreshBackpackBtn(UIMain& self);
void RefreshAutoLikeMachine(UIMain& self);
/// What changes with the current world: the pot, the research dot, the world buttons, the selective features.
void RefreshCurrentWorld(UIMain& self);
/// The whole window but the side-bar ads, special ads, countdowns and tap combo, which follow their own events.
void Refresh(UIMain& self);

/// The sale button's collect action (the automatic collection calls it on each tick).
void OnSaleMoney(UIMain& self);

} // namespace UIMainSystem

/// The loaded main window of the root scene `self` belongs to, hidden or not; null when it was never shown.
[[nodiscard]] UIMain* GetMainWindow(const framework::Entity& self);

// Handler

class UIMainEventHandler final : public AUIEventHandler<UIMain, UIMainViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnRefreshWindow(UIWindow& uiWindow) override;
};

} // namespace ui
