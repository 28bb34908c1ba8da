/*
 * Carries a side-bar information from its entry in the main window to the claim that pays it. The
 * entry loads its own prefab, and a press opens the window; once the window is bound to the same
 * information, the entry is taken off the main window and disposed. The window offers the plain
 * value through the decline and the multiplied value through either the ad button or the money
 * button. The decline pays here, while the multiplied claim goes through the model, and both
 * finish in OnClose. Entry, window and information are held by EntityRef across waits, because any
 * of them can be gone when the wait ends.
 */
#include "game/ui/offers/payout/SideBarInformation.h"

#include <string>

#include "game/config/AdConfig.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/offers/timed/TimedOffer.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActiveEx;
using offers::SideBarInformation;
using offers::SideBarInformationSystem::GetAdRewardValue;
using offers::SideBarInformationSystem::GetRewardValue;

// Dereferenced unchecked: the window must already have its view component.
UISideBarInformationViewComponent& ViewOf(const UISideBarInformation& self) {
    return *self.GetComponent<UISideBarInformationViewComponent>();
}

// The window shows the information first; only then does the entry go, so that a show that never binds it
// strands nothing.
async::Task<> OpenAndLeave(framework::EntityRef<ESSideBarInformation> entry) {
    ESSideBarInformation* pressed = entry.Get();
    SideBarInformation* information = pressed ? pressed->data.Get() : nullptr;
    UIComponent* windows = information ? Payout::SceneComponent<UIComponent>(*pressed) : nullptr;
    if (!windows) co_return;
    // Taken before the wait, while the pointer is known to be good; afterwards only this reference
    // may be asked about the information.
    const framework::EntityRef<SideBarInformation> shownInformation(*information);
    const framework::EntityRef<UIWindow> window =
        co_await UIComponentSystem::ShowWindow(*windows, UISideBarInformation::kWindowId, information);
    ESSideBarInformation* live = entry.Get();
    const UIWindow* shown = window.Get();
    const auto* claim = shown ? shown->GetComponent<UISideBarInformation>() : nullptr;
    // The test of `shownInformation` itself matters: if the information has gone, it and the
    // window's `data` could both be null and would compare equal.
    if (!live || !claim || !shownInformation || claim->data.Get() != shownInformation.Get()) co_return;
    // The main window drops the entry while it is still alive; disposing it first would pass a
    // dead entity to the removal.
    if (UIMain* main = GetMainWindow(*live)) UIMainSystem::RemoveSideBarInformation(*main, *live);
    live->Dispose();
}

} // namespace

// -- The entry ----------------------------------------------------------------------------------------------

async::Task<> ESSideBarInformationSystem::Load(ESSideBarInformation& self, SideBarInformation& information,
                                               scene::SceneObject* parent) {
    // The entry can be disposed while its prefab loads, so it is reached through this reference,
    // not through `self`, after the wait.
    const framework::EntityRef<ESSideBarInformation> entry(self);
    // Bound before the load starts. The information's prefab path is also read before the wait, so
    // nothing below needs the information again.
    self.data = information;
    framework::EntityScene* scene = self.Domain();
    if (!scene) co_return;
    scene::SceneObject* instance = co_await presentation::AssetManagementHelper::InstantiateAsync(
        *scene, information.DocData().EsPrefabPath.Str(), parent);
    ESSideBarInformation* live = entry.Get();
    if (!live) {
        // The entry went first and never stored the instance, so its destroy system had nothing to
        // release; it has to be released here.
        presentation::AssetManagementHelper::ReleaseInstance(*scene, instance);
        co_return;
    }
    // From here the entry is responsible for the instance, and its destroy system releases it
    // through `obj`.
    live->obj = instance;
    // The view needs the loaded instance to find its nodes, which is why it is added here and the
    // click is bound only after it.
    auto& view = live->AddComponent<ESSideBarInformationViewComponent>(instance);
    AddClick(*live, view.E_Button(), &OnBtn);
}

void ESSideBarInformationSystem::OnBtn(ESSideBarInformation& self) {
    // An entry whose information is gone ignores the press, as does one pressed while the window
    // is already up.
    if (!self.data || Payout::IsVisible(self, UISideBarInformation::kWindowId)) return;
    OpenAndLeave(self).Forget();
}

// Releases the instance only if the load had finished. With the load still running `obj` is empty,
// and Load releases the instance itself when it finds the entry gone.
void ESSideBarInformationDestroySystem::Destroy(ESSideBarInformation& self) {
    scene::SceneObject* instance = self.obj.Get();
    framework::EntityScene* scene = self.Domain();
    if (instance && scene) presentation::AssetManagementHelper::ReleaseInstance(*scene, instance);
    self.obj = {};
}

// -- The window ---------------------------------------------------------------------------------------------

void UISideBarInformationSystem::RegisterUIEvent(UISideBarInformation& self) {
    // The ad button and the money button share one handler. Refresh shows one or the other,
    // depending on whether rewarded ads are on, and both stand for the multiplied value.
    UISideBarInformationViewComponent& view = ViewOf(self);
    if (ESAdCurrencyValueBtn* ad = view.ES_AdCurrencyValueBtnInformation())
        AddClick(self, ad->View()->E_AdCurrencyValueButton(), &OnGetAdReward);
    if (ESMoneyBtn* money = view.ES_MoneyBtnInformation())
        AddClick(self, money->View()->E_MoneyButton(), &OnGetAdReward);
    TimedOffer::RegisterDecline(self, view.ES_NoThanksBtn(), &OnGetReward);
}

