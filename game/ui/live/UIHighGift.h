#pragma once

// The high gift window, opened by a tap on a high gift's bubble: who sent which gift, its picture, and the
// gems it brings: the configured amount at once, or three times as much after a rewarded ad. Either choice
// closes the window; there is no other way out.

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/live/LiveComponent.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/TextWidgets.h"

namespace ui {

class UIHighGift final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIHighGift;
    /// The ad multiplies the gems by this.
    static constexpr int32_t kAdMultiple = 3;

    framework::EntityRef<production::LiveGift> data;
};

class UIHighGiftViewComponent final : public UIView {
public:
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ESNode<ESAdCurrencyValueBtn> ES_AdCurrencyValueBtn{this, "Panel/ES_AdCurrencyValueBtn"};
    ESNode<ESGemText> ES_GemText{this, "Panel/MiddleArea/ES_GemText"};
    ENode<uikit::Text> E_Desc{this, "Panel/MiddleArea/E_Desc"};
    ENode<uikit::Image> E_GiftIcon{this, "Panel/MiddleArea/GiftBg/E_GiftIcon"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Image> E_Sparkling{this, "Panel/MiddleArea/GiftBg/E_Sparkling"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
};

namespace UIHighGiftSystem {
/// TbLiveConfig.HighGiftGemReward.
[[nodiscard]] int32_t RewardAmount();
void RegisterUIEvent(UIHighGift& self);
/// A gift as context becomes `data`, then Refresh; any other context leaves the window as it was.
async::Task<> ShowWindowAsync(UIHighGift& self, framework::Entity* contextData);
/// The sender and gift, the gift's picture, the gems and the tripled gems of the ad button (shown while
/// rewarded ads are on).
void Refresh(UIHighGift& self);
/// The gems, flying from the gem text, then Close.
void OnGet(UIHighGift& self);
/// Three times the gems after a rewarded ad (at once while ads are removed), then Close.
void OnAd(UIHighGift& self);
void Close(UIHighGift& self);
} // namespace UIHighGiftSystem

class UIHighGiftEventHandler final : public AUIEventHandler<UIHighGift, UIHighGiftViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

} // namespace ui
