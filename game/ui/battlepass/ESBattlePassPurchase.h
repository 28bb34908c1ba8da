#pragma once

// The premium pass on sale: the offer panel inside the battle-pass window, shown while the pass is not owned,
// and the offer window a locked pass cell opens. Both action buttons buy the same offer through the
// purchase road, so a purchase waiting for the service holds both. The grant's own event makes the coins fly
// from the panel and hides the window, whoever pressed; the pressing widget then opens the reward popup
// with the pass's reward set and refreshes.
//
// Sections: the panel - the window - the grant's display handler.

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/battlepass/BattlePassEvents.h"
#include "game/offers/battlepass/BattlePassStoreComponent.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/WindowButtons.h"
#include "game/ui/store/offer/ESRealCurrencyBtn.h"

namespace ui {

// The panel

class ESBattlePassPurchaseViewComponent final : public UIView {
public:
    ESNode<ESRealCurrencyBtn> ES_RealCurrencyBtn{this, "ES_RealCurrencyBtn"};
    ENode<uikit::Image> E_PassGoldRedBg{this, "E_PassGoldRedBg"};
    ENode<uikit::Image> E_PassGoldWhiteBg{this, "E_PassGoldRedBg/E_PassGoldWhiteBg"};
    ENode<uikit::Image> E_BgLightStore{this, "E_BgLightStore"};
    ENode<uikit::Image> E_PassIcon{this, "E_PassIcon"};
    ENode<uikit::Text> E_Title{this, "E_Title"};
    ENode<uikit::Text> E_Desc{this, "E_Desc"};
};

class ESBattlePassPurchase final : public UIWidget<ESBattlePassPurchaseViewComponent> {
public:
    framework::EntityRef<offers::BattlePassPurchase> data;
};

namespace ESBattlePassPurchaseSystem {

/// The action button buys the pass; once per load of the battle-pass window.
void RegisterUIEvent(ESBattlePassPurchase& self);
/// Binds the scene's pass, then Refresh; the context is not used.
void ShowWindow(ESBattlePassPurchase& self, framework::Entity* contextData);
/// The panel shown exactly while the pass is not owned.
void Refresh(ESBattlePassPurchase& self);
/// Five musical coins fly from the action button into the currency bar, then Refresh.
void ShowReward(ESBattlePassPurchase& self);

} // namespace ESBattlePassPurchaseSystem

// The window

class UIPurchaseBpViewComponent final : public UIView {
public:
    ESNode<ESRealCurrencyBtn> ES_RealCurrencyBtn{this, "Panel/ES_RealCurrencyBtn"};
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Image> E_Icon{this, "Panel/E_Icon"};
    ENode<uikit::Image> E_RewardBg{this, "Panel/E_RewardBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Text> E_Desc{this, "Panel/E_Desc"};
    ENode<uikit::Text> E_Text{this, "Panel/E_RewardBg/E_Text"};
};

class UIPurchaseBp final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIPurchaseBp;

    framework::EntityRef<offers::BattlePassPurchase> data;
};

namespace UIPurchaseBpSystem {

/// The close button hides the window; the action button buys the pass.
void RegisterUIEvent(UIPurchaseBp& self);
/// Binds the scene's pass; completes at once.
async::Task<> ShowWindowAsync(UIPurchaseBp& self, framework::Entity* contextData);
/// The window's root shown exactly while the pass is not owned.
void Refresh(UIPurchaseBp& self);
/// Hides the window; it stays loaded.
void OnClose(UIPurchaseBp& self);

} // namespace UIPurchaseBpSystem

class UIPurchaseBpEventHandler final : public AUIEventHandler<UIPurchaseBp, UIPurchaseBpViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

// The grant's display handler

/// Inside the grant: the battle-pass window's panel flies its coins and hides, then the offer window hides;
/// each step only for a window that was created.
class BattlePassPurchaseEventHandleUIRewardInfo final : public framework::AEvent<offers::BattlePassPurchaseEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, offers::BattlePassPurchaseEvent a) override;
};

} // namespace ui
