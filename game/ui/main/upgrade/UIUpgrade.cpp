/*
 * Fills, refreshes and closes the upgrade window and its rows. A show starts a pooled load for the
 * conductor and one per producer, and each load adds its card or row to the window when its object
 * arrives, so a refresh works on whatever is there at that moment. Events reach the window through
 * the refresh bindings and end in the same refresh. A close runs in the background: it plays the
 * hide tween, waits, then hides, and a new open can call it off through the closing flag and the
 * pending token. Entities are held by EntityRef across waits, because they may be gone afterwards.
 */
#include "game/ui/main/upgrade/UIUpgrade.h"

#include <string>
#include <string_view>

#include "engine/tween/TweenAnimation.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/AdComponent.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/assets/ScaledGameTimer.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/effects/TweenWrap.h"
#include "game/scene/views/ProducerView.h"
#include "game/ui/framework/core/UIWidgetHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/main/upgrade/UpgradeParts.h"

namespace ui {
namespace {

using economy::GameStatsType;
using framework::ScriptBehaviourExtension::SetActive;
using framework::ScriptBehaviourExtension::SetActiveEx;

// Milliseconds on the scaled game timer. The hide follows this wait and not the tween's end, so a
// value shorter than the "Hide" tween would cut the slide off.
constexpr double kCloseMs = 300;
// Seconds, unlike the close wait above.
constexpr float kScrollSeconds = 0.5f;

// Find on these parts can give null, and a found part can lack a callback, so callers test both
// before they call.
const UpgradeParts& Parts() {
    return framework::EntityEventSystem::Instance()->Slots<UpgradeParts>();
}

UIUpgradeViewComponent& ViewOf(const UIUpgrade& self) {
    return *self.GetComponent<UIUpgradeViewComponent>();
}

// Null while the entity has no scene or the scene has no pool; the loads then end without adding
// anything.
presentation::SceneObjectPoolContainer* PoolOf(const framework::Entity& self) {
    framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<presentation::SceneObjectPoolContainer>() : nullptr;
}

UIComponent* WindowsOf(const framework::Entity& self) {
    framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<UIComponent>() : nullptr;
}

/// Plays the window's authored tween `play` from its start, stopping `stopped` where it stands: the show and
/// hide tweens drive the same values.
void PlayTween(const UIUpgrade& self, std::string_view play, std::string_view stopped) {
    scene::SceneObject* root = ViewOf(self).UITransform();
    if (!root) return;
    std::vector<tween::TweenAnimation*> animations;
    root->GetComponents(animations);
    // The root can carry several tweens, told apart by their ids, so both ids are looked for in
    // one pass. A root with neither id is left as it is.
    for (tween::TweenAnimation* animation : animations) {
        if (animation->Id() == stopped) animation->Stop();
        if (animation->Id() == play) animation->ReStart();
    }
}

// A closing sheet lets taps through to the screen under it while it slides away.
void TakeTaps(const UIUpgrade& self, bool takes) {
    scene::SceneObject* root = ViewOf(self).UITransform();
    if (auto* group = root ? root->GetComponent<uikit::CanvasGroup>() : nullptr) group->SetBlocksRaycasts(takes);
}

// Both tutorial fingers of this window hang on this one node; their conditions exclude each other
// through HasClickCloseUpgradeBtn.
scene::SceneObject* GuideAnchor(UIUpgrade& self) {
    uikit::RectTransform* guide = ViewOf(self).EG_Guide();
    return guide ? &guide->Owner() : nullptr;
}

async::Task<> LoadConductorItem(UIUpgrade& self, scene::SceneObject* parent,
                                production::ProductionLineConductor& conductor) {
    presentation::SceneObjectPoolContainer* pool = PoolOf(self);
    if (!pool) co_return;
    // Taken before the wait: window, conductor and pool can each be disposed while the object
    // loads, and the plain references must not be used after it.
    const framework::EntityRef<UIUpgrade> window(self);
    const framework::EntityRef<production::ProductionLineConductor> data(conductor);
    const framework::EntityRef<presentation::SceneObjectPoolContainer> owner(*pool);
    scene::SceneObject* node = co_await presentation::SceneObjectPoolContainerSystem::FetchAsync(
        *pool, std::string(presentation::ResourcesPathWrap::ESConductorInfo()), parent);
    if (!node) co_return;
    // With the window gone nobody else would return the object, so it goes straight back to the
    // pool, if that still lives.
    UIUpgrade* live = window.Get();
    if (!live) {
        if (auto* container = owner.Get()) presentation::SceneObjectPoolContainerSystem::Recycle(*container, node);
        co_return;
    }
    // Stored before the part is looked up, so that HideWindow can return the object even when
    // there is no card to put on it.
    live->conductorObject = node;
    const HostedWidget* card = Parts().Find(UpgradePart::ConductorInfo);
    if (!card) co_return;
    framework::Entity& widget = card->add(*live, node);
    live->esConductorInfo = widget;
    if (card->registerUIEvent) card->registerUIEvent(widget);
    // The conductor may have gone during the load, in which case the card is shown with a null
    // context.
    if (card->showWindow) card->showWindow(widget, data.Get());
}

// Loads one row. The pool is reached through a reference both here and in the return callback,
// since that callback can run long after this coroutine has ended.
async::Task<> LoadItem(UIUpgrade& self, scene::SceneObject* parent, production::Producer& producer) {
    presentation::SceneObjectPoolContainer* pool = PoolOf(self);
    if (!pool) co_return;
    const framework::EntityRef<UIUpgrade> window(self);
    const framework::EntityRef<production::Producer> data(producer);
    const framework::EntityRef<presentation::SceneObjectPoolContainer> owner(*pool);
    // Handed over with the row, so disposing the row returns its object. The conductor's object
    // has no such callback and is recycled by hand in HideWindow.
    NodeReturn giveBack = [owner](scene::SceneObject& node) {
        if (auto* container = owner.Get()) presentation::SceneObjectPoolContainerSystem::Recycle(*container, &node);
    };
    async::Task<scene::SceneObject*> fetching = presentation::SceneObjectPoolContainerSystem::FetchAsync(
        *pool, std::string(presentation::ResourcesPathWrap::ESUpgradeItem()), parent);
    ESUpgradeItem* row =
        co_await UIWidgetHelper::AddPooledWidgetAsync<ESUpgradeItem>(self, std::move(fetching), std::move(giveBack));
    UIUpgrade* live = window.Get();
    if (!row || !live) co_return;
    // Events come first because RegisterUIEvent also creates the level-up bar, and ShowWindow
    // skips a bar that does not exist yet.
    ESUpgradeItemSystem::RegisterUIEvent(*row);
    ESUpgradeItemSystem::ShowWindow(*row, data.Get());
    // Appended when the load finishes, so the list follows arrival and not chain order. If the
    // second producer's object comes before the first's, its row is entry 0.
    live->itemList.emplace_back(*row);
}

// Starts the loads without waiting for them. Nothing here clears earlier rows: that is
// HideWindow's work, so each show relies on a hide having gone before it.
void LoadItems(UIUpgrade& self) {
    framework::EntityScene* scene = self.Domain();
    production::World* world = scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr;
    if (!world) return;
    uikit::Image* content = ViewOf(self).E_Content();
    scene::SceneObject* parent = content ? &content->Owner() : nullptr;
    // The card's load is started ahead of the rows' loads. A world without a conductor still gets
    // its rows.
    if (auto* conductor = world->GetComponent<production::ProductionLineConductor>())
        LoadConductorItem(self, parent, *conductor).Forget();
    const auto* lines = world->GetComponent<production::ProductionLineComponent>();
    if (!lines) return;
    production::ProductionLineComponentSystem::ForEachLine(*lines, [&](production::ProductionLine& line) {
        production::ProducerComponentSystem::ForEachProducer(
            production::ProductionLineSystem::GetProducerComponent(line),
            [&](production::Producer& producer) { LoadItem(self, parent, producer).Forget(); });
    });
}

async::Task<> Close(UIUpgrade& self) {
    // Set before anything else, so that a second tap during the wait is turned away by OnClose.
    self.closing = true;
    if (economy::GameStatsComponent* stats = Stats(self)) {
        using economy::GameStatsComponentSystem::GetBool;
        using economy::GameStatsComponentSystem::SetBool;
        // One close sets at most one flag: the first close sets the first, the second close the
        // second, and later ones neither. RefreshGuide and RefreshGuide1 read these flags to drop
        // their fingers.
        if (!GetBool(*stats, GameStatsType::HasClickCloseUpgradeBtn))
            SetBool(*stats, GameStatsType::HasClickCloseUpgradeBtn);
        else if (!GetBool(*stats, GameStatsType::HasSecondClickCloseUpgradeBtn))
            SetBool(*stats, GameStatsType::HasSecondClickCloseUpgradeBtn);
    }
    framework::EntityScene* scene = self.Domain();
    if (auto* camera = scene ? scene->GetComponent<presentation::CameraViewComponent>() : nullptr)
        presentation::CameraViewComponentSystem::DisableOffsetOnUpgradePanel(*camera);
    PlayTween(self, "Hide", "Show");
    TakeTaps(self, false);
    // A fresh token for each close. The local one is what this coroutine checks after its wait,
    // while the window's copy is the one CancelClose cancels, so an older cancelled close cannot
    // affect a newer one.
    const async::CancellationToken cancelled;
    self.pendingClose = cancelled;
    const framework::EntityRef<UIUpgrade> window(self);
    co_await framework::ScaleTimerComponentSystem::WaitAsync(presentation::ScaledGameTimer(), kCloseMs, cancelled);
    UIUpgrade* live = window.Get();
    // A cancelled close must end here: CancelClose has already reset the flag and shown the window
    // again, and going on would hide a window in use.
    if (!live || cancelled.IsCancelled()) co_return;
    // Cleared before the hide, so the window is ready for its next close when it is shown again.
    live->closing = false;
    if (UIComponent* windows = WindowsOf(*live)) UIComponentSystem::HideWindow(*windows, UIUpgrade::kWindowId);
}

} // namespace

// Rewarded ads override the daily cap. With the feature on and no timer running, a day at its cap
// gives true when ads are on (true || false) and false when they are off (false || false). A
// running timer gives false whatever the other two say.
bool GetStarsOffered(bool featureOn, bool reappearRunning, bool rewardAds, bool dailyAtMax) {
    return featureOn && !reappearRunning && (rewardAds || !dailyAtMax);
}

// Rows

void ESUpgradeItemSystem::RegisterUIEvent(ESUpgradeItem& self) {
    ESUpgradeItemViewComponent& view = *self.View();
    const HostedWidget* bar = Parts().Find(UpgradePart::UpgradeBar);
    // The bar is made only when none is held, so registering again does not add a second one to
    // the same node.
    if (bar && !self.upgradeBar) {
        uikit::RectTransform* node = view.ES_UpgradeBar();
        self.upgradeBar = bar->add(view, node ? &node->Owner() : nullptr);
    }
    if (framework::Entity* made = self.upgradeBar.Get(); made && bar->registerUIEvent) bar->registerUIEvent(*made);
    if (ESUpgradeUnlock* unlock = view.ES_UpgradeUnlock()) ESUpgradeUnlockSystem::RegisterUIEvent(*unlock);
    if (ESUpgradePreparingInfo* preparing = view.ES_UpgradePreparingInfo())
        ESUpgradePreparingInfoSystem::RegisterUIEvent(*preparing);
}

// The context is null when the producer went away while the row's object was loading; the row then
// keeps no producer and its Refresh returns at once.
void ESUpgradeItemSystem::ShowWindow(ESUpgradeItem& self, framework::Entity* contextData) {
    auto* producer = ContextAs<production::Producer>(contextData);
    if (!producer) return;
    // Must be set before the Refresh at the end, which reads the producer from here and not from
    // the context.
    self.data = *producer;
    ESUpgradeItemViewComponent& view = *self.View();
    const HostedWidget* bar = Parts().Find(UpgradePart::UpgradeBar);
    if (framework::Entity* made = self.upgradeBar.Get(); made && bar && bar->showWindow)
        bar->showWindow(*made, producer);
    if (ESUpgradeUnlock* unlock = view.ES_UpgradeUnlock()) ESUpgradeUnlockSystem::ShowWindow(*unlock, producer);
    if (ESUpgradePreparingInfo* preparing = view.ES_UpgradePreparingInfo())
        ESUpgradePreparingInfoSystem::ShowWindow(*preparing, producer);
    Refresh(self);
}

void ESUpgradeItemSystem::Refresh(ESUpgradeItem& self) {
    const production::Producer* producer = self.data.Get();
    if (!producer) return;
    ESUpgradeItemViewComponent& view = *self.View();
    const production::ProductionLine* line = production::ProducerSystem::GetProductionLine(*producer);
    // The line decides first. While it is not available the parts are skipped altogether, and they
    // catch up in the first refresh after it becomes available.
    if (!line || !economy::FeatureGroup::IsManualAvailable(*line)) {
        SetActiveEx(view.uiTransform, false);
        return;
    }
    SetActiveEx(view.uiTransform, true);
    // The bar's place shows with a working producer, whether or not its family drew the bar.
    if (uikit::RectTransform* barNode = view.ES_UpgradeBar())
        SetActiveEx(&barNode->Owner(), economy::FeatureGroup::IsManualAvailable(*producer));
    const HostedWidget* bar = Parts().Find(UpgradePart::UpgradeBar);
    if (framework::Entity* made = self.upgradeBar.Get(); made && bar && bar->refresh) bar->refresh(*made);
    if (ESUpgradeUnlock* unlock = view.ES_UpgradeUnlock()) ESUpgradeUnlockSystem::Refresh(*unlock);
    if (ESUpgradePreparingInfo* preparing = view.ES_UpgradePreparingInfo())
        ESUpgradePreparingInfoSystem::Refresh(*preparing);
}

// The window

void UIUpgradeSystem::RegisterUIEvent(UIUpgrade& self) {
    UIUpgradeViewComponent& view = ViewOf(self);
    // The close button is a widget of its own, so its inner button is reached through its view.
    if (ESCloseBtn* close = view.ES_CloseBtn()) AddClick(self, close->View()->E_CloseButton(), &OnClose);
    AddClick(self, view.E_Get5Stars(), &OnGetStars);
}

async::Task<> UIUpgradeSystem::ShowWindowAsync(UIUpgrade& self, framework::Entity*) {
    // Hidden by another hand while its own close waited: that close is over.
    CancelClose(self);
    // Needed even though CancelClose does the same: after a close that ran to its end the closing
    // flag is already false, so CancelClose returns early and the sheet would still let taps
    // through.
    TakeTaps(self, true);
    LoadItems(self);
    // Brings the header and fingers up to date at once. Rows that arrive later refresh themselves
    // in their own ShowWindow.
    Refresh(self);
    PlayTween(self, "Show", "Hide");
    co_return;
}

void UIUpgradeSystem::Refresh(UIUpgrade& self) {
    if (framework::Entity* card = self.esConductorInfo.Get())
        if (const HostedWidget* part = Parts().Find(UpgradePart::ConductorInfo); part && part->refresh)
            part->refresh(*card);
    // A reference may outlive its row, so dead ones are passed over.
    for (const framework::EntityRef<ESUpgradeItem>& row : self.itemList)
        if (ESUpgradeItem* live = row.Get()) ESUpgradeItemSystem::Refresh(*live);
    framework::EntityScene* scene = self.Domain();
    const production::World* world = scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr;
    UIUpgradeViewComponent& view = ViewOf(self);
    // Without a current world the button and the star total keep what they last showed; the two
    // fingers are still refreshed below.
    if (world) {
        const economy::WrapFeatureComponent* feature = world->uiUpgradeGetStarsFeatureComponent.Get();
        const economy::WrapRepeatedTimer* reappear = world->getStarsRepeatedTimer.Get();
        const economy::WrapDailyTimes* daily = world->starDailyTimes.Get();
        // A missing feature counts as off and hides the button, while a missing timer counts as
        // not running and a missing daily counter as below its cap.
        SetActive(view.E_Get5Stars(),
                  GetStarsOffered(feature && economy::WrapFeatureComponentSystem::IsActivate(*feature),
                                  reappear && economy::WrapRepeatedTimerSystem::HasTimer(*reappear),
                                  offers::IsRewardAdEnable(self),
                                  daily && economy::WrapDailyTimesSystem::IsMax(*daily)));
        if (uikit::Text* stars = view.E_StarCountValue())
            stars->SetText(std::to_string(production::WorldSystem::GetTotalStar(*world)));
    }
    RefreshGuide(self);
    RefreshGuide1(self);
}

void UIUpgradeSystem::ScrollToPosition(UIUpgrade& self) {
    uikit::ScrollRect* scroll = ViewOf(self).E_ScrollView();
    if (!scroll) return;
    // Two scrolls running together would pull the list to and fro, so the old one ends first.
    self.scrollTween.Kill();
    // A vertical position of 0 is the bottom of the list and 1 its top.
    self.scrollTween =
        tween::VerticalNormalizedPosition(presentation::TweenWrap::Tweens(), *scroll, 0.0f, kScrollSeconds);
}

void UIUpgradeSystem::HideWindow(UIUpgrade& self) {
    // The window itself returns the card's object, so this has to happen before the handle is
    // cleared.
    if (presentation::SceneObjectPoolContainer* pool = PoolOf(self))
        presentation::SceneObjectPoolContainerSystem::Recycle(*pool, self.conductorObject.Get());
    self.conductorObject = {};
    if (framework::Entity* card = self.esConductorInfo.Get()) card->Dispose();
    self.esConductorInfo = {};
    // Each row's object goes back to the pool with its row.
    for (const framework::EntityRef<ESUpgradeItem>& row : self.itemList)
        if (ESUpgradeItem* live = row.Get()) live->Dispose();
    // Emptied so that the next show, which builds new rows, does not start with references to
    // disposed ones.
    self.itemList.clear();
}

void UIUpgradeSystem::OnClose(UIUpgrade& self) {
    // Without this check a quick double tap would run two closes: the first would set
    // HasClickCloseUpgradeBtn, the second HasSecondClickCloseUpgradeBtn, and the second tutorial
    // finger would never show.
    if (!self.closing) Close(self).Forget();
}

void UIUpgradeSystem::CancelClose(UIUpgrade& self) {
    // Returning early keeps an ordinary open from replaying the "Show" tween here.
    if (!self.closing) return;
    self.closing = false;
    // The waiting Close sees the cancelled token and ends without hiding. The tutorial flag it set
    // at its start stays set.
    self.pendingClose.Cancel();
    PlayTween(self, "Show", "Hide");
    TakeTaps(self, true);
}

void UIUpgradeSystem::OnGetStars(UIUpgrade& self) {
    if (UIComponent* windows = WindowsOf(self))
        UIComponentSystem::ShowWindow(*windows, UIWindowId::UIGetStars).Forget();
}

void UIUpgradeSystem::RefreshGuide(UIUpgrade& self) {
    // Shows from the first producer upgrade until the first close.
    const bool show =
        Flag(self, GameStatsType::HasClickUpgradeProducerBtn) && !Flag(self, GameStatsType::HasClickCloseUpgradeBtn);
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView, show, GuideAnchor(self));
}

