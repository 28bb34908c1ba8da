#pragma once

// The new gift window, opened the first time a gift kind is presented: the gift with its price, and a
// welcome bonus of received gifts (a whole level's worth for the new gift, a few for the one before it in
// the chain) and gems, taken after a rewarded ad (at once while ads are removed) or declined. The tip button
// of the main window presents a newly unlocked gift of the first world; elsewhere the collection does.
//
// Sections: the gift cell - the window - the handler - the tip.

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/live/LiveEvents.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

// The gift cell

class ESExtraGiftItemViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_Icon{this, "Bg/E_Icon"};
    ENode<uikit::Text> E_GiftNum{this, "Bg/E_GiftNum"};
    /// Shown when the credited gifts raise the gift's level.
    ENode<uikit::RectTransform> EG_LevelUpArrow{this, "Bg/EG_LevelUpArrow"};
    ENode<uikit::Text> E_LevelUp{this, "Bg/EG_LevelUpArrow/E_LevelUp"};
};
class ESExtraGiftItem final : public UIWidget<ESExtraGiftItemViewComponent> {
public:
    framework::EntityRef<production::LiveGift> data;
};

namespace ESExtraGiftItemSystem {
/// A gift as context becomes `data`, then Refresh; any other context: nothing.
void ShowWindow(ESExtraGiftItem& self, framework::Entity* contextData);
/// The gift's picture.
void Refresh(ESExtraGiftItem& self);
/// The count credited, and the arrow with the level reached when the count completes the gift's level.
void SetLevel(ESExtraGiftItem& self, int32_t count);
} // namespace ESExtraGiftItemSystem

// The window

class UINewGift final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UINewGift;
    /// Flying gem icons of the bonus.
    static constexpr int32_t kFlyingGems = 5;

    framework::EntityRef<production::LiveGift> data;
    /// The gift before it in the chain; none for the first.
    framework::EntityRef<production::LiveGift> preLiveGift;
    std::vector<framework::EntityRef<ESExtraGiftItem>> items;
    /// Counts the hides, so that a cell still being fetched when the window hides goes back at once.
    int32_t itemsVersion = 0;
};

class UINewGiftViewComponent final : public UIView {
public:
    ESNode<ESNoThanksBtn> ES_NoThanksBtn{this, "Panel/ES_NoThanksBtn"};
    ESNode<ESAdBtn> ES_AdBtn{this, "Panel/ES_AdBtn"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ENode<uikit::Image> E_Icon{this, "Panel/MiddleArea/E_Icon"};
    ENode<uikit::Text> E_ItemName{this, "Panel/MiddleArea/E_ItemName"};
    ENode<uikit::Text> E_PriceText{this, "Panel/MiddleArea/E_PriceBg/E_PriceText"};
    /// The parent of the gift cells.
    ENode<uikit::Image> E_ItemContent{this, "Panel/E_ExtraRewardBg/E_ItemContent"};
    /// Where the bonus gems fly from.
    ENode<uikit::RectTransform> EG_GemItem{this, "Panel/E_ExtraRewardBg/E_ItemContent/EG_GemItem"};
    /// The bonus gems, as a plain number like the cells' counts.
    ENode<uikit::Text> E_GemNum{this, "Panel/E_ExtraRewardBg/E_ItemContent/EG_GemItem/Bg/E_GiftNum"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
};

namespace UINewGiftSystem {
void RegisterUIEvent(UINewGift& self);
/// A gift as context becomes `data`: the decline button fades in, then Load and Refresh. Any other context
/// leaves the window empty.
async::Task<> ShowWindowAsync(UINewGift& self, framework::Entity* contextData);
/// The get button while rewarded ads are removed, else the ad button.
void Refresh(UINewGift& self);
/// The gift's picture, name and price and the bonus gems, then the bonus cells: the new gift's, then the
/// previous gift's.
async::Task<> Load(UINewGift& self);
/// A cell crediting `count` gifts to `gift`, appended to `items`.
async::Task<> LoadGiftItem(UINewGift& self, production::LiveGift& gift, int32_t count);
/// The claim after a rewarded ad (at once while ads are removed or with an ad ticket).
void OnAd(UINewGift& self);
/// The bonus: the previous gift's gifts, the new gift's level of gifts, the gems flying; then OnClose.
void OnGet(UINewGift& self);
void FlyGem(UINewGift& self);
/// Refreshes the collection when it is loaded, then hides the window.
void OnClose(UINewGift& self);
/// Disposes every cell (their nodes go back to the pool).
void ReleaseIllustratedItem(UINewGift& self);
} // namespace UINewGiftSystem

class UINewGiftEventHandler final : public AUIEventHandler<UINewGift, UINewGiftViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
};

// The handler: a presented gift opens the window, or waits for it while it shows another gift.

class LiveGiftManualAvailableEventShowUINewGift final
    : public framework::AEvent<production::LiveGiftManualAvailableEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::LiveGiftManualAvailableEvent a) override;
};

// The tip

class ESNewGiftTipBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_Button{this, "E_Button"};
    ENode<uikit::Image> E_ButtonImage{this, "E_Button"};
    ENode<uikit::Image> E_GiftImg{this, "E_Button/E_GiftImg"};
};
class ESNewGiftTipBtn final : public UIWidget<ESNewGiftTipBtnViewComponent> {
public:
    framework::EntityRef<production::LiveGift> data;
};

namespace ESNewGiftTipBtnSystem {
/// Keeps the gift and loads the tip under `parent`; disposing the tip removes what it loaded.
async::Task<> Load(ESNewGiftTipBtn& self, framework::Entity* liveGift, scene::SceneObject* parent);
/// OnBtn is the button's only click listener.
void RegisterUIEvent(ESNewGiftTipBtn& self);
/// The gift's picture.
void Refresh(ESNewGiftTipBtn& self);
/// Presents the gift (the new gift window opens), then the tip goes.
void OnBtn(ESNewGiftTipBtn& self);
} // namespace ESNewGiftTipBtnSystem

} // namespace ui
