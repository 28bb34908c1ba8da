#pragma once

// The pop-up that greets a world's conductor once research has unlocked it: its portrait and one get button,
// which only hides the pop-up (the conductor is unlocked already). The model's research opens it through
// the window port.

#include "engine/anim/SkeletonGraphic.h"
#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"

namespace ui {

class UIUnlockConductor final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIUnlockConductor;

    framework::EntityRef<production::ProductionLineConductor> data;
    /// The portrait's graphic once a load began.
    scene::Ref<anim::SkeletonGraphic> skeletonGraphic;
};

class UIUnlockConductorViewComponent final : public UIView {
public:
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ENode<anim::SkeletonGraphic> EG_StageIcon{this, "Panel/EG_StageIcon"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Text> E_Instruction1{this, "Panel/E_Instruction1"};
    ENode<uikit::Text> E_Instruction2{this, "Panel/E_Instruction2"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
};

namespace UIUnlockConductorSystem {

/// OnGet is the get button's one action.
void RegisterUIEvent(UIUnlockConductor& self);
/// A conductor context becomes `data` and its portrait starts loading; any other context changes nothing.
async::Task<> ShowWindowAsync(UIUnlockConductor& self, framework::Entity* contextData);
/// The conductor's portrait in the first skin of its row, whatever its level; fire and forget.
void LoadSkeleton(UIUnlockConductor& self);
void OnGet(UIUnlockConductor& self);

} // namespace UIUnlockConductorSystem

class UIUnlockConductorEventHandler final : public AUIEventHandler<UIUnlockConductor, UIUnlockConductorViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

} // namespace ui
