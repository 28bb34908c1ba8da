/*
 * Drives three widgets that pay currency for a rewarded ad: two store cards and one main-screen
 * button. ShowWindow binds a widget to its item in the scene's store model, and Refresh draws from
 * that item. A tap checks that a claim is left and hands the ad a callback; the callback claims on
 * the model, starts the flying icons and redraws. Counts and timers stay in the model, while a
 * widget holds only a reference that can turn up empty, so it is looked up again once the ad has
 * paid.
 */
#include "game/ui/store/StoreAdItems.h"

#include <string>

#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/ui/framework/TimeFormat.h"
#include "game/ui/framework/core/UIUtil.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActive;
using framework::ScriptBehaviourExtension::SetActiveEx;

// Fixed for each payout and independent of the amount: a claim of 10 gems and one of 50 both send
// five icons.
constexpr int32_t kFlyingIcons = 5;

// Null when the widget has no scene or either component is absent; PayWithAd then drops the tap
// without granting anything.
offers::AdViewComponent* AdView(const framework::Entity& widget) {
    const framework::EntityScene* scene = widget.Domain();
    const offers::AdComponent* ad = scene ? scene->GetComponent<offers::AdComponent>() : nullptr;
    return ad ? ad->GetComponent<offers::AdViewComponent>() : nullptr;
}

// The table is dereferenced without a test, so it must be loaded before a tap can reach PayWithAd.
const config::DocAdEventConfig& Placements() {
    return *economy::LoadedTables().Get<config::TbAdEventConfig>();
}

// When the scene, the store or the item is not found, `data` keeps what it held before, so a
// failed lookup does not clear an earlier binding.
template <class Item>
void Bind(framework::EntityRef<Item>& data, const framework::Entity& widget,
          Item* (*find)(const offers::InGameStoreComponent&)) {
    const framework::EntityScene* scene = widget.Domain();
    const auto* store = scene ? scene->GetComponent<offers::InGameStoreComponent>() : nullptr;
    if (Item* item = store ? find(*store) : nullptr) data = framework::EntityRef<Item>(*item);
}

// Its instantiations are passed to Bind as plain function pointers, which fixes the signature. A
// store lacking the family gives null, the same as a family lacking the item.
template <class Family, class Item> Item* AdItemOf(const offers::InGameStoreComponent& store) {
    const auto* family = store.GetComponent<Family>();
    return family ? family->template GetComponent<Item>() : nullptr;
}

void SetText(uikit::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void ShowNode(uikit::RectTransform* group, bool shown) {
    if (group) SetActiveEx(&group->Owner(), shown);
}

/// The cool-down's time left in minutes and seconds; 0 when the item has no timer.
void WriteCoolDown(uikit::Text* text, const offers::GemTradeAdItem* item) {
    if (!text) return;
    // restTime is in milliseconds: 90000 becomes 90.0 seconds, shown as a minute and a half. If
    // the formatter returns no value, the text is emptied so that no old time stays on screen.
    const economy::WrapRepeatedRestTimer* timer = item ? item->actionTimer.Get() : nullptr;
    const double seconds = timer ? static_cast<double>(timer->restTime) / 1000.0 : 0.0;
    text->SetText(TimeFormat::Translate(ETimeFormatType::Five, seconds).value_or(std::string()));
}

// The flight is started and not awaited, so the caller's Refresh runs while the icons are still
// moving. Without a scene or a source node there is just no animation; the claim has already been
// made by then.
void FlyFrom(framework::Entity& widget, scene::SceneObject* from, config::CurrencyType type) {
    framework::EntityScene* scene = widget.Domain();
    if (scene && from) UIUtil::FlyCurrency(*scene, from->GetTransform().Position(), kFlyingIcons, type).Forget();
}

template <class View> scene::SceneObject* NodeOf(ENode<uikit::Image> View::*image, View& view) {
    // The parentheses are required, because a call binds tighter than `.*`; the node member is
    // picked first and then called to get its image.
    uikit::Image* found = (view.*image)();
    return found ? &found->Owner() : nullptr;
}

/// Asks for the ad of `placement`; `onPaid` runs on the widget, if it still lives, whenever the ad pays.
template <class W>
void PayWithAd(W& self, config::ConfigString config::DocAdEventConfig::*placement, void (*onPaid)(W&)) {
    // `onPaid` is a plain function pointer and cannot capture, so whatever it needs has to be
    // reached from the live widget. The placement is a pointer to a table column, read only when a
    // tap gets this far.
    offers::AdViewComponent* view = AdView(self);
    if (!view) return;
    offers::AdViewComponentSystem::ShowRewarded(*view, (Placements().*placement).View(),
                                                [widget = framework::EntityRef<W>(self), onPaid] {
                                                    if (W* live = widget.Get()) onPaid(*live);
                                                });
}

/// The claims left of the day's maximum on the ad-count button.
template <class Item> void WriteClaims(ESAdCountBtn* button, const Item& item) {
    if (button) ESAdCountBtnSystem::SetText(*button, item.claimedRewardTimes, item.DocData().MaxTimes);
}

/// The ad-count button while a claim is left, the sold-out cover otherwise.
template <class View> void ShowClaimsOrSoldOut(View& view, bool canClaim) {
    // Button and cover are driven by one flag in opposite directions, so they are not both
    // switched on by the same call.
    if (ESAdCountBtn* button = view.ES_AdCountBtn()) ESAdCountBtnSystem::SetActive(*button, canClaim);
    ShowNode(view.EG_SoldOut(), !canClaim);
}

} // namespace

