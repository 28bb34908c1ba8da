#pragma once

// The pop-up that tells the player musical coins are short, opened by the goods priced in them. Its title
// and description are the layout's; its one button closes it.

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ActionButtons.h"

namespace ui {

class UICurrencyNotEnough final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UICurrencyNotEnough;
};

class UICurrencyNotEnoughViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Text> E_ItemDesc{this, "Panel/MiddleArea/E_ItemDesc"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
};

namespace UICurrencyNotEnoughSystem {

/// The get button's one action: OnClose.
void RegisterUIEvent(UICurrencyNotEnough& self);
/// Hides the window, which stays loaded for the next show.
void OnClose(UICurrencyNotEnough& self);

} // namespace UICurrencyNotEnoughSystem

class UICurrencyNotEnoughEventHandler final
    : public AUIEventHandler<UICurrencyNotEnough, UICurrencyNotEnoughViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow&, framework::Entity*) override { co_return; }
};

} // namespace ui
