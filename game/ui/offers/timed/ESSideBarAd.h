#pragma once

// A side-bar boost of the main screen (double income, double speed): its button while it may be claimed,
// a bar draining over the boost while it runs, nothing while its feature is closed or it cools down. Every
// claim costs a rewarded ad; once rewarded ads are removed the button claims for free up to a daily count,
// which it shows.

#include "engine/ui/RectTransform.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/Bars.h"

namespace ui {

class ESSideBarAdViewComponent final : public UIView {
public:
    ESNode<ESAdCountBtn1> ES_AdCountBtn1{this, "ES_AdCountBtn1"};
    ENode<uikit::RectTransform> EG_TimeInfo{this, "EG_TimeInfo"};
    ESNode<ESProgressBar> ES_ProgressBar{this, "EG_TimeInfo/Bg/ES_ProgressBar"};
};

class ESSideBarAd final : public UIWidget<ESSideBarAdViewComponent> {
public:
    framework::EntityRef<offers::SideBarAd> data;
};

namespace ESSideBarAdSystem {

/// The button's click claims (added to its listeners).
void RegisterUIEvent(ESSideBarAd& self);
/// A side-bar ad becomes `data`, then Refresh; any other context is ignored.
void ShowWindow(ESSideBarAd& self, framework::Entity* contextData);
/// Hidden while the feature is closed; the running boost's bar wins over a cool-down, which hides the
/// widget; otherwise the button with today's count.
void Refresh(ESSideBarAd& self);
/// The bar's fill: the share of the boost left.
void RefreshTimeText(ESSideBarAd& self);
/// The model's claim (an ad, or a plain claim up to the daily count), then Refresh.
void OnAdDouble(ESSideBarAd& self);

} // namespace ESSideBarAdSystem

/// Every frame, while an ad is bound: RefreshTimeText.
class ESSideBarAdUpdateSystem final : public framework::UpdateSystem<ESSideBarAd> {
protected:
    void Update(ESSideBarAd& self) override;
};

} // namespace ui
