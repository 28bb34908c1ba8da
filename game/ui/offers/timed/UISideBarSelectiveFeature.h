#pragma once

// The selective feature's window: the three producers the boost is for, each in an avatar cell wearing the
// skin of its resets, the feature's picture, title and description, the time a claim gives, and its
// claims: the first one free by the get button, later ones for a rewarded ad (by the get button again once
// rewarded ads are removed). Closing without a claim counts a no-thanks and starts the cool-down, after
// which other producers are drawn. The cells are made for each opening and released at its hide.

#include <cstdint>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/production/producer/Producer.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/Bars.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

// -- The avatar cell -------------------------------------------------------------------------------------

class ESSelectiveFeatureItemViewComponent final : public UIView {
public:
    ENode<anim::SkeletonGraphic> EG_CharacterAvatar{this, "EG_CharacterAvatar"};
    ENode<uikit::Image> E_ItemBg{this, "E_ItemBg"};
};

class ESSelectiveFeatureItem final : public UIWidget<ESSelectiveFeatureItemViewComponent> {
public:
    /// The producer the cell shows; its line owns it.
    framework::EntityRef<production::Producer> data;
};

namespace ESSelectiveFeatureItemSystem {

/// A producer becomes `data`, then Refresh; any other context leaves the cell as instantiated.
void ShowWindow(ESSelectiveFeatureItem& self, framework::Entity* contextData);
/// The producer's skeleton on the avatar, in the skin of its reset count (the row's last skin past the end
/// of its list), in its setup pose.
async::Task<> Refresh(ESSelectiveFeatureItem& self);

} // namespace ESSelectiveFeatureItemSystem

// -- The window ------------------------------------------------------------------------------------------

class UISideBarSelectiveFeatureViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_ItemContent{this, "Panel/MiddleArea/E_ItemContent"};
    ESNode<ESTimeImg> ES_TimeImg{this, "Panel/ES_TimeImg"};
    ENode<uikit::Image> E_BigImage{this, "Panel/MiddleArea/E_BigImage"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Text> E_Desc{this, "Panel/MiddleArea/E_Desc"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ESNode<ESAdBtn> ES_AdBtn{this, "Panel/ES_AdBtn"};
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
};

class UISideBarSelectiveFeature final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UISideBarSelectiveFeature;

    /// The feature shown; the world's selective-feature component owns it.
    framework::EntityRef<offers::SideBarSelectiveFeature> data;
    /// The avatar cells of the current opening, in the order their loads finished.
    std::vector<framework::EntityRef<ESSelectiveFeatureItem>> list;
    /// Counts the openings that ended: a cell whose load began in an earlier one is released on arrival.
    int32_t opening = 0;
};

namespace UISideBarSelectiveFeatureSystem {

/// Shows the window on `feature` (fire and forget): a window already up keeps its feature.
void Open(offers::SideBarSelectiveFeature& feature);
void RegisterUIEvent(UISideBarSelectiveFeature& self);
/// A selective feature becomes `data`, its producers are drawn (once per offer: a reopening shows the same
/// ones), and Refresh starts; any other context leaves the window as it was.
async::Task<> ShowWindowAsync(UISideBarSelectiveFeature& self, framework::Entity* contextData);
/// The cells, the time a claim gives, the title and description, the caption and the claim button, then
/// the picture.
async::Task<> Refresh(UISideBarSelectiveFeature& self);
/// A cell for each chosen producer, under the content rect.
void LoadItems(UISideBarSelectiveFeature& self);
/// One cell for `producer` (null: a producer that no longer resolves, whose cell stays unbound).
async::Task<> LoadItem(UISideBarSelectiveFeature& self, scene::SceneObject* parent, production::Producer* producer);
/// The window hid: every cell goes, and cells still loading go as they arrive.
void ReleaseIllustratedItem(UISideBarSelectiveFeature& self);
/// The free first claim, or a plain one once it is taken; the window closes even when the model refuses it.
void OnGet(UISideBarSelectiveFeature& self);
/// The claim paid by an ad through the model, which closes the window once it is granted.
void OnGetAdReward(UISideBarSelectiveFeature& self);
/// No claim: a no-thanks is counted, the producers are forgotten and the cool-down starts, then OnClose.
void OnNoThanks(UISideBarSelectiveFeature& self);
void OnClose(UISideBarSelectiveFeature& self);

} // namespace UISideBarSelectiveFeatureSystem

class UISideBarSelectiveFeatureEventHandler final
    : public AUIEventHandler<UISideBarSelectiveFeature, UISideBarSelectiveFeatureViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
};

} // namespace ui
