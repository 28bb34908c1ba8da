/*
 * Carries one opening of the window from show to hide. A show binds the feature into `data`, has
 * the model choose the producers and starts Refresh, which fills texts and buttons and starts the
 * loads of the cells and the picture. The button handlers reach the feature through Shown, so they
 * need an earlier show that bound one. `opening` and `list` link the cell loads to the hide: the
 * hide raises the counter and empties the list, and a load compares the counter when it arrives.
 */
#include "game/ui/offers/timed/UISideBarSelectiveFeature.h"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWidgetHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/main/windows/Portrait.h"
#include "game/ui/offers/timed/TimedOffer.h"

namespace ui {
namespace {

using offers::SideBarSelectiveFeatureSystem::GetActionDuration;

inline constexpr std::string_view kAdCaptionKey = "侧边选择界面/广告按钮";
inline constexpr std::string_view kDurationKey = "疯狂制作界面/时间";

// Dereferences without a check, so the view component must be attached to the window entity before
// a method here runs.
UISideBarSelectiveFeatureViewComponent& ViewOf(const UISideBarSelectiveFeature& self) {
    return *self.GetComponent<UISideBarSelectiveFeatureViewComponent>();
}

// `data` resolves to null before the first show and after the feature is gone; a caller then stops
// with an exception instead of working on null.
offers::SideBarSelectiveFeature& Shown(const UISideBarSelectiveFeature& self) {
    offers::SideBarSelectiveFeature* feature = self.data.Get();
    if (!feature) throw std::logic_error("UISideBarSelectiveFeature: no selective feature is shown");
    return *feature;
}

// The skin of the producer's reset count; a count past the row's list wears its last skin (said once per
// row and count), so that a producer reset further than the art goes keeps a face.
std::string SkinOf(const production::Producer& producer) {
    // With three skins, counts 0, 1 and 2 take their own entries, while a count of 5 is logged and
    // takes entry 2. A row without skins gives an empty name, and that early return is also what
    // keeps `size() - 1` at the end from wrapping around.
    const config::DocProducer& row = producer.DocData();
    if (row.SkinList.empty()) return {};
    // Clamped before the cast: a negative count turned into size_t would be huge and pick the last
    // skin instead of the first.
    const auto reset = static_cast<size_t>(std::max(0, production::ProducerSystem::GetReset(producer)));
    if (reset < row.SkinList.size()) return row.SkinList[reset].Str();
    // Static, so the record outlives cells and windows, and reopening the window does not log the
    // same pair again.
    static std::set<std::pair<int32_t, size_t>> logged;
    if (logged.emplace(row.Id, reset).second)
        framework::LogPrinter::Error("SkinList of producer row " + std::to_string(row.Id) + " has no entry " +
                                     std::to_string(reset) + "; its last one is used");
    return row.SkinList[row.SkinList.size() - 1].Str();
}

// Null passes through, which lets LoadItems find a missing content image with one test of the
// node.
scene::SceneObject* NodeOf(uikit::Image* image) {
    return image ? &image->Owner() : nullptr;
}

} // namespace

// -- The avatar cell -------------------------------------------------------------------------------------

void ESSelectiveFeatureItemSystem::ShowWindow(ESSelectiveFeatureItem& self, framework::Entity* contextData) {
    // LoadItem may pass null here when its producer went away during the load; the cell then stays
    // unbound but still exists.
    production::Producer* producer = ContextAs<production::Producer>(contextData);
    if (!producer) return;
    self.data = *producer;
    Refresh(self).Forget();
}

async::Task<> ESSelectiveFeatureItemSystem::Refresh(ESSelectiveFeatureItem& self) {
    const production::Producer* producer = self.data.Get();
    if (!producer) co_return;
    // The path and the skin are taken from the producer before the wait, and the producer pointer
    // is not used after it.
    co_await LoadPortrait(self, self.View()->EG_CharacterAvatar(), producer->DocData().SkeletonDataPath.Str(),
                          SkinOf(*producer));
}

// -- The window ------------------------------------------------------------------------------------------

void UISideBarSelectiveFeatureSystem::Open(offers::SideBarSelectiveFeature& feature) {
    // A feature outside a scene, or a scene without a UI component, opens nothing. The feature
    // travels as the context entity that ShowWindowAsync casts back.
    framework::EntityScene* scene = feature.Domain();
    if (UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        UIComponentSystem::ShowWindow(*windows, UISideBarSelectiveFeature::kWindowId, &feature).Forget();
}

void UISideBarSelectiveFeatureSystem::RegisterUIEvent(UISideBarSelectiveFeature& self) {
    UISideBarSelectiveFeatureViewComponent& view = ViewOf(self);
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, Bound(self, &OnGetAdReward));
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
    // The close button's own hide is not registered: closing here is a decline, and OnNoThanks hides.
    if (ESCloseBtn* close = view.ES_CloseBtn()) AddClick(self, close->View()->E_CloseButton(), &OnNoThanks);
}

async::Task<> UISideBarSelectiveFeatureSystem::ShowWindowAsync(UISideBarSelectiveFeature& self,
                                                               framework::Entity* contextData) {
    offers::SideBarSelectiveFeature* feature = ContextAs<offers::SideBarSelectiveFeature>(contextData);
    if (!feature) co_return;
    self.data = *feature;
    if (ESCloseBtn* close = ViewOf(self).ES_CloseBtn())
        ESCloseBtnSystem::ShowWindow(*close, self.GetParent<UIWindow>());
    // Has to come before Refresh: LoadItems makes its cells from the feature's chosen producers,
    // so they must be settled by then.
    offers::SideBarSelectiveFeatureSystem::ChooseItems(*feature);
    // Not awaited, so the show completes without waiting for the picture.
    Refresh(self).Forget();
}

async::Task<> UISideBarSelectiveFeatureSystem::Refresh(UISideBarSelectiveFeature& self) {
    const offers::SideBarSelectiveFeature& feature = Shown(self);
    UISideBarSelectiveFeatureViewComponent& view = ViewOf(self);
    // Only adds cells and never clears old ones, so Refresh is meant to run once per opening, with
    // the hide in between emptying the list.
    LoadItems(self);
    if (ESTimeImg* clock = view.ES_TimeImg(); clock && clock->View()->ES_TimeText())
        RichTextHelper::SetTextL10N(clock->View()->ES_TimeText()->View()->E_TimeText(), kDurationKey,
                                    TimedOffer::DurationText(GetActionDuration(feature)));
    const config::DocSideBarSelectiveFeature& row = feature.DocData();
    // An empty key leaves the label with the text it already has; the description follows the same
    // rule.
    if (!row.UITitle.empty()) RichTextHelper::SetTextL10N(view.E_Title(), row.UITitle);
    if (!row.UIDesc.empty()) RichTextHelper::SetTextL10N(view.E_Desc(), row.UIDesc);
    ESAdBtn* adBtn = view.ES_AdBtn();
    if (adBtn) RichTextHelper::SetTextL10N(adBtn->View()->E_AdText(), kAdCaptionKey);
    // While firstTimeFreeAction is true the get button shows; once it is false the ad button takes
    // over as long as rewarded ads are on. OnGet reads the same flag, which keeps the claim in
    // step with the button.
    TimedOffer::ShowClaimButton(adBtn, view.ES_GetBtn(), TimedOffer::ClaimsByAd(feature, feature.firstTimeFreeAction));

    // The window can be disposed while the picture loads, so after the wait only this reference is
    // used, not `self` or `view`.
    const framework::EntityRef<UISideBarSelectiveFeature> window(self);
    std::shared_ptr<const assets::Sprite> picture = co_await TimedOffer::LoadPicture(self, row.SpritePath);
    if (UISideBarSelectiveFeature* live = window.Get())
        if (uikit::Image* image = ViewOf(*live).E_BigImage()) image->SetSprite(std::move(picture));
}

void UISideBarSelectiveFeatureSystem::LoadItems(UISideBarSelectiveFeature& self) {
    const offers::SideBarSelectiveFeature& feature = Shown(self);
    scene::SceneObject* parent = NodeOf(ViewOf(self).E_ItemContent());
    if (!parent) return;
    // The loads are started without waiting for one another. A null info is skipped, whereas an
    // info whose producer no longer resolves still gets a cell: three infos with one null give two
    // cells.
    for (const std::shared_ptr<offers::EntityInfo>& info : feature.selectedProducerInfos)
        if (info)
            LoadItem(self, parent, offers::SideBarSelectiveFeatureSystem::GetProducerFromInfo(feature, *info)).Forget();
}

async::Task<> UISideBarSelectiveFeatureSystem::LoadItem(UISideBarSelectiveFeature& self, scene::SceneObject* parent,
                                                        production::Producer* producer) {
    framework::EntityScene* scene = self.Domain();
    if (!scene || !parent) co_return;
    // Both the window and the producer may go away during the load, so they are held as references
    // that can be asked again afterwards.
    const framework::EntityRef<UISideBarSelectiveFeature> window(self);
    const framework::EntityRef<production::Producer> shown(producer);
    // Say the counter is 4 here. A hide during the load makes it 5, and the arriving cell sees 4
    // against 5 and is dropped, even if the window is open again by then.
    const int32_t opening = self.opening;
    // Captures the scene and not the window, so the node can be given back after the window is
    // gone. The scene has to outlive the cell.
    NodeReturn giveBack = [scene](scene::SceneObject& node) {
        presentation::AssetManagementHelper::ReleaseInstance(*scene, &node);
    };
    async::Task<scene::SceneObject*> instantiating = presentation::AssetManagementHelper::InstantiateAsync(
        *scene, std::string(presentation::ResourcesPathWrap::ESSelectiveFeatureItem()), parent);
    ESSelectiveFeatureItem* cell = co_await UIWidgetHelper::AddPooledWidgetAsync<ESSelectiveFeatureItem>(
        self, std::move(instantiating), std::move(giveBack));
    if (!cell) co_return;
    UISideBarSelectiveFeature* live = window.Get();
    // This cell is not in `list` yet, so the hide could not have released it; it has to be
    // disposed here or it would stay under the content node.
    if (!live || live->opening != opening) {
        cell->Dispose();
        co_return;
    }
    // Resolved again after the wait. Even when this gives null the cell is listed below, so that
    // the hide finds and disposes it.
    ESSelectiveFeatureItemSystem::ShowWindow(*cell, shown.Get());
    live->list.emplace_back(*cell);
}

void UISideBarSelectiveFeatureSystem::ReleaseIllustratedItem(UISideBarSelectiveFeature& self) {
    // Raised so that loads still under way fail their check in LoadItem and dispose their own
    // cells.
    ++self.opening;
    // The list is emptied before the first Dispose, so nothing that a disposal sets off can meet a
    // half-released list. Cells that are already gone resolve to null and are skipped.
    for (const framework::EntityRef<ESSelectiveFeatureItem>& cell : std::exchange(self.list, {}))
        if (ESSelectiveFeatureItem* live = cell.Get()) live->Dispose();
}

void UISideBarSelectiveFeatureSystem::OnGet(UISideBarSelectiveFeature& self) {
    offers::SideBarSelectiveFeature& feature = Shown(self);
    if (feature.firstTimeFreeAction) {
        static_cast<void>(offers::SideBarSelectiveFeatureSystem::ClaimReward(feature));
    } else {
        static_cast<void>(offers::SideBarSelectiveFeatureSystem::ClaimGetReward(feature));
    }
    // OnClose and not OnNoThanks: a claim must not count as a decline or start the cool-down.
    OnClose(self);
}

void UISideBarSelectiveFeatureSystem::OnGetAdReward(UISideBarSelectiveFeature& self) {
    // There is no OnClose here. The window stays up until the grant callback runs, so an ad that
    // brings no grant leaves the player with the offer still open.
    static_cast<void>(
        offers::SideBarSelectiveFeatureSystem::ClaimWithAd(Shown(self), TimedOffer::CloseWhenGranted(self)));
}

void UISideBarSelectiveFeatureSystem::OnNoThanks(UISideBarSelectiveFeature& self) {
    offers::SideBarSelectiveFeature& feature = Shown(self);
    // Both model calls come before the hide. The cells on screen do not depend on the producer
    // infos that StartNewOne forgets, since each holds its own reference to a producer.
    offers::AdInterstitialCounterComponentSystem::AddDeclineOf(feature);
    offers::SideBarSelectiveFeatureSystem::StartNewOne(feature);
    OnClose(self);
}

void UISideBarSelectiveFeatureSystem::OnClose(UISideBarSelectiveFeature& self) {
    TimedOffer::HideWindow(self, UISideBarSelectiveFeature::kWindowId);
}

void UISideBarSelectiveFeatureEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UISideBarSelectiveFeature>())
        UISideBarSelectiveFeatureSystem::RegisterUIEvent(*window);
}

async::Task<> UISideBarSelectiveFeatureEventHandler::OnShowWindowAsync(UIWindow& uiWindow,
                                                                       framework::Entity* contextData) {
    // The wait covers the binding and the choice of producers only; cells and picture may still be
    // loading when it ends.
    if (auto* window = uiWindow.GetComponent<UISideBarSelectiveFeature>())
        co_await UISideBarSelectiveFeatureSystem::ShowWindowAsync(*window, contextData);
}

void UISideBarSelectiveFeatureEventHandler::OnHideWindow(UIWindow& uiWindow) {
    // Releasing at the hide and not in OnClose also covers hides that do not pass through OnClose,
    // such as the one after a granted ad.
    if (auto* window = uiWindow.GetComponent<UISideBarSelectiveFeature>())
        UISideBarSelectiveFeatureSystem::ReleaseIllustratedItem(*window);
}

} // namespace ui