void UIUpgradeSystem::RefreshGuide1(UIUpgrade& self) {
    // All three earlier steps must be done: first close, second open, second upgrade. For example,
    // after the second open but before the second upgrade the finger stays away, and the second
    // close ends it for good.
    const bool show = Flag(self, GameStatsType::HasClickCloseUpgradeBtn) &&
                      Flag(self, GameStatsType::HasSecondClickOpenUpgradeBtn) &&
                      Flag(self, GameStatsType::HasSecondClickUpgradeProducerBtn) &&
                      !Flag(self, GameStatsType::HasSecondClickCloseUpgradeBtn);
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView1, show, GuideAnchor(self));
}

async::Task<> ShowUpgradeWindow(UIComponent& windows) {
    // Has to come before the open: a close still waiting could otherwise end during the show and
    // hide the window just opened.
    if (UIUpgrade* window = UIComponentSystem::GetWindow<UIUpgrade>(windows)) UIUpgradeSystem::CancelClose(*window);
    co_await UIComponentSystem::ShowWindow(windows, UIUpgrade::kWindowId);
}

// The handler

void UIUpgradeEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UIUpgrade>()) UIUpgradeSystem::RegisterUIEvent(*window);
}

async::Task<> UIUpgradeEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    // Ends without waiting for the rows, since ShowWindowAsync only starts their loads.
    if (auto* window = uiWindow.GetComponent<UIUpgrade>())
        co_await UIUpgradeSystem::ShowWindowAsync(*window, contextData);
}

