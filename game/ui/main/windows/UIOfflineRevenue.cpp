/*
 * Shows the money earned offline and pays it through one of three buttons. The amounts live in the
 * scene's OfflineRevenueComponent, not in the window, so drawing and paying both go back to that
 * component. Refresh picks the layout by whether rewarded ads are on: with ads, a text shows the
 * plain amount and the ad button the multiplied one; without, the money button shows the
 * multiplied amount. Each payment runs through Claim, which pays first and then plays the sound
 * and sends the coins flying.
 */
#include "game/ui/main/windows/UIOfflineRevenue.h"

#include <string>

#include "game/config/AdConfig.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/OfflineRevenueComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/WorldView.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/WidgetSupport.h"

namespace ui {
namespace {

namespace OfflineRevenueComponentSystem = economy::OfflineRevenueComponentSystem;

// Localization keys that must match the text table exactly; they are not display text.
constexpr std::string_view kAdCaptionKey = "离线收益界面/广告";
constexpr std::string_view kDescKey = "离线收益界面/描述";

// Dereferenced unchecked: the view component has to be on the window's entity before any of the
// functions below run.
UIOfflineRevenueViewComponent& ViewOf(const UIOfflineRevenue& self) {
    return *self.GetComponent<UIOfflineRevenueViewComponent>();
}

// Looked up anew at each use; null when the window has no scene or the scene has no such
// component.
economy::OfflineRevenueComponent* Offer(const UIOfflineRevenue& self) {
    framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<economy::OfflineRevenueComponent>() : nullptr;
}

std::string MoneyText(double amount) {
    return RichTextHelper::GetAdMoneyFormat(economy::NumberUnitConversion::ToUnit(amount, 1000, 3));
}

// Pays through the model, then the sound and the coins.
void Claim(UIOfflineRevenue& self, void (*pay)(economy::OfflineRevenueComponent&)) {
    // `pay` selects the amount: ClaimReward for the plain one, ClaimAdReward for the multiplied
    // one.
    if (economy::OfflineRevenueComponent* offer = Offer(self)) pay(*offer);
    framework::EntityScene* scene = self.Domain();
    presentation::WorldViewSystem::PlayMoneySound(scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr);
    UIOfflineRevenueSystem::FlyParticle(self);
}

} // namespace

void UIOfflineRevenueSystem::RegisterUIEvent(UIOfflineRevenue& self) {
    UIOfflineRevenueViewComponent& view = ViewOf(self);
    if (ESAdCurrencyValueBtn* ad = view.ES_AdCurrencyValueBtnOfflineRevenue())
        AddClick(self, ad->View()->E_AdCurrencyValueButton(), &OnGetAdReward);
    if (ESMoneyBtn* money = view.ES_MoneyBtnOffline()) ESMoneyBtnSystem::AddListener(*money, Bound(self, &OnGet));
    // A click on the close button has two parts: the button's own handling, registered first, and
    // OnGetReward, which pays. Closing this window is therefore also a claim.
    if (ESCloseBtn* close = view.ES_CloseBtn()) {
        ESCloseBtnSystem::RegisterUIEvent(*close);
        AddClick(self, close->View()->E_CloseButton(), &OnGetReward);
    }
}

async::Task<> UIOfflineRevenueSystem::ShowWindowAsync(UIOfflineRevenue& self, framework::Entity*) {
    // The close button is given the UIWindow it belongs to at every show, before the amounts are
    // drawn.
    if (ESCloseBtn* close = ViewOf(self).ES_CloseBtn())
        ESCloseBtnSystem::ShowWindow(*close, self.GetParent<UIWindow>());
    Refresh(self);
    co_return;
}

// Changes only what is drawn, so it can run again while the window is open. For example, with a
// plain amount of 100 and a multiplied one of 200, ads on gives the text 100 and the ad button
// 200; ads off hides both and puts 200 on the money button.
void UIOfflineRevenueSystem::Refresh(UIOfflineRevenue& self) {
    UIOfflineRevenueViewComponent& view = ViewOf(self);
    ESAdCurrencyValueBtn* ad = view.ES_AdCurrencyValueBtnOfflineRevenue();
    if (ad) RichTextHelper::SetTextL10N(ad->View()->E_AdText(), kAdCaptionKey);
    economy::OfflineRevenueComponent* offer = Offer(self);
    // Without an offer both amounts are drawn as zero.
    const double plain = offer ? OfflineRevenueComponentSystem::GetRewardValue(*offer) : 0;
    const double multiplied = offer ? OfflineRevenueComponentSystem::GetAdRewardValue(*offer) : 0;
    ESMoneyText* desc = view.ES_MoneyText_OfflineRevenue();
    ESMoneyBtn* money = view.ES_MoneyBtnOffline();
    const bool adsOn = offers::IsRewardAdEnable(self);
    if (desc) {
        ESMoneyTextSystem::SetActive(*desc, adsOn);
        if (adsOn) RichTextHelper::SetTextL10N(desc->View()->E_MoneyValueText(), kDescKey, MoneyText(plain));
    }
    if (money) ESMoneyBtnSystem::SetActive(*money, !adsOn);
    if (ad) ESAdCurrencyValueBtnSystem::SetActive(*ad, adsOn);
    if (adsOn) {
        if (ad) {
            ESAdCurrencyValueBtnSystem::SetText(*ad, multiplied);
            ESAdCurrencyValueBtnSystem::SetMulText(*ad,
                                                   offer ? OfflineRevenueComponentSystem::GetOfflineAdMul(*offer) : 0);
        }
    } else if (money) {
        ESMoneyBtnSystem::SetText(*money, multiplied);
    }
}

void UIOfflineRevenueSystem::OnGetAdReward(UIOfflineRevenue& self) {
    const config::DocAdEventConfig& placements = *economy::LoadedTables().Get<config::TbAdEventConfig>();
    // The ad may take the focus away and give it back before it pays: the offer stays pending meanwhile,
    // and the window stays as it is, so the reward still pays the multiplied amount.
    offers::ShowRewardedFor(self, placements.OfflineRevenueReward.View(),
                            [window = framework::EntityRef<UIOfflineRevenue>(self)] {
                                // The window may be gone when the ad pays out, so the callback
                                // holds an EntityRef and ends here if it no longer resolves.
                                UIOfflineRevenue* live = window.Get();
                                if (!live) return;
                                Claim(*live, &OfflineRevenueComponentSystem::ClaimAdReward);
                                OnClose(*live);
                            });
}

// The money button is active only while ads are off, and it pays the multiplied amount that
// Refresh wrote on it.
void UIOfflineRevenueSystem::OnGet(UIOfflineRevenue& self) {
    Claim(self, &OfflineRevenueComponentSystem::ClaimAdReward);
    OnClose(self);
}

void UIOfflineRevenueSystem::OnGetReward(UIOfflineRevenue& self) {
    // The ad state is read at the click. With ads on, closing gives up the multiplier and takes
    // the plain amount; with ads off there is no ad to decline, so closing pays the same as the
    // money button.
    Claim(self, offers::IsRewardAdEnable(self) ? &OfflineRevenueComponentSystem::ClaimReward
                                               : &OfflineRevenueComponentSystem::ClaimAdReward);
}

void UIOfflineRevenueSystem::FlyParticle(UIOfflineRevenue& self) {
    framework::EntityScene* scene = self.Domain();
    ESMoneyText* desc = ViewOf(self).ES_MoneyText_OfflineRevenue();
    // The coins start at the amount text's node, which Refresh switches off while ads are off but
    // which still serves as their starting point. OnGet and the ad callback hide the window only
    // after this position has been read.
    const scene::SceneObject* from = desc ? desc->View()->UITransform() : nullptr;
    if (!scene || !from) return;
    UIUtil::FlyCurrency(*scene, from->GetTransform().Position(), UIOfflineRevenue::kFlyingIcons,
                        config::CurrencyType::Money)
        .Forget();
}

void UIOfflineRevenueSystem::OnClose(UIOfflineRevenue& self) {
    framework::EntityScene* scene = self.Domain();
    if (UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        UIComponentSystem::HideWindow(*windows, UIOfflineRevenue::kWindowId);
}

void UIOfflineRevenueEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UIOfflineRevenue>()) UIOfflineRevenueSystem::RegisterUIEvent(*window);
}

async::Task<> UIOfflineRevenueEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (auto* window = uiWindow.GetComponent<UIOfflineRevenue>())
        co_await UIOfflineRevenueSystem::ShowWindowAsync(*window, contextData);
}

// Redraws the open window from the current offer and ad state, without registering clicks again or
// paying anything.
void UIOfflineRevenueEventHandler::OnRefreshWindow(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UIOfflineRevenue>()) UIOfflineRevenueSystem::Refresh(*window);
}

} // namespace ui
