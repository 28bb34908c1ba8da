/*
 * Drives the battle-pass window from show to hide. The lifecycle handler passes its steps to
 * UIBattlePassSystem; a show raises the `showing` counter and starts one detached load per tier
 * and per task, and a load adds its widget to the window's lists only if that showing is still on.
 * Model events arrive through UIBattlePassRefresh, which looks the window up in the scene and
 * redraws it from the model, so the progress is worked out afresh and not stored here. The fill
 * and the scroll both aim at GetProgress, and SyncBar keeps the bar lying on the track as it
 * moves.
 */
#include "game/ui/battlepass/UIBattlePass.h"

#include <algorithm>
#include <string_view>

#include "engine/tween/UiTweens.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/framework/EntityScene.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/offers/battlepass/BattlePassTaskComponent.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/effects/TweenWrap.h"
#include "game/ui/battlepass/BattlePassOfferPanels.h"
#include "game/ui/battlepass/BattlePassSupport.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/store/offer/CurrencyLift.h"

namespace ui {
namespace {

using BattlePassSupport::NodeOf;
using offers::BattlePass;
using offers::BattlePassTask;
using View = UIBattlePassViewComponent;

// Shared by the fill and the scroll, so that the two arrive together when a show or gained points
// start both.
constexpr float kTweenSeconds = 0.5f;
constexpr int32_t kPassPointIcons = 5;

// Dereferences without a check: the window must already have its view, which AUIEventHandler adds
// in the same step as the window itself.
View& ViewOf(const UIBattlePass& self) {
    return *self.GetComponent<View>();
}

// Null without a scene or without the component; LoadBattlePass then loads nothing and GetProgress
// gives 0.
offers::BattlePassComponent* PassOf(const UIBattlePass& self) {
    const framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<offers::BattlePassComponent>() : nullptr;
}

offers::BattlePassTaskComponent* TasksOf(const UIBattlePass& self) {
    const framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<offers::BattlePassTaskComponent>() : nullptr;
}

// A tier is placed on the track by its place in the chain, whatever the order the nodes arrive in: it goes
// after every listed node of an earlier tier.
void PlaceOnTrack(const UIBattlePass& self, ESBattlePassRewardItem& node) {
    // With tiers 0 and 3 listed, an arriving tier 1 counts one earlier node and goes to index 1,
    // between them; tier 2 then counts tiers 0 and 1 and goes to index 2, ahead of tier 3. Entries
    // whose node is gone are not counted.
    size_t before = 0;
    for (const auto& listed : self.esBattlePassRewardItemList)
        if (const ESBattlePassRewardItem* other = listed.Get(); other && other->chainIndex < node.chainIndex) ++before;
    if (scene::SceneObject* object = node.View()->UITransform()) object->SetSiblingIndex(before);
}

// Whether a load begun in `showing` may still add what it brought: the window is alive and still in it.
UIBattlePass* StillShowing(const framework::EntityRef<UIBattlePass>& window, int32_t showing) {
    // `isShow` alone is not enough: a load begun in showing 3 may end after a hide and a new show,
    // when the flag is true again but the counter says 4.
    UIBattlePass* live = window.Get();
    return live && live->isShow && live->showing == showing ? live : nullptr;
}

// The window and the tier may both go away while the widget is being fetched, so after the wait
// only the two references are asked, not `self` or `tier`.
async::Task<> LoadBattlePassItem(UIBattlePass& self, scene::SceneObject* parent, BattlePass& tier, size_t index) {
    const framework::EntityRef<UIBattlePass> window(self);
    const framework::EntityRef<BattlePass> data(tier);
    // Copied before the wait; read afterwards, it would match whatever showing is on by then.
    const int32_t showing = self.showing;
    auto* node = co_await BattlePassSupport::FetchWidget<ESBattlePassRewardItem>(
        self, presentation::ResourcesPathWrap::ESBattlePassRewardItem(), parent);
    if (!node) co_return;
    UIBattlePass* live = StillShowing(window, showing);
    // No list holds the node yet, so HideWindow cannot give it back and it has to be disposed
    // here.
    if (!live || !data) {
        node->Dispose();
        co_return;
    }
    // Must be set before PlaceOnTrack, which compares it with the nodes already listed.
    node->chainIndex = index;
    PlaceOnTrack(*live, *node);
    ESBattlePassRewardItemSystem::RegisterUIEvent(*node);
    ESBattlePassRewardItemSystem::ShowWindow(*node, data.Get());
    // From here on Refresh reaches the node and HideWindow disposes it.
    live->esBattlePassRewardItemList.emplace_back(*node);
}

// Guards against a closed window in the same way as the tier load, but gives the row no place: the
// rows are not sorted by task.
async::Task<> LoadBattlePassTaskItem(UIBattlePass& self, scene::SceneObject* parent, BattlePassTask& task) {
    const framework::EntityRef<UIBattlePass> window(self);
    const framework::EntityRef<BattlePassTask> data(task);
    const int32_t showing = self.showing;
    auto* row = co_await BattlePassSupport::FetchWidget<ESBattlePassTaskItem>(
        self, presentation::ResourcesPathWrap::ESBattlePassTaskItem(), parent);
    if (!row) co_return;
    UIBattlePass* live = StillShowing(window, showing);
    if (!live || !data) {
        row->Dispose();
        co_return;
    }
    ESBattlePassTaskItemSystem::RegisterUIEvent(*row);
    ESBattlePassTaskItemSystem::ShowWindow(*row, data.Get());
    live->esBattlePassTaskItemList.emplace_back(*row);
}

void LoadBattlePass(UIBattlePass& self) {
    const offers::BattlePassComponent* pass = PassOf(self);
    scene::SceneObject* content = NodeOf(ViewOf(self).EG_BPContent());
    if (!pass || !content) return;
    // Advances only for entries that hold a tier, so the chain indices have no holes. They follow
    // the order of the dictionary, which therefore decides the order of the track.
    size_t index = 0;
    for (auto& entry : offers::BattlePassComponentSystem::GetChildDict(*pass).dict)
        if (auto* tier = static_cast<BattlePass*>(entry.value.Get()))
            LoadBattlePassItem(self, content, *tier, index++).Forget();
}

void LoadBattlePassTask(UIBattlePass& self) {
    const offers::BattlePassTaskComponent* tasks = TasksOf(self);
    scene::SceneObject* content = NodeOf(ViewOf(self).EG_BPTaskContent());
    if (!tasks || !content) return;
    for (auto& entry : offers::BattlePassTaskComponentSystem::GetChildDict(*tasks).dict)
        if (auto* task = static_cast<BattlePassTask*>(entry.value.Get()))
            LoadBattlePassTaskItem(self, content, *task).Forget();
}

} // namespace

// The click listener holds a reference that turns null with the window, so a late click does
// nothing. Listeners are added, not replaced: a second call would make one click close twice.
void UIBattlePassSystem::RegisterUIEvent(UIBattlePass& self) {
    if (ESCloseBtn* close = ViewOf(self).ES_CloseBtn())
        if (uikit::Button* button = close->View()->E_CloseButton())
            button->OnClick().Add([window = framework::EntityRef<UIBattlePass>(self)] {
                if (UIBattlePass* live = window.Get()) OnClose(*live);
            });
    BattlePassOfferPanels::RegisterUIEvent(self);
}

async::Task<> UIBattlePassSystem::ShowWindowAsync(UIBattlePass& self, framework::Entity*) {
    BattlePassOfferPanels::ShowWindow(self);
    // The counter and the flag are set before the loads start, because each load copies the
    // counter as it begins and drops its widget if the flag is down when that arrives.
    ++self.showing;
    self.isShow = true;
    LoadBattlePass(self);
    LoadBattlePassTask(self);
    // Reaches only the widgets that are already listed; later ones are filled by their own
    // ShowWindow when they arrive.
    Refresh(self);
    DoHorizontalNormalizedPos(self);
    if (framework::EntityScene* scene = self.Domain()) CurrencyLift::Raise(*scene, UIBattlePass::kWindowId);
    co_return;
}

void UIBattlePassSystem::HideWindow(UIBattlePass& self) {
    BattlePassSupport::DisposeAll(self.esBattlePassRewardItemList);
    // The rows are hidden while they are still alive, since DisposeAll gives them up right after.
    for (auto& listed : self.esBattlePassTaskItemList)
        if (ESBattlePassTaskItem* row = listed.Get()) ESBattlePassTaskItemSystem::Hide(*row);
    BattlePassSupport::DisposeAll(self.esBattlePassTaskItemList);
    // Loads still under way find the flag down and dispose what they bring.
    self.isShow = false;
    if (framework::EntityScene* scene = self.Domain()) CurrencyLift::Lower(*scene, UIBattlePass::kWindowId);
}

// May also run while the window is hidden: the two loops then find no live node or row, and only
// the bar and the offer panels are brought up to date.
void UIBattlePassSystem::Refresh(UIBattlePass& self) {
    View& view = ViewOf(self);
    if (ESProgressBar* bar = view.ES_ProgressBarBp())
        if (uikit::Image* fill = bar->View()->E_Progress()) {
            // Without this the earlier tween would go on writing the same fill amount against the
            // new one.
            view.fillTween.Kill();
            view.fillTween =
                tween::FillAmount(presentation::TweenWrap::Tweens(), *fill, GetProgress(self), kTweenSeconds);
        }
    for (const auto& listed : self.esBattlePassRewardItemList)
        if (ESBattlePassRewardItem* node = listed.Get()) ESBattlePassRewardItemSystem::Refresh(*node);
    for (const auto& listed : self.esBattlePassTaskItemList)
        if (ESBattlePassTaskItem* row = listed.Get()) ESBattlePassTaskItemSystem::Refresh(*row);
    BattlePassOfferPanels::Refresh(self);
}

void UIBattlePassSystem::DoHorizontalNormalizedPos(UIBattlePass& self) {
    View& view = ViewOf(self);
    uikit::ScrollRect* scroll = view.E_ScrollView();
    if (!scroll) return;
    view.scrollTween.Kill();
    view.scrollTween = tween::HorizontalNormalizedPosition(presentation::TweenWrap::Tweens(), *scroll,
                                                           GetProgress(self), kTweenSeconds);
}

// The mean of the tiers' shares. With four tiers, the first complete, the second at 30 of 120
// points and the others at 0, it is (1 + 0.25) / 4 = 0.3125.
float UIBattlePassSystem::GetProgress(const UIBattlePass& self) {
    const offers::BattlePassComponent* pass = PassOf(self);
    if (!pass) return 0.0f;
    float filled = 0.0f;
    size_t tiers = 0;
    for (const auto& entry : offers::BattlePassComponentSystem::GetChildDict(*pass).dict) {
        const auto* tier = static_cast<const BattlePass*>(entry.value.Get());
        const auto* level = tier ? tier->GetComponent<economy::WrapLevelComponent>() : nullptr;
        // A tier without a level counts neither in the sum nor in the divisor.
        if (!level) continue;
        ++tiers;
        // A tier at its maximum counts in full whatever its points say. One that is not, and whose
        // `totalExp` is not positive, adds nothing but still takes its place in the divisor, and
        // the division by zero is avoided.
        if (offers::BattlePassSystem::IsMax(*tier))
            filled += 1.0f;
        else if (level->totalExp > 0)
            filled += std::clamp(level->exp / level->totalExp, 0.0f, 1.0f);
    }
    return tiers == 0 ? 0.0f : filled / static_cast<float>(tiers);
}

void UIBattlePassSystem::FlyBattlePassPoint(UIBattlePass& self, scene::Vec3 startPos) {
    framework::EntityScene* scene = self.Domain();
    if (!scene) return;
    // The flight runs detached: the caller goes on at once and is not told when the icons land.
    UIUtil::FlyBpPoint(*scene, startPos, BattlePassSupport::WorldPosition(ViewOf(self).EG_FlyPoint()), kPassPointIcons)
        .Forget();
}

// The bar hangs beside the content under the viewport, not inside it, so scrolling the content
// would leave the bar behind if its x were not copied.
void UIBattlePassSystem::SyncBar(UIBattlePass& self) {
    if (!self.isShow) return;
    View& view = ViewOf(self);
    const uikit::RectTransform* content = view.EG_BPContent();
    ESProgressBar* bar = view.ES_ProgressBarBp();
    auto* barRoot = bar ? bar->View()->UITransform() : nullptr;
    auto* barRect = barRoot ? barRoot->GetTransformAs<uikit::RectTransform>() : nullptr;
    if (!content || !barRect) return;
    barRect->SetAnchoredPosition({content->AnchoredPosition().x, barRect->AnchoredPosition().y});
}

// Asks the window manager to hide the window instead of calling HideWindow here, so that the
// manager knows of the close.
void UIBattlePassSystem::OnClose(UIBattlePass& self) {
    if (UIComponent* windows = BattlePassSupport::Windows(self))
        UIComponentSystem::HideWindow(*windows, UIBattlePass::kWindowId);
}

void UIBattlePassEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIBattlePass* window = uiWindow.GetComponent<UIBattlePass>()) UIBattlePassSystem::RegisterUIEvent(*window);
}

