#pragma once

// The two windows a pocket's cell opens, each on that pocket. The goods instruction shows the item, its
// count, name and description and only closes. The use window lets the player choose how many items to use
// (from 0 up to the pocket's count, one step per tap, the add and subtract buttons turning gray at the
// ends), previews what they are worth and on use takes them out and pays them: gems for ad tickets, money
// for alarm clocks. The preview follows the row's value type, the payment its item type.
//
// Sections: the goods instruction - the use window.

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/BackpackComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/TextWidgets.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

// The goods instruction

class UIBackpackGoodsInstruction final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIBackpackGoodsInstruction;

    framework::EntityRef<economy::Pocket> data;
};

class UIBackpackGoodsInstructionViewComponent final : public UIView {
public:
    /// Only closes the window.
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ENode<uikit::Image> E_ItemImg{this, "Panel/MiddleArea/E_Bg/E_ItemImg"};
    ENode<uikit::Text> E_NumText{this, "Panel/MiddleArea/NumBg/E_NumText"};
    ENode<uikit::Text> E_ItemName{this, "Panel/MiddleArea/E_ItemName"};
    ENode<uikit::Text> E_ItemDesc{this, "Panel/MiddleArea/E_ItemDesc"};
    ENode<uikit::Button> E_Bg{this, "Panel/MiddleArea/E_Bg"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
};

namespace UIBackpackGoodsInstructionSystem {
void RegisterUIEvent(UIBackpackGoodsInstruction& self);
/// A pocket context becomes `data` and Refresh starts; any other context changes nothing.
async::Task<> ShowWindowAsync(UIBackpackGoodsInstruction& self, framework::Entity* contextData);
/// The sprite, then the count as a plain integer and the localised name and description.
void Refresh(UIBackpackGoodsInstruction& self);
void OnClose(UIBackpackGoodsInstruction& self);
} // namespace UIBackpackGoodsInstructionSystem

class UIBackpackGoodsInstructionEventHandler final
    : public AUIEventHandler<UIBackpackGoodsInstruction, UIBackpackGoodsInstructionViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

// The use window

class UIBackpackUseGoods final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIBackpackUseGoods;

    /// The number of items chosen; 0 at every show.
    int32_t count = 0;
    framework::EntityRef<economy::Pocket> data;
};

class UIBackpackUseGoodsViewComponent final : public UIView {
public:
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    /// The use button, and its gray twin while nothing is chosen.
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ESNode<ESGrayGetBtn> ES_GrayGetBtn{this, "Panel/ES_GrayGetBtn"};
    ENode<uikit::Button> E_AddButton{this, "Panel/MiddleArea/EG_SelectCount/E_AddButton"};
    ENode<uikit::Image> E_AddButtonImage{this, "Panel/MiddleArea/EG_SelectCount/E_AddButton"};
    ENode<uikit::Image> E_AddGray{this, "Panel/MiddleArea/EG_SelectCount/E_AddGray"};
    ENode<uikit::Button> E_SubtractBtn{this, "Panel/MiddleArea/EG_SelectCount/E_SubtractBtn"};
    ENode<uikit::Image> E_SubtractBtnImage{this, "Panel/MiddleArea/EG_SelectCount/E_SubtractBtn"};
    ENode<uikit::Image> E_SubtractGray{this, "Panel/MiddleArea/EG_SelectCount/E_SubtractGray"};
    ENode<uikit::Text> E_numberText{this, "Panel/MiddleArea/EG_SelectCount/E_NumberGrid/E_numberText"};
    /// The worth of the chosen items, and where their flying icons start.
    ESNode<ESMoneyText> ES_MoneyText{this, "Panel/MiddleArea/MoneyBg/ES_MoneyText"};
    ESNode<ESGemText> ES_GemText{this, "Panel/MiddleArea/MoneyBg/ES_GemText"};
    ENode<uikit::Image> E_ItemImg{this, "Panel/MiddleArea/E_Bg/E_ItemImg"};
    ENode<uikit::Text> E_ItemName{this, "Panel/MiddleArea/E_ItemName"};
    ENode<uikit::Text> E_ItemDesc{this, "Panel/MiddleArea/E_ItemDesc"};
    ENode<uikit::RectTransform> EG_SelectCount{this, "Panel/MiddleArea/EG_SelectCount"};
    ENode<uikit::Image> E_NumberGrid{this, "Panel/MiddleArea/EG_SelectCount/E_NumberGrid"};
    ENode<uikit::Button> E_Bg{this, "Panel/MiddleArea/E_Bg"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
};

namespace UIBackpackUseGoodsSystem {
/// The close, add and subtract buttons, and OnUse as the use button's one action.
void RegisterUIEvent(UIBackpackUseGoods& self);
/// A pocket context becomes `data` with nothing chosen; its sprite is set, then Refresh. Any other
/// context changes nothing.
async::Task<> ShowWindowAsync(UIBackpackUseGoods& self, framework::Entity* contextData);
/// One more, or one fewer, then Refresh; the buttons Refresh shows keep the count within bounds.
void Add(UIBackpackUseGoods& self);
void Reduce(UIBackpackUseGoods& self);
/// The buttons for the chosen count, the count, the preview of its worth and the item's texts.
void Refresh(UIBackpackUseGoods& self);
/// Uses the chosen items, never more than the pocket holds now, pays them with five flying icons and
/// closes; a pocket emptied meanwhile is refused and the window stays.
void OnUse(UIBackpackUseGoods& self);
void OnClose(UIBackpackUseGoods& self);
} // namespace UIBackpackUseGoodsSystem

class UIBackpackUseGoodsEventHandler final
    : public AUIEventHandler<UIBackpackUseGoods, UIBackpackUseGoodsViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

} // namespace ui
