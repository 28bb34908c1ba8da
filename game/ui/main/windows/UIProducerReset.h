#pragma once

// The prestige window of one producer at its maximum level: the current and the next stage with their
// income multipliers and portraits, the next stage's icon, and exactly one way to pay for the reset: free
// for the very first reset of the first producer, a rewarded ad while rewarded ads are on, else gems (a gray
// twin while the player cannot pay). The producer's upgrade bar opens it with the producer as the context.
// Every payment closes the window, accepted or not; the producer's views react to the reset's event.

#include <cstdint>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/producer/Producer.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

class UIProducerReset final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIProducerReset;

    /// The producer shown; none once a payment closed the window.
    framework::EntityRef<production::Producer> data;
    /// A missing reset row or skin was reported already: the log says it once.
    bool reportedMissingStage = false;
};

class UIProducerResetViewComponent final : public UIView {
public:
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/DownBarArea/ES_GetBtn"};
    ESNode<ESAdBtn> ES_AdBtn{this, "Panel/DownBarArea/ES_AdBtn"};
    ESNode<ESGemBtn> ES_GemBtn{this, "Panel/DownBarArea/ES_GemBtn"};
    ESNode<ESGemGrayBtn> ES_GemGrayBtn{this, "Panel/DownBarArea/ES_GemGrayBtn"};
    /// The layout's; no payment in money.
    ESNode<ESMoneyBtn> ES_MoneyBtn{this, "Panel/DownBarArea/ES_MoneyBtn"};
    ENode<uikit::Text> E_StageText{this, "Panel/MiddleArea/E_Stage/E_StageText"};
    ENode<uikit::Text> E_StageEffectText{this, "Panel/MiddleArea/E_Stage/E_StageEffectText"};
    ENode<anim::SkeletonGraphic> EG_StageIcon{this, "Panel/MiddleArea/E_Stage/EG_StageIcon"};
    ENode<uikit::Text> E_NextStageText{this, "Panel/MiddleArea/E_NextStage/E_NextStageText"};
    ENode<uikit::Text> E_NextStageEffectText{this, "Panel/MiddleArea/E_NextStage/E_NextStageEffectText"};
    ENode<anim::SkeletonGraphic> EG_NextStageIcon{this, "Panel/MiddleArea/E_NextStage/EG_NextStageIcon"};
    ENode<uikit::Image> E_ResetImage{this, "Panel/E_ResetImage"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
};

namespace UIProducerResetSystem {

/// The close button hides (the producer stays); OnGet, OnAd and OnGem are the pay buttons' only actions.
void RegisterUIEvent(UIProducerReset& self);
/// Binds the close button; a producer context becomes `data`, its portraits start loading and the window
/// is filled. Any other context changes nothing.
async::Task<> ShowWindowAsync(UIProducerReset& self, framework::Entity* contextData);
/// The stage texts, the multipliers and the one pay button; nothing without a producer.
void Refresh(UIProducerReset& self);
/// The next stage's icon, then the two portraits, fire and forget.
void LoadSkeletons(UIProducerReset& self);
/// The free first reset.
void OnGet(UIProducerReset& self);
/// The gem reset; the window closes whether or not the model took it.
void OnGem(UIProducerReset& self);
/// The reset for a rewarded ad; it goes through only while the producer still waits for a reset.
void OnAd(UIProducerReset& self);
/// Forgets the producer and hides.
void OnClose(UIProducerReset& self);

} // namespace UIProducerResetSystem

class UIProducerResetEventHandler final : public AUIEventHandler<UIProducerReset, UIProducerResetViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

/// While the window is shown, a change of the gem balance swaps its gem button and the gray twin.
class DiamondRefreshEventUIProducerResetRefresh final : public framework::AEvent<economy::GemRefreshEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::GemRefreshEvent a) override;
};

} // namespace ui