void UIUpgradeEventHandler::OnHideWindow(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UIUpgrade>()) UIUpgradeSystem::HideWindow(*window);
}

void UIUpgradeEventHandler::OnRefreshWindow(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UIUpgrade>()) UIUpgradeSystem::Refresh(*window);
}

// Refresh bindings

void RefreshUpgradeWindow(framework::EntityScene& scene) {
    const UIComponent* windows = scene.GetComponent<UIComponent>();
    if (UIUpgrade* window = windows ? UIComponentSystem::GetWindow<UIUpgrade>(*windows) : nullptr)
        UIUpgradeSystem::Refresh(*window);
}

async::Task<> CatAdTimerStopEventUIUpgradeRefresh::Run(framework::EntityScene& scene,
                                                       production::CatAdTimerStopEvent a) {
    RefreshUpgradeWindow(scene);
    // The event carries a reference, so the producer can be gone by now; the window has been
    // refreshed by then in either case.
    production::Producer* producer = a.data.Get();
    if (auto* view = producer ? producer->GetComponent<presentation::ProducerView>() : nullptr)
        presentation::ProducerViewSystem::Refresh(*view);
    co_return;
}

async::Task<> PocketUseEventUIUPgradeRefresh::Run(framework::EntityScene& scene, economy::PocketUseEvent a) {
    const economy::Pocket* pocket = a.data.Get();
    // The pocket can be gone too, and then no refresh is made.
    if (pocket && pocket->DocData().Type == config::ERewardType::AdTicket) RefreshUpgradeWindow(scene);
    co_return;
}

} // namespace ui
