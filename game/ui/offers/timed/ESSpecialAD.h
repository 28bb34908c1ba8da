#pragma once

// The main screen's button of one special ad (one per type): nothing while the ad is not on screen or cools
// down, the button while it waits for the player, the glowing effect with the boost's countdown while it
// runs. A tap opens the special-ad window on the ad.

#include <cstdint>
#include <optional>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

class ESSpecialADViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_SpecialAdsBtn{this, "E_SpecialAdsBtn"};
    ENode<uikit::Image> E_SpecialAdsBtnImage{this, "E_SpecialAdsBtn"};
    ENode<uikit::Image> E_Icon{this, "E_SpecialAdsBtn/E_Icon"};
    ENode<uikit::Image> E_SpecialAdsEffect{this, "E_SpecialAdsEffect"};
    ENode<uikit::Text> E_CountDown{this, "E_SpecialAdsEffect/E_CountDown"};
};

class ESSpecialAD final : public UIWidget<ESSpecialADViewComponent> {
public:
    /// The special ad the button stands for; the world's special-ad component owns it.
    framework::EntityRef<offers::SpecialAd> data;
    /// The whole second the countdown text shows.
    std::optional<int64_t> shownSeconds;
};

namespace ESSpecialADSystem {

/// The button's click opens the window (added to its listeners).
void RegisterUIEvent(ESSpecialAD& self);
/// A special ad becomes `data`, then Refresh; any other context is ignored.
void ShowWindow(ESSpecialAD& self, framework::Entity* contextData);
/// Hidden unless the ad is on screen with its component active; then hidden while it cools down, the effect
/// while its boost runs, else the button. Nothing while no ad is bound.
void Refresh(ESSpecialAD& self);
/// The boost's time left in style Five ("mm:ss"), written only when it changes.
void RefreshTimeText(ESSpecialAD& self);
/// Opens the special-ad window on `data`.
void OnBtn(ESSpecialAD& self);

} // namespace ESSpecialADSystem

/// Every frame, while an ad is bound: RefreshTimeText.
class ESSpecialADUpdateSystem final : public framework::UpdateSystem<ESSpecialAD> {
protected:
    void Update(ESSpecialAD& self) override;
};

} // namespace ui
