#pragma once

// The main window: the heads-up display over the game scene for the whole run. It carries the sale
// button and hosts the buttons and panels of every other family through its slots (MainHostedWidgets.h):
// it fixes where each sits, which model entity it is bound to at each show and when it is refreshed. It is
// shown once at the end of entering the game and never closed; a world reset hides it and shows it again,
// which binds its widgets to the new world's entities. Everyone else reaches it through
// UIComponentSystem::GetWindow<UIMain> and does nothing without it.
//
// Sections: the window and its view - systems (the hosted widgets' refreshes; the left column's entries
// and tips, the like emoji and the backpack's trip, in UIMainSideBar.cpp and UIMainEffects.cpp) - handler.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/tween/Tweens.h"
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

    /// The current world's side-bar information entries, cleared with the world.
    std::vector<framework::EntityRef<framework::Entity>> esSideBarInformationList;
    /// The new-gift tips with their gifts, cleared with the world; a clicked tip reads null until then.
    struct NewGiftTip {
        framework::EntityRef<framework::Entity> gift;
        framework::EntityRef<framework::Entity> tip;
    };
    std::vector<NewGiftTip> esNewGiftTipBtnList;
    framework::EntityRef<framework::Entity> esLiveLikeTipBtn;
    framework::EntityRef<framework::Entity> esLiveGiftTipBtn;
    /// The strength of the backpack button's punch.
    scene::Vec3 scale{0.2f, 0.2f, 0.2f};
    /// The backpack button's root, kept while a trip has it away from its bar.
    scene::ObjectRef backpackBtn;
    /// The tweens of the running effects, held still while the game is paused.
    std::vector<tween::Tween> effectTweens;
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

/// The hosted widget's refresh, and its lighter one (a countdown's text, an offer's ad-count button).
void RefreshHosted(UIMain& self, MainSlot slot);
void RefreshHostedPart(UIMain& self, MainSlot slot);

/// Binds the hosted widget to `context` (a selective feature's or special ad's widget to the world's offer).
void ShowHosted(UIMain& self, MainSlot slot, framework::Entity* context);

// The left column

/// A side-bar information entry that stays through world switches (in no list); null while nobody makes them.
framework::Entity* Create(UIMain& self, framework::Entity* data);
/// An entry of the current world's, kept in the list that Clear empties.
void CreateSideBarInformation(UIMain& self, framework::Entity* data);
/// What a clicked entry calls as it disposes itself: it leaves the list.
void RemoveSideBarInformation(UIMain& self, const framework::Entity& entry);
void ClearSidebarInformation(UIMain& self);
/// The like tip; a tip still shown is disposed first, so that one stays.
void CreateLiveLikeTip(UIMain& self, framework::Entity* liveLikeComponent);
void CreateLiveGiftTip(UIMain& self, framework::Entity* liveGiftComponent);
/// A tip for the gift unless one for it is still shown.
void CreateNewGiftUnlockTip(UIMain& self, framework::Entity* liveGift);
void ClearESNewGiftTipBtn(UIMain& self);
/// The listed entries, the new-gift tips, then the gift tip and the like tip; scene-wide entries stay.
void Clear(UIMain& self);

// Effects: fire-and-forget, on the scaled game clock, so they stand still while an ad pauses the game.

/// `count` emoji, one at once and one more every 200 ms.
void CreateLiveLikeEffect(UIMain& self, int32_t count);
/// One emoji of a random TbEmoji row rising over the live area, back in the pool 1.3 s later.
void GenerateEffect(UIMain& self);
/// Lifts the backpack button to the pop-up layer at the world position `pos`, punches it when the reward
/// flying there arrives (0.7 s) and puts it back 0.3 s later.
void SetOtherRootAsParent(UIMain& self, scene::Vec3 pos);
/// The backpack button back under the upper-right bar, last there.
void SetEgAsParent(UIMain& self);
/// The effects' tweens stand still while the game is paused and run again with it.
void FollowTimeScale(UIMain& self);

} // namespace UIMainSystem

/// The loaded main window of the root scene `self` belongs to, hidden or not; null when it was never shown.
[[nodiscard]] UIMain* GetMainWindow(const framework::Entity& self);

// Handler

class UIMainEventHandler final : public AUIEventHandler<UIMain, UIMainViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
    void OnRefreshWindow(UIWindow& uiWindow) override;
};

} // namespace ui