async::Task<> UISideBarInformationSystem::ShowWindowAsync(UISideBarInformation& self, framework::Entity* contextData) {
    SideBarInformation* information = ContextAs<SideBarInformation>(contextData);
    if (!information) co_return;
    self.data = *information;
    UISideBarInformationViewComponent& view = ViewOf(self);
    // Clears the picture left from the information shown before, so that it cannot appear beside
    // the new one until Refresh sets its own.
    if (uikit::Image* picture = view.E_BigImage()) picture->SetSprite(nullptr);
    TimedOffer::BindDecline(view.ES_NoThanksBtn(), self);
    Refresh(self).Forget();
}

// Lays the window out in one of two ways. With rewarded ads on, the money text shows the plain
// value and the ad button the multiplied one; with them off, both are hidden and the money button
// shows the multiplied value. A widget missing from the layout is passed over.
async::Task<> UISideBarInformationSystem::Refresh(UISideBarInformation& self) {
    const SideBarInformation* information = self.data.Get();
    if (!information) co_return;
    UISideBarInformationViewComponent& view = ViewOf(self);
    const double base = GetRewardValue(*information);
    const double byAd = GetAdRewardValue(*information);
    const bool adsOn = offers::IsRewardAdEnable(self);
    ESMoneyText* money = view.ES_MoneyTextInformation();
    ESAdCurrencyValueBtn* ad = view.ES_AdCurrencyValueBtnInformation();
    ESMoneyBtn* plain = view.ES_MoneyBtnInformation();
    if (ad) RichTextHelper::SetTextL10N(ad->View()->E_AdText(), UISideBarInformation::kAdCaptionKey);
    if (money) {
        SetActiveEx(money->View()->uiTransform, adsOn);
        if (adsOn) ESMoneyTextSystem::SetText(*money, base);
    }
    if (ad) {
        if (adsOn) ESAdCurrencyValueBtnSystem::SetText(*ad, byAd);
        ESAdCurrencyValueBtnSystem::SetActive(*ad, adsOn);
        ESAdCurrencyValueBtnSystem::SetMulText(*ad, information->DocData().RewardValue);
    }
    if (plain) {
        if (!adsOn) ESMoneyBtnSystem::SetText(*plain, byAd);
        ESMoneyBtnSystem::SetActive(*plain, !adsOn);
    }
    const config::DocSideBarInformation& row = information->DocData();
    if (uikit::Image* picture = view.E_BigImage()) picture->SetSprite(Payout::LoadPicture(self, row.SpritePath));
    Payout::WriteTitleAndDesc(view, row.Title, row.Desc);
}

// Pays the plain value. The value is read before OnClose, which removes the information.
void UISideBarInformationSystem::OnGetReward(UISideBarInformation& self, SideBarInformation& information) {
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, GetRewardValue(information), 0});
    Payout::PlayMoneySound(self);
    OnClose(self);
}

void UISideBarInformationSystem::OnGetAdReward(UISideBarInformation& self) {
    SideBarInformation* information = self.data.Get();
    if (!information) return;
    // Copied out now because the callback runs after the information has been removed and could no
    // longer read its row.
    const auto type = static_cast<int32_t>(information->DocData().Type);
    // The callback adds no currency: it plays the sound, tracks the event and closes. The window
    // is captured by reference, since it may be disposed before the callback runs.
    offers::SideBarInformationSystem::ClaimWithAd(
        *information, [window = framework::EntityRef<UISideBarInformation>(self), type] {
            // The claim removed the information: a window still bound to one shows another by now.
            UISideBarInformation* live = window.Get();
            if (!live || live->data) return;
            Payout::PlayMoneySound(*live);
            offers::ADSdkWrapper::TrackCustomEvent(
                economy::LoadedTables().Get<config::TbDesignEventConfig>()->SideBarInformationAd, {type});
            OnClose(*live);
        });
}

// The common end of both claims. After the multiplied claim `data` is already empty and the
// removal is skipped; after the plain one the information is removed here. The icons start from
// the money text even when Refresh has hidden it, as FlyFrom accepts a node that is not shown.
void UISideBarInformationSystem::OnClose(UISideBarInformation& self) {
    ESMoneyText* money = ViewOf(self).ES_MoneyTextInformation();
    Payout::FlyFrom(self, money ? money->View()->uiTransform.Get() : nullptr, UISideBarInformation::kFlyingIcons,
                    config::CurrencyType::Money);
    if (SideBarInformation* information = self.data.Get()) offers::SideBarInformationSystem::Remove(*information);
    Payout::HideWindow(self, UISideBarInformation::kWindowId);
}

void UISideBarInformationEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UISideBarInformation* window = uiWindow.GetComponent<UISideBarInformation>())
        UISideBarInformationSystem::RegisterUIEvent(*window);
}

async::Task<> UISideBarInformationEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    // Awaited so that the window is bound before this handler's task completes; OpenAndLeave
    // compares `data` after the show.
    if (UISideBarInformation* window = uiWindow.GetComponent<UISideBarInformation>())
        co_await UISideBarInformationSystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
