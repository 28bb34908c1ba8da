#pragma once

// The end of a selective feature's boost: the pop-up that offers one more stretch of it on the same
// producers for a rewarded ad (by the get button once rewarded ads are removed), opened when the boost runs
// out unless it was extended once already. Declining starts the cool-down, after which other producers are
// drawn. An end that comes while the pop-up shows the other feature waits its turn (ShowOrQueue), so that
// no feature is left on an ended countdown.

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

class UISideBarSelectFeaturerExtendViewComponent final : public UIView {
public:
    ENode<uikit::Text> E_Text{this, "Panel/MiddleArea/E_Time/E_Text"};
    ENode<uikit::Image> E_BigImage{this, "Panel/MiddleArea/E_BigImage"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Text> E_Desc{this, "Panel/MiddleArea/E_Desc"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ESNode<ESAdBtn> ES_AdBtn{this, "Panel/ES_AdBtn"};
    ESNode<ESNoThanksBtn> ES_NothanksBtn{this, "Panel/ES_NothanksBtn"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Image> E_Time{this, "Panel/MiddleArea/E_Time"};
    ENode<uikit::Image> E_AddTimeIcon{this, "Panel/MiddleArea/E_AddTimeIcon"};
};

class UISideBarSelectFeaturerExtend final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UISideBarSelectFeaturerExtend;

    /// The feature offered for extension; the world's selective-feature component owns it.
    framework::EntityRef<offers::SideBarSelectiveFeature> data;
};

namespace UISideBarSelectFeaturerExtendSystem {

void RegisterUIEvent(UISideBarSelectFeaturerExtend& self);
/// A selective feature becomes `data`, the decline button fades in, and Refresh starts; any other context
/// leaves the pop-up as it was.
async::Task<> ShowWindowAsync(UISideBarSelectFeaturerExtend& self, framework::Entity* contextData);
/// The extension's duration, the title and description, the caption and the ad button while rewarded ads
/// are on (else the get button), then the picture.
async::Task<> Refresh(UISideBarSelectFeaturerExtend& self);
/// The extension without an ad, then OnClose.
void OnGet(UISideBarSelectFeaturerExtend& self);
/// The extension paid by an ad through the model, which closes the pop-up once it is granted.
void OnGetAdReward(UISideBarSelectFeaturerExtend& self);
/// The declined feature forgets its producers and cools down; the pop-up is hidden by then.
void OnNoThanks(UISideBarSelectFeaturerExtend& self, offers::SideBarSelectiveFeature& declined);
void OnClose(UISideBarSelectFeaturerExtend& self);

} // namespace UISideBarSelectFeaturerExtendSystem

class UISideBarSelectFeaturerExtendEventHandler final
    : public AUIEventHandler<UISideBarSelectFeaturerExtend, UISideBarSelectFeaturerExtendViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

/// A selective feature's boost ended: the extension pop-up offers it unless it was extended once.
class SideBarSelectiveFeatureActionStopEventCheckUIShow final
    : public framework::AEvent<offers::SideBarSelectiveFeatureActionStopEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, offers::SideBarSelectiveFeatureActionStopEvent a) override;
};

} // namespace ui
