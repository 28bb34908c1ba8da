/*
 * Builds the rows of the like rewards window, scrolls to the first one left to claim, and handles
 * the claims. Showing stores the chain, draws the top panel, starts one LoadItem per level and
 * then scrolls; hiding disposes of the rows and releases their objects. The three steps share
 * `items`: LoadItem appends to it, ScrollToPosition takes a row's index as its place in the list,
 * and HideWindow empties it. A claim is handled by the row alone, while the top panel follows
 * through the reward event.
 */
#include "game/ui/live/UILiveLikes.h"

#include <string>

#include "engine/tween/UiTweens.h"
#include "game/economy/NumericHelper.h"
#include "game/framework/EntityScene.h"
#include "game/framework/StringFormat.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/assets/SceneGlobal.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/live/backpack/WindowSupport.h"
#include "game/ui/main/WidgetSupport.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActive;

constexpr std::string_view kPerMinuteKey = "点赞界面/直播每分钟增加点赞";
constexpr float kScrollSeconds = 0.3f;
// The same number of icons flies for each reward, whatever its value.
constexpr int32_t kFlyingIcons = 5;

UILiveLikesViewComponent& ViewOf(const UILiveLikes& self) {
    return *self.GetComponent<UILiveLikesViewComponent>();
}

void SetText(uikit::Text* text, std::string_view value) {
    if (text) text->SetText(std::string(value));
}

// Instantiation by the resources route completes at once, so every row stands before the scroll.
async::Task<> LoadItem(framework::EntityRef<UILiveLikes> self, scene::ObjectRef content,
                       framework::EntityRef<production::LiveLike> like) {
    // Read before the await, because `self` may be gone afterwards while the scene is still needed
    // to release the new object.
    framework::EntityScene* scene = self->Domain();
    scene::SceneObject* obj = co_await presentation::AssetManagementHelper::InstantiateAsync(
        *scene, std::string(presentation::ResourcesPathWrap::ESLiveLikeItem()), content.Get());
    // The window or the level can disappear during the load. The object then belongs to no row,
    // and HideWindow, which releases only what `items` lists, would not find it, so it is released
    // here.
    if (!self || !like) {
        if (obj && scene) presentation::AssetManagementHelper::ReleaseInstance(*scene, obj);
        co_return;
    }
    auto& item = AddWidget<ESLiveLikeItem>(*self, obj);
    ESLiveLikeItemSystem::RegisterUIEvent(item);
    ESLiveLikeItemSystem::ShowWindow(item, like.Get());
    // Listed last, once the row has its level, because ScrollToPosition reads the level through
    // the row.
    self->items.emplace_back(item);
}

void ShowTopPanel(UILiveLikes& self) {
    if (ESLiveLike* panel = ViewOf(self).ES_LiveLike()) ESLiveLikeSystem::ShowWindow(*panel, self.data.Get());
}

} // namespace

// -- One row ---------------------------------------------------------------------------------------------------

void ESLiveLikeItemSystem::RegisterUIEvent(ESLiveLikeItem& self) {
    AddClick(self, self.View()->E_RewardBtn(), &GetReward);
}

void ESLiveLikeItemSystem::ShowWindow(ESLiveLikeItem& self, framework::Entity* contextData) {
    auto* like = ContextAs<production::LiveLike>(contextData);
    if (!like) return;
    self.data = *like;
    Refresh(self);
}

void ESLiveLikeItemSystem::Refresh(ESLiveLikeItem& self) {
    const production::LiveLike* like = self.data.Get();
    if (!like) return;
    ESLiveLikeItemViewComponent& view = *self.View();
    const config::DocLiveLike& row = like->DocData();
    // A row has three looks: locked shows no mark, unlocked and unclaimed shows the red dot, and
    // claimed shows the tick and the finish mark without the dot.
    SetActive(view.E_Tick(), like->hasGetReward);
    SetActive(view.E_Finish(), like->hasGetReward);
    SetText(view.E_Level(), std::to_string(row.Id));
    RichTextHelper::SetTextL10N(view.E_AddNum(), kPerMinuteKey, std::to_string(row.AddLikeValue));
    SetText(view.E_PriseNum(), std::to_string(row.RewardValue));
    SetActive(view.E_RedDot(), production::LiveLikeSystem::IsUnlock(*like) && !like->hasGetReward);
}

void ESLiveLikeItemSystem::GetReward(ESLiveLikeItem& self) {
    production::LiveLike* like = self.data.Get();
    // The claim is made before anything is paid, so a refusal leaves here with no icons flown and
    // no currency added.
    if (!like || !production::LiveLikeSystem::GetReward(*like)) return;
    const config::DocLiveLike& row = like->DocData();
    // Money is granted in the money amount, the other currencies in the whole amount; the icons that fly
    // are the currency's own.
    config::CurrencyInfo reward{.type = row.RewardType};
    // A Money reward of 500 travels as doubleValue 500, a Gem reward of 20 as value 20; the field
    // not used keeps its default.
    if (row.RewardType == config::CurrencyType::Money) {
        reward.doubleValue = row.RewardValue;
    } else {
        reward.value = row.RewardValue;
    }
    const uikit::Image* icon = self.View()->E_PriseIcon();
    // The flight is only decoration: it is not awaited, and without a scene or an icon it is left
    // out while the reward is still added below.
    if (framework::EntityScene* scene = self.Domain(); scene && icon)
        UIUtil::FlyCurrency(*scene, icon->Owner().GetTransform().Position(), kFlyingIcons, row.RewardType).Forget();
    economy::NumericHelper::AddCurrency(reward);
    // The reward event redraws only the top panel, so the row has to redraw itself.
    Refresh(self);
}

