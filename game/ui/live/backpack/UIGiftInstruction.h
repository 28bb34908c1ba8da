#pragma once

// The gift instruction: a gift kind of the backpack with its sprite, name and description and the amount
// its gifts collected since the last claim; the get button claims it into the wallet (which also empties
// the kind's count, so it leaves the backpack) while there is an amount, its gray twin shows otherwise.
// The window shows the gift as it was when opened.

#include <string>

#include "engine/async/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/live/LiveComponent.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/TextWidgets.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

class UIGiftInstruction final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIGiftInstruction;

    framework::EntityRef<production::LiveGift> data;
};

class UIGiftInstructionViewComponent final : public UIView {
public:
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ESNode<ESGrayGetBtn> ES_GrayGetBtn{this, "Panel/ES_GrayGetBtn"};
    /// The collected amount; where the flying icons start.
    ESNode<ESMoneyText> ES_MoneyText{this, "Panel/MiddleArea/MoneyBg/ES_MoneyText"};
    ENode<uikit::Image> E_ItemImg{this, "Panel/MiddleArea/E_Bg/E_ItemImg"};
    ENode<uikit::Text> E_ItemName{this, "Panel/MiddleArea/E_ItemName"};
    ENode<uikit::Text> E_ItemDesc{this, "Panel/MiddleArea/E_ItemDesc"};
    ENode<uikit::Button> E_Bg{this, "Panel/MiddleArea/E_Bg"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
};

namespace UIGiftInstructionSystem {
/// The close button, and OnGet as the get button's one action.
void RegisterUIEvent(UIGiftInstruction& self);
/// A gift context becomes `data` and Refresh starts; any other context changes nothing.
async::Task<> ShowWindowAsync(UIGiftInstruction& self, framework::Entity* contextData);
/// The get button or its twin, the sprite, then the amount and the row's name and description as they stand.
void Refresh(UIGiftInstruction& self);
/// The amount in its currency's picture: money as it stands, gems as the whole gems a claim adds.
[[nodiscard]] std::string GetMoneyStr(const production::LiveGift& gift);
/// Claims the amount, flies five icons of its currency from the amount and closes.
void OnGet(UIGiftInstruction& self);
void OnClose(UIGiftInstruction& self);
} // namespace UIGiftInstructionSystem

class UIGiftInstructionEventHandler final : public AUIEventHandler<UIGiftInstruction, UIGiftInstructionViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

} // namespace ui