// The store's gem item

void ESGemTradeAdItemSystem::RegisterUIEvent(ESGemTradeAdItem& self) {
    if (ESAdCountBtn* button = self.View()->ES_AdCountBtn())
        ESAdCountBtnSystem::AddListener(*button, [widget = framework::EntityRef<ESGemTradeAdItem>(self)] {
            if (ESGemTradeAdItem* live = widget.Get()) OnGemAdItem(*live);
        });
}

void ESGemTradeAdItemSystem::ShowWindow(ESGemTradeAdItem& self, framework::Entity*) {
    // Bind has to come first: Refresh returns at once while `data` is empty and would leave the
    // card as the layout drew it.
    Bind(self.data, self, &AdItemOf<offers::GemTradeComponent, offers::GemTradeAdItem>);
    Refresh(self);
}

void ESGemTradeAdItemSystem::Refresh(ESGemTradeAdItem& self) {
    const offers::GemTradeAdItem* item = self.data.Get();
    if (!item) return;
    auto* view = self.View();
    // This branch only switches the card off, and nothing further down switches it back on, unlike
    // the main screen's button, which reactivates itself.
    if (!offers::IsRewardAdEnable(self)) {
        SetActiveEx(view->uiTransform, false);
        return;
    }
    SetText(view->E_Reward(), std::to_string(offers::GemTradeAdItemSystem::GetRewardValue(*item)));
    ShowClaimsOrSoldOut(*view, offers::GemTradeAdItemSystem::CanClaimReward(*item));
    // The countdown is decided apart from the claim, so it can stand beside the button as well as
    // beside the sold-out cover.
    ShowNode(view->EG_TimeCount(), offers::GemTradeAdItemSystem::HasTimer(*item));
    RefreshText(self);
    WriteClaims(view->ES_AdCountBtn(), *item);
}

void ESGemTradeAdItemSystem::RefreshText(ESGemTradeAdItem& self) {
    WriteCoolDown(self.View()->E_TimeText(), self.data.Get());
}

void ESGemTradeAdItemSystem::OnGemAdItem(ESGemTradeAdItem& self) {
    const offers::GemTradeAdItem* item = self.data.Get();
    // This first check avoids playing an ad for nothing. It does not settle the claim, since the
    // count can change before the ad pays; ClaimReward decides then.
    if (!item || !offers::GemTradeAdItemSystem::CanClaimReward(*item)) return;
    // W is named explicitly because it cannot be deduced from a lambda; once it is fixed, the
    // captureless lambda converts to the function pointer.
    PayWithAd<ESGemTradeAdItem>(self, &config::DocAdEventConfig::GemTradeAdItemReward, [](ESGemTradeAdItem& paid) {
        offers::GemTradeAdItem* claimed = paid.data.Get();
        // A refused claim ends here, with no icons and no redraw, so the player is not shown a
        // payout that was not made.
        if (!claimed || !offers::GemTradeAdItemSystem::ClaimReward(*claimed)) return;
        FlyFrom(paid, NodeOf(&ESGemTradeAdItemViewComponent::E_Image, *paid.View()), config::CurrencyType::Gem);
        Refresh(paid);
    });
}

// The store's musical-coin item

void ESMusicalCoinTradeAdItemSystem::RegisterUIEvent(ESMusicalCoinTradeAdItem& self) {
    if (ESAdCountBtn* button = self.View()->ES_AdCountBtn())
        ESAdCountBtnSystem::AddListener(*button, [widget = framework::EntityRef<ESMusicalCoinTradeAdItem>(self)] {
            if (ESMusicalCoinTradeAdItem* live = widget.Get()) OnMusicalCoinAdItem(*live);
        });
}

void ESMusicalCoinTradeAdItemSystem::ShowWindow(ESMusicalCoinTradeAdItem& self, framework::Entity*) {
    Bind(self.data, self, &AdItemOf<offers::MusicalCoinTradeComponent, offers::MusicalCoinTradeAdItem>);
    Refresh(self);
}

// No ad-enabled test and no timer here: the card is not hidden by this method, and with no claims
// left it shows the cover.
void ESMusicalCoinTradeAdItemSystem::Refresh(ESMusicalCoinTradeAdItem& self) {
    const offers::MusicalCoinTradeAdItem* item = self.data.Get();
    if (!item) return;
    auto* view = self.View();
    SetText(view->E_Reward(), std::to_string(offers::MusicalCoinTradeAdItemSystem::GetRewardValue(*item)));
    ShowClaimsOrSoldOut(*view, offers::MusicalCoinTradeAdItemSystem::CanClaimReward(*item));
    WriteClaims(view->ES_AdCountBtn(), *item);
}