// -- The window ------------------------------------------------------------------------------------------------

void UILiveLikesSystem::RegisterUIEvent(UILiveLikes& self) {
    AddClick(self, CloseButton(ViewOf(self).ES_CloseBtn()), &OnClose);
}

async::Task<> UILiveLikesSystem::ShowWindowAsync(UILiveLikes& self, framework::Entity* contextData) {
    auto* likes = ContextAs<production::LiveLikeComponent>(contextData);
    if (!likes) co_return;
    self.data = *likes;
    ShowTopPanel(self);
    const uikit::Image* content = ViewOf(self).E_Content();
    if (content) {
        // Rows are appended in the order of this dictionary, which makes an index in `items` a
        // position in the list. The loads are not awaited; the scroll below counts on them having
        // completed at once, since a row that came later would be missing from its count.
        for (auto& entry : production::LiveLikeComponentSystem::GetChildDict(*likes).dict)
            if (auto* like = static_cast<production::LiveLike*>(entry.value.Get()))
                LoadItem(self, &content->Owner(), *like).Forget();
    }
    Refresh(self);
    ScrollToPosition(self);
}

void UILiveLikesSystem::Refresh(UILiveLikes& self) {
    if (ESLiveLike* panel = ViewOf(self).ES_LiveLike()) ESLiveLikeSystem::Refresh(*panel);
}

void UILiveLikesSystem::ScrollToPosition(UILiveLikes& self) {
    const size_t n = self.items.size();
    size_t first = 0;
    // Counts the leading rows with nothing to claim. A row or level that no longer exists is
    // passed over like a claimed one, but still counts in n.
    while (first < n) {
        const ESLiveLikeItem* item = self.items[first].Get();
        const production::LiveLike* like = item ? item->data.Get() : nullptr;
        if (like && !like->hasGetReward) break;
        ++first;
    }
    uikit::ScrollRect* scroll = ViewOf(self).E_ScrollView();
    const presentation::SceneGlobal* global = presentation::SceneGlobal::Instance();
    // Reaching n means that every reward is taken or that the list is empty, so the division below
    // never sees n = 0.
    if (first == n || !scroll || !global) return;
    // A scroll from an earlier show may still be running, and two tweens would pull the same view
    // to different places.
    self.scrollTween.Kill();
    // With 10 rows and the first three claimed, first is 3 and the target is 7 / 10 = 0.7; with
    // none claimed it is 1, the top of the list.
    self.scrollTween = tween::VerticalNormalizedPosition(
        global->Engine().Tweens(), *scroll, static_cast<float>(n - first) / static_cast<float>(n), kScrollSeconds);
}

void UILiveLikesSystem::HideWindow(UILiveLikes& self) {
    framework::EntityScene* scene = self.Domain();
    for (framework::EntityRef<ESLiveLikeItem>& ref : self.items) {
        ESLiveLikeItem* item = ref.Get();
        if (!item) continue;
        // The object is taken from the row's view before Dispose, as the row cannot be asked for
        // it afterwards; the widget goes first and its object is released after it.
        scene::SceneObject* obj = item->View()->UITransform();
        item->Dispose();
        if (obj && scene) presentation::AssetManagementHelper::ReleaseInstance(*scene, obj);
    }
    // Entries left behind would count in n at the next show and shift the scroll target.
    self.items.clear();
}

void UILiveLikesSystem::OnClose(UILiveLikes& self) {
    // The qualifier names the shared window helper, not this system's own HideWindow, which
    // removes the rows.
    ui::HideWindow(self, UILiveLikes::kWindowId);
}

void UILiveLikesEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UILiveLikes* window = uiWindow.GetComponent<UILiveLikes>()) UILiveLikesSystem::RegisterUIEvent(*window);
}

async::Task<> UILiveLikesEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UILiveLikes* window = uiWindow.GetComponent<UILiveLikes>())
        co_await UILiveLikesSystem::ShowWindowAsync(*window, contextData);
}

void UILiveLikesEventHandler::OnHideWindow(UIWindow& uiWindow) {
    // The rows are removed on the hide callback and not in OnClose, so the cleanup is not tied to
    // the close button.
    if (UILiveLikes* window = uiWindow.GetComponent<UILiveLikes>()) UILiveLikesSystem::HideWindow(*window);
}

async::Task<> LiveLikeGetRewardEventUILiveLikesRefresh::Run(framework::EntityScene& scene,
                                                            production::LiveLikeGetRewardEvent) {
    if (const UIComponent* windows = scene.GetComponent<UIComponent>())
        if (UILiveLikes* window = UIComponentSystem::GetWindow<UILiveLikes>(*windows))
            UILiveLikesSystem::Refresh(*window);
    co_return;
}

} // namespace ui
