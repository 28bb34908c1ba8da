/*
 * Binds the store's first-charge package to its widget and keeps the buttons, countdown and reward
 * popup in step with it. ShowWindow stores a reference to the package in data, which the later
 * methods read, so until it has run they find no package and do nothing. A claim click only calls
 * GetReward on the package; the popup comes separately, when GetFreePackageRewardEvent reaches the
 * handler at the end, which calls ShowReward.
 */
#include "game/ui/store/ESFirstPurchasePack.h"

#include <cmath>

#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/widgets/RewardItems.h"
#include "game/ui/framework/windows/UIReward.h"
#include "game/ui/store/StoreRefreshHandlers.h"

namespace ui {

void ESFirstPurchasePackSystem::RegisterUIEvent(ESFirstPurchasePack& self) {
    if (ESGetBtn* claim = self.View()->ES_GetBtn())
        ESGetBtnSystem::AddListener(*claim, [widget = framework::EntityRef<ESFirstPurchasePack>(self)] {
            // Both references are resolved at click time, so the listener can be registered before
            // ShowWindow binds a package, and a click with either one gone does nothing.
            ESFirstPurchasePack* live = widget.Get();
            if (offers::FirstChargePackageComponent* package = live ? live->data.Get() : nullptr)
                offers::FirstChargePackageComponentSystem::GetReward(*package);
        });
}

void ESFirstPurchasePackSystem::ShowWindow(ESFirstPurchasePack& self, framework::Entity*) {
    self.isShow = true;
    // If no scene or package is found, data keeps its earlier reference.
    if (const framework::EntityScene* scene = self.Domain())
        if (auto* package = offers::InGameStoreComponentSystem::GetFamily<offers::FirstChargePackageComponent>(*scene))
            self.data = framework::EntityRef<offers::FirstChargePackageComponent>(*package);
    Refresh(self);
}

void ESFirstPurchasePackSystem::HideWindow(ESFirstPurchasePack& self) {
    self.isShow = false;
}

void ESFirstPurchasePackSystem::Refresh(ESFirstPurchasePack& self) {
    const offers::FirstChargePackageComponent* package = self.data.Get();
    if (!package) return;
    auto* view = self.View();
    framework::ScriptBehaviourExtension::SetActiveEx(view->uiTransform,
                                                     offers::FirstChargePackageComponentSystem::CanShow(*package));
    // The two buttons take opposite values of isActive, so one replaces the other.
    if (ESGetBtn* live = view->ES_GetBtn()) ESGetBtnSystem::SetActive(*live, package->isActive);
    if (ESGrayGetBtn* gray = view->ES_GrayGetBtn()) ESGrayGetBtnSystem::SetActive(*gray, !package->isActive);
    if (ESTimeText* time = view->ES_TimeText())
        ESTimeTextSystem::SetActive(*time, offers::FirstChargePackageComponentSystem::HasTimer(*package));
    RefreshTime(self);
}

void ESFirstPurchasePackSystem::RefreshTime(ESFirstPurchasePack& self) {
    const offers::FirstChargePackageComponent* package = self.data.Get();
    const economy::WrapRepeatedRestTimer* timer = package ? package->actionTimer.Get() : nullptr;
    ESTimeText* time = self.View()->ES_TimeText();
    if (!timer || !time) return;
    const float seconds = static_cast<float>(timer->restTime) / 1000.0f;
    // The whole second comes from the same float that SetText receives, rounded back to
    // milliseconds before the division. A restTime of 172799999 becomes 172800.0f, so whole is
    // 172800, not 172799.
    const int64_t whole = std::llround(static_cast<double>(seconds) * 1000.0) / 1000;
    // At 2900 and then 2100 ms whole stays 2 and the text is kept; at 1999 it becomes 1 and is
    // rewritten. The empty initial value lets the first call through.
    if (self.shownSeconds == whole) return;
    self.shownSeconds = whole;
    ESTimeTextSystem::SetText(*time, ETimeFormatType::Four, seconds);
}

void ESFirstPurchasePackSystem::ShowReward(ESFirstPurchasePack& self) {
    const offers::FirstChargePackageComponent* package = self.data.Get();
    const framework::EntityScene* scene = self.Domain();
    UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr;
    if (!package || !windows) return;
    UIRewardSystem::ShowGranted(*windows, UIRewardImportDataFactory::New(self, package->DocData().RewardSet, false));
    Refresh(self);
}

void ESFirstPurchasePackUpdateSystem::Update(ESFirstPurchasePack& self) {
    if (self.isShow) ESFirstPurchasePackSystem::RefreshTime(self);
}

async::Task<> GetFreePackageRewardEventHandleUIRewardInfo::Run(framework::EntityScene& scene,
                                                               offers::GetFreePackageRewardEvent) {
    UIInGameStore* store = StoreRefresh::FindStore(scene);
    framework::Entity* widget =
        store ? UIInGameStoreSystem::FixedWidget(*store, StoreFixed::FirstPurchasePack) : nullptr;
    // The cast of a null widget gives null, so this one test also covers a store that was not
    // found.
    if (auto* pack = dynamic_cast<ESFirstPurchasePack*>(widget)) ESFirstPurchasePackSystem::ShowReward(*pack);
    co_return;
}

} // namespace ui