async::Task<> UIBattlePassEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIBattlePass* window = uiWindow.GetComponent<UIBattlePass>())
        co_await UIBattlePassSystem::ShowWindowAsync(*window, contextData);
}

void UIBattlePassEventHandler::OnHideWindow(UIWindow& uiWindow) {
    if (UIBattlePass* window = uiWindow.GetComponent<UIBattlePass>()) UIBattlePassSystem::HideWindow(*window);
}

namespace {

// Null when the scene has no window manager or the manager has no such window; the event then
// changes nothing.
UIBattlePass* WindowOf(const framework::EntityScene& scene) {
    const UIComponent* windows = scene.GetComponent<UIComponent>();
    return windows ? UIComponentSystem::GetWindow<UIBattlePass>(*windows) : nullptr;
}

// What each event does besides the refresh.
template <class Event> void BeforeRefresh(UIBattlePass&, const Event&) {}
// Both general versions do nothing. An event that needs more gets a specialisation, which must
// stand before the instantiations at the end of the file.
template <class Event> void AfterRefresh(const framework::EntityScene&, const Event&) {}

// Finds the node by the tier it shows. A node whose load is still under way is not listed yet and
// so is not played.
template <> void BeforeRefresh(UIBattlePass& window, const offers::BattlePassLevelUpEvent& a) {
    for (const auto& listed : window.esBattlePassRewardItemList)
        if (ESBattlePassRewardItem* node = listed.Get(); node && node->data == a.data)
            ESBattlePassRewardItemSystem::Play(*node);
}

// Of the events handled here only gained points scroll the track; the others leave it where the
// player has put it.
template <> void AfterRefresh(const framework::EntityScene& scene, const offers::BattlePassAddExpEvent&) {
    if (UIBattlePass* window = WindowOf(scene)) UIBattlePassSystem::DoHorizontalNormalizedPos(*window);
}

} // namespace

// The same three steps for every event, with the extra work chosen by the event's type at compile
// time.
template <class Event> async::Task<> UIBattlePassRefresh<Event>::Run(framework::EntityScene& scene, Event a) {
    if (UIBattlePass* window = WindowOf(scene)) {
        BeforeRefresh(*window, a);
        UIBattlePassSystem::Refresh(*window);
        AfterRefresh(scene, a);
    }
    co_return;
}

// `Run` is defined in this file only, so the handler classes of the header link through these
// lines; a handler for a new event needs its own line here.
template class UIBattlePassRefresh<offers::BattlePassAddExpEvent>;
template class UIBattlePassRefresh<offers::BattlePassLevelUpEvent>;
template class UIBattlePassRefresh<offers::BattlePassPurchaseEvent>;
template class UIBattlePassRefresh<offers::BattlePassTaskAddExpEvent>;
template class UIBattlePassRefresh<offers::BattlePassTaskLevelUpEvent>;
template class UIBattlePassRefresh<economy::GemRefreshEvent>;
template class UIBattlePassRefresh<economy::MusicalCoinRefreshEvent>;

} // namespace ui
