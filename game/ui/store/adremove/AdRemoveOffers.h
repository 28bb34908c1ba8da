#pragma once

// The three ad-removal offers, a ladder: all ads and interstitials side by side at first; once the
// interstitials are removed both give way to the rewarded-ad removal, which completes it. Each window that
// shows them (the store, the ad-removal window) has its own instances. A grant does not refresh the offer:
// the store refreshes its own instances on the grant events and the ad-removal window hides.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/store/offer/ESRealCurrencyBtn.h"

namespace ui {

class ESPermanentlyAdRemoveViewComponent final : public UIView {
public:
    ESNode<ESRealCurrencyBtn> ES_RealCurrencyBtn{this, "Bg/ES_RealCurrencyBtn"};
    ENode<uikit::Text> E_GemText{this, "Bg/LeftArea/ExrtraReward/E_ExtraReward_2/E_GemText"};
    ENode<uikit::Image> E_BgLight1{this, "Bg/LeftArea/E_BgLight1"};
    ENode<uikit::Image> E_AddIcon{this, "Bg/LeftArea/ExrtraReward/E_AddIcon"};
    ENode<uikit::Image> E_ExtraReward_1{this, "Bg/LeftArea/ExrtraReward/E_ExtraReward_1"};
    ENode<uikit::Image> E_Icon{this, "Bg/LeftArea/ExrtraReward/E_ExtraReward_1/E_Icon"};
    ENode<uikit::Image> E_Desc{this, "Bg/LeftArea/ExrtraReward/E_ExtraReward_1/E_Desc"};
    ENode<uikit::Text> E_Text{this, "Bg/LeftArea/ExrtraReward/E_ExtraReward_1/E_Desc/E_Text"};
    ENode<uikit::Image> E_ExtraReward_2{this, "Bg/LeftArea/ExrtraReward/E_ExtraReward_2"};
    ENode<uikit::Text> E_PermanentlyRemoveText{this, "Bg/E_PermanentlyRemoveText"};
};
class ESPermanentlyAdRemove final : public UIWidget<ESPermanentlyAdRemoveViewComponent> {
public:
    using Removal = offers::RemoveAllAdsPermanentlyComponent;
    framework::EntityRef<Removal> data;
};

class ESRemoveInterstitialAdViewComponent final : public UIView {
public:
    ESNode<ESRealCurrencyBtn> ES_RealCurrencyBtn{this, "Bg/ES_RealCurrencyBtn"};
    ENode<uikit::Image> E_BgLightStore{this, "Bg/LeftArea/E_BgLightStore"};
    ENode<uikit::Image> E_AddIcon{this, "Bg/LeftArea/E_AddIcon"};
    ENode<uikit::Image> E_ExtraRewardBg{this, "Bg/LeftArea/ExtraReward/E_ExtraRewardBg"};
    ENode<uikit::Image> E_ExtraRewardDesc{this, "Bg/LeftArea/ExtraReward/E_ExtraRewardDesc"};
    ENode<uikit::Text> E_Text{this, "Bg/LeftArea/ExtraReward/E_ExtraRewardDesc/E_Text"};
    ENode<uikit::Text> E_RemoveAdText{this, "Bg/E_RemoveAdText"};
    ENode<uikit::Text> E_RemoveAdText_1{this, "Bg/E_RemoveAdText_1"};
};
class ESRemoveInterstitialAd final : public UIWidget<ESRemoveInterstitialAdViewComponent> {
public:
    using Removal = offers::RemoveInterstitialAdComponent;
    framework::EntityRef<Removal> data;
};

class ESRemoveRewardAdViewComponent final : public UIView {
public:
    ESNode<ESRealCurrencyBtn> ES_RealCurrencyBtn{this, "Bg/ES_RealCurrencyBtn"};
    ENode<uikit::Text> E_Text{this, "Bg/LeftArea/ExtraReward/E_Text"};
    ENode<uikit::Image> E_BgLightStore{this, "Bg/LeftArea/E_BgLightStore"};
    ENode<uikit::Image> E_AddIcon{this, "Bg/LeftArea/E_AddIcon"};
    ENode<uikit::Image> E_ExtraRewardBg{this, "Bg/LeftArea/ExtraReward/E_ExtraRewardBg"};
    ENode<uikit::Text> E_RemoveAdText{this, "Bg/E_RemoveAdText"};
};
class ESRemoveRewardAd final : public UIWidget<ESRemoveRewardAdViewComponent> {
public:
    using Removal = offers::RemoveRewardAdComponent;
    framework::EntityRef<Removal> data;
};

// Each offer: RegisterUIEvent (the tap grants unless owned, then the reward popup), ShowWindow (the context
// is not used; Refresh) and Refresh (binds its removal, shows itself by the ladder, writes its bonus).

namespace ESPermanentlyAdRemoveSystem {
void RegisterUIEvent(ESPermanentlyAdRemove& self);
void ShowWindow(ESPermanentlyAdRemove& self, framework::Entity* contextData);
/// Shown while the interstitials are not removed on their own.
void Refresh(ESPermanentlyAdRemove& self);
} // namespace ESPermanentlyAdRemoveSystem

namespace ESRemoveInterstitialAdSystem {
void RegisterUIEvent(ESRemoveInterstitialAd& self);
void ShowWindow(ESRemoveInterstitialAd& self, framework::Entity* contextData);
/// Shown while neither all ads nor the interstitials are removed.
void Refresh(ESRemoveInterstitialAd& self);
} // namespace ESRemoveInterstitialAdSystem

namespace ESRemoveRewardAdSystem {
void RegisterUIEvent(ESRemoveRewardAd& self);
void ShowWindow(ESRemoveRewardAd& self, framework::Entity* contextData);
/// Shown once the interstitials are removed on their own; the context is not used.
void Refresh(ESRemoveRewardAd& self, framework::Entity* contextData = nullptr);
} // namespace ESRemoveRewardAdSystem

} // namespace ui
