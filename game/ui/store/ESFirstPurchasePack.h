#pragma once

// The store's free first-charge package: a countdown and a grey claim button while the package waits for
// the player's first purchase, a live claim button once a purchase activated it, and gone once it is taken
// or its countdown ran out. The countdown text is rewritten every frame while the store is shown.

#include <cstdint>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/store/OneTimePackages.h"
#include "game/offers/store/StoreEvents.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/TextWidgets.h"

namespace ui {

class ESFirstPurchasePackViewComponent final : public UIView {
public:
    ESNode<ESGetBtn> ES_GetBtn{this, "ES_GetBtn"};
    ESNode<ESGrayGetBtn> ES_GrayGetBtn{this, "ES_GrayGetBtn"};
    ESNode<ESTimeText> ES_TimeText{this, "ES_TimeText"};
    ENode<uikit::Image> E_BigImage{this, "E_BigImage"};
    ENode<uikit::Text> E_Desc{this, "E_BigImage/E_Desc"};
    ENode<uikit::Image> E_Image1{this, "Reward/E_Reward_1/E_Image1"};
    ENode<uikit::Text> E_Text1{this, "Reward/E_Reward_1/E_Text1"};
    ENode<uikit::Image> E_Image{this, "Reward/E_Reward_2/E_Image"};
    ENode<uikit::Text> E_Text{this, "Reward/E_Reward_2/E_Text"};
};
class ESFirstPurchasePack final : public UIWidget<ESFirstPurchasePackViewComponent> {
public:
    framework::EntityRef<offers::FirstChargePackageComponent> data;
    /// Between the store's show and hide: the countdown text follows every frame.
    bool isShow = false;
    /// The whole seconds the countdown text shows, so that a frame within the same second builds no text.
    std::optional<int64_t> shownSeconds;
};

namespace ESFirstPurchasePackSystem {
/// The claim as the live button's only action.
void RegisterUIEvent(ESFirstPurchasePack& self);
/// Binds the store's package, then Refresh.
void ShowWindow(ESFirstPurchasePack& self, framework::Entity* contextData);
void HideWindow(ESFirstPurchasePack& self);
/// Shown while the package can be: live or grey button by its activation, the countdown while it runs.
void Refresh(ESFirstPurchasePack& self);
/// The countdown left in days, hours, minutes and seconds.
void RefreshTime(ESFirstPurchasePack& self);
/// The reward popup, awaited until shown, then Refresh (which hides the taken package).
void ShowReward(ESFirstPurchasePack& self);
} // namespace ESFirstPurchasePackSystem

/// Every frame while the store is shown: RefreshTime.
class ESFirstPurchasePackUpdateSystem final : public framework::UpdateSystem<ESFirstPurchasePack> {
protected:
    void Update(ESFirstPurchasePack& self) override;
};

/// The package taken: its success display on the store's widget, shown or hidden; nothing before the store
/// was first shown.
class GetFreePackageRewardEventHandleUIRewardInfo final : public framework::AEvent<offers::GetFreePackageRewardEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, offers::GetFreePackageRewardEvent a) override;
};

} // namespace ui