void ESMusicalCoinTradeAdItemSystem::OnMusicalCoinAdItem(ESMusicalCoinTradeAdItem& self) {
    const offers::MusicalCoinTradeAdItem* item = self.data.Get();
    if (!item || !offers::MusicalCoinTradeAdItemSystem::CanClaimReward(*item)) return;
    PayWithAd<ESMusicalCoinTradeAdItem>(
        self, &config::DocAdEventConfig::MusicalCoinTradeAdItemReward, [](ESMusicalCoinTradeAdItem& paid) {
            // The item is fetched again through the widget, because the pointer checked at the tap
            // may no longer be valid when the ad pays.
            offers::MusicalCoinTradeAdItem* claimed = paid.data.Get();
            if (!claimed || !offers::MusicalCoinTradeAdItemSystem::ClaimReward(*claimed)) return;
            FlyFrom(paid, NodeOf(&ESMusicalCoinTradeAdItemViewComponent::E_Image, *paid.View()),
                    config::CurrencyType::MusicalCoin);
            Refresh(paid);
        });
}

// The main screen's gem button

void ESStoreAdGemSystem::RegisterUIEvent(ESStoreAdGem& self) {
    if (uikit::Button* button = self.View()->E_StoreAdGemBtn())
        button->OnClick().Add([widget = framework::EntityRef<ESStoreAdGem>(self)] {
            if (ESStoreAdGem* live = widget.Get()) OnStoreAdGem(*live);
        });
}

void ESStoreAdGemSystem::ShowWindow(ESStoreAdGem& self, framework::Entity*) {
    Bind(self.data, self, &AdItemOf<offers::GemTradeComponent, offers::GemTradeAdItem>);
    Refresh(self);
}

// Unlike the store cards, a missing item hides this button instead of leaving it as it was, so it
// does not appear before the store model is ready.
void ESStoreAdGemSystem::Refresh(ESStoreAdGem& self) {
    const offers::GemTradeAdItem* item = self.data.Get();
    const framework::EntityScene* scene = self.Domain();
    const auto* store = scene ? scene->GetComponent<offers::InGameStoreComponent>() : nullptr;
    const economy::WrapFeatureComponent* feature = store ? store->uiMainAdGemFeatureComponent.Get() : nullptr;
    auto* view = self.View();
    // The order matters: the null tests on `item` and `feature` must stay ahead of the calls that
    // dereference them.
    if (!item || !feature || !economy::WrapFeatureComponentSystem::IsActivate(*feature) ||
        !offers::IsRewardAdEnable(self) || !offers::GemTradeAdItemSystem::CanClaimReward(*item)) {
        SetActiveEx(view->uiTransform, false);
        return;
    }
    // Reached only with a claim left. With two claims left and the timer running, the countdown
    // takes the button's place; when the timer is gone, the next Refresh swaps them back.
    const bool coolingDown = offers::GemTradeAdItemSystem::HasTimer(*item);
    SetActive(view->E_StoreAdGemBtn(), !coolingDown);
    ShowNode(view->EG_TimeInfo(), coolingDown);
    if (ESGemText* gems = view->ES_GemText())
        SetText(gems->View()->E_GemValueText(), std::to_string(offers::GemTradeAdItemSystem::GetRewardValue(*item)));
    // An earlier Refresh may have switched the root off, so it is switched on again here, after
    // the amount and the button state are set.
    SetActiveEx(view->uiTransform, true);
    RefreshText(self);
}

void ESStoreAdGemSystem::RefreshText(ESStoreAdGem& self) {
    WriteCoolDown(self.View()->E_TimeText(), self.data.Get());
}

void ESStoreAdGemSystem::OnStoreAdGem(ESStoreAdGem& self) {
    const offers::GemTradeAdItem* item = self.data.Get();
    if (!item || !offers::GemTradeAdItemSystem::CanClaimReward(*item)) return;
    // A separate placement from the store card's, yet the claim is made on the same item, so both
    // draw on one daily count.
    PayWithAd<ESStoreAdGem>(self, &config::DocAdEventConfig::ESGemTradeAdItemReward, [](ESStoreAdGem& paid) {
        offers::GemTradeAdItem* claimed = paid.data.Get();
        if (!claimed || !offers::GemTradeAdItemSystem::ClaimReward(*claimed)) return;
        // This image sits on the button's own node, so the gems leave from the button. The
        // position is read before Refresh, which hides the whole widget if that was the last
        // claim.
        FlyFrom(paid, NodeOf(&ESStoreAdGemViewComponent::E_StoreAdGemBtnImage, *paid.View()),
                config::CurrencyType::Gem);
        Refresh(paid);
    });
}

} // namespace ui
