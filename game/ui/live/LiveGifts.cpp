/*
 * Fills the live panel and runs gift bubbles from creation to recycling. CreateGiftItem adds the
 * bubble entity and starts Load, which fetches a pooled object, attaches the view, binds the tap
 * and calls Refresh. There the paths part: a normal gift waits out a fixed time and fades, while a
 * high one fills a bar in the update system until it is full or the bubble is tapped. Disposing
 * the entity leads to Destroy, which recycles the object and cancels the wait. Entities can vanish
 * during any wait, so code after one goes through entity references.
 */
#include "game/ui/live/LiveGifts.h"

#include <stdexcept>
#include <utility>

#include "engine/anim/Animator.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/StringFormat.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/assets/ScaledGameTimer.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/scene/effects/TweenWrap.h"
#include "game/scene/views/LiveViews.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/live/LiveSupport.h"
#include "game/ui/live/backpack/WindowSupport.h"
#include "game/ui/main/windows/ShowOrQueue.h"

namespace ui {
namespace {

namespace Pool = presentation::SceneObjectPoolContainerSystem;
namespace GiftView = presentation::LiveGiftComponentViewSystem;
using framework::ScriptBehaviourExtension::SetActive;
using framework::ScriptBehaviourExtension::SetActiveEx;

constexpr std::string_view kPerMinuteKey = "主界面/直播每分钟增加人数";
constexpr double kNormalShownMs = 3000;
constexpr float kFadeRise = 150;
constexpr float kFadeRiseSeconds = 0.5f;

// Reaches the world's bubble generator through the gift's parent. The result is null when the gift
// is gone, has no such parent, or the parent has no view; callers must handle that.
presentation::LiveGiftComponentView* GeneratorOf(const production::LiveGift* gift) {
    const auto* gifts = gift ? gift->GetParent<production::LiveGiftComponent>() : nullptr;
    return gifts ? gifts->GetComponent<presentation::LiveGiftComponentView>() : nullptr;
}

presentation::SceneObjectPoolContainer* FindPool(const framework::Entity& self) {
    const framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<presentation::SceneObjectPoolContainer>() : nullptr;
}

// For loading, where a bubble cannot exist without the pool. Destroy uses FindPool instead, since
// there a missing pool is tolerated.
presentation::SceneObjectPoolContainer& PoolOf(const framework::Entity& self) {
    presentation::SceneObjectPoolContainer* pool = FindPool(self);
    if (!pool) throw std::logic_error("the gift bubbles need the scene's object pool");
    return *pool;
}

presentation::GiftBubble BubbleOf(ESGiftItem& self) {
    return {framework::EntityRef<framework::Entity>(self), self.obj};
}

// The generator fades the bubble out; without one (the world's view is gone) the bubble just goes.
void Fade(ESGiftItem& self) {
    if (presentation::LiveGiftComponentView* generator = GeneratorOf(self.data.Get())) {
        GiftView::FadeGift(*generator, BubbleOf(self));
    } else {
        self.Dispose();
    }
}

void ClearHighGift(const ESGiftItem& self) {
    if (presentation::LiveGiftComponentView* generator = GeneratorOf(self.data.Get()))
        GiftView::ClearHighGift(*generator);
}

void SetText(uikit::Text* text, std::string_view value) {
    if (text) text->SetText(std::string(value));
}

} // namespace

// -- The live panel --------------------------------------------------------------------------------------------

void ESLiveSystem::Refresh(ESLive& self) {
    const production::LiveComponent* live = CurrentLive(self);
    const bool shown = live && live->isUnlock && production::LiveComponentSystem::IsManualAvailable(*live);
    SetActiveEx(self.View()->uiTransform, shown);
    // A hidden panel keeps its old texts; they are written again by the next refresh that shows
    // it.
    if (!shown) return;
    ESLiveViewComponent& view = *self.View();
    SetText(view.E_AudienceNum(), economy::NumberUnitConversion::ToUnit(live->liveAudienceCount, 1000, 3));
    RichTextHelper::SetTextL10N(
        view.E_AudiencePerMin(), kPerMinuteKey,
        framework::StringFormat::Format("{0}", production::LiveComponentSystem::GetPerMinLiveAddAudienceCount(*live)));
    SetActive(view.E_Arrow(), false);
}

void ESLiveSystem::ShowWindow(ESLive& self, framework::Entity*) {
    Refresh(self);
}

// -- The gift area ---------------------------------------------------------------------------------------------

void ESLiveGiftSystem::Refresh(ESLiveGift& self) {
    SetActiveEx(self.View()->uiTransform, LiveGiftsOpen(CurrentLiveGifts(self)));
}

void ESLiveGiftSystem::ShowWindow(ESLiveGift& self, framework::Entity*) {
    Refresh(self);
}

// Load is started without being awaited, so the returned bubble may still lack its object and
// view. Callers should not rely on either.
ESGiftItem& ESLiveGiftSystem::CreateGiftItem(ESLiveGift& self, production::LiveGift& data, int32_t count) {
    ESGiftItem& item = self.AddChild<ESGiftItem>();
    const bool high = ESGiftItemSystem::IsHigh(data);
    const uikit::Image* place = high ? self.View()->E_HighLevelGift() : self.View()->E_LiveNormalGift();
    const std::string_view path =
        high ? presentation::ResourcesPathWrap::ESHighGiftItem() : presentation::ResourcesPathWrap::ESGiftItem();
    ESGiftItemSystem::Load(item, data, std::string(path), place ? &place->Owner() : nullptr, count).Forget();
    return item;
}

// -- One bubble ------------------------------------------------------------------------------------------------

float ESGiftItemSystem::Duration() {
    return economy::NumericalCalculationComponentLiveSystem::GetESGiftItemDuration(
        economy::NumericalCalculationComponent::Required());
}

bool ESGiftItemSystem::IsHigh(const production::LiveGift& gift) {
    // Every type other than Normal takes the high path, so a newly added gift type would too.
    return gift.DocData().Type != config::GiftType::Normal;
}

// The path is taken by value because the coroutine can outlive the caller's string. After the
// fetch, self must not be used directly: the bubble may have been disposed meanwhile, so the rest
// works through item.
async::Task<> ESGiftItemSystem::Load(ESGiftItem& self, production::LiveGift& liveGift, std::string path,
                                     scene::SceneObject* parent, int32_t count) {
    self.data = liveGift;
    self.giftCount = count;
    const framework::EntityRef<ESGiftItem> item(self);
    const framework::EntityRef<presentation::SceneObjectPoolContainer> pool(PoolOf(self));
    scene::SceneObject* fetched = co_await Pool::FetchAsync(*pool, std::move(path), parent);
    // The bubble went away during the fetch. Its Destroy ran while obj was still empty and could
    // not recycle anything, so the fetched object is handed back here.
    if (!item) {
        if (pool) Pool::Recycle(*pool, fetched);
        co_return;
    }
    item->obj = fetched;
    item->AddComponent<ESGiftItemViewComponent>(fetched);
    // At the centre of its place: the canvas's world origin is the screen's corner, so its world x would put
    // the bubble half a screen to the right.
    scene::Transform& transform = fetched->GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    // A pooled object may still carry the scale of its previous use.
    transform.SetLocalScale({1, 1, 1});
    if (auto* animator = fetched->GetComponent<anim::Animator>()) animator->SetTrigger(anim::StringToHash("Init"));
    RegisterUIEvent(*item);
    co_await Refresh(*item);
}

void ESGiftItemSystem::RegisterUIEvent(ESGiftItem& self) {
    uikit::Button* button = self.View()->E_BGButton();
    if (!button) return;
    // The button belongs to a pooled object and may still hold the click of an earlier bubble,
    // which would otherwise fire along with this one.
    button->OnClick().RemoveAll();
    AddClick(self, button, &OnGiftBtn);
}

async::Task<> ESGiftItemSystem::Refresh(ESGiftItem& self) {
    production::LiveGift* gift = self.data.Get();
    if (!gift) co_return;
    const config::DocGiftSender& sender = RandomSender();
    // The drawn sender is stored on the gift, so the window that a tap opens with this gift can
    // show the same one.
    gift->senderData = &sender;
    ESGiftItemViewComponent& view = *self.View();
    SetSprite(self, view.E_Avatar(), sender.SenderIconPath.View());
    SetText(view.E_CharacterName(), sender.SenderName.View());
    const config::DocLiveGift& row = gift->DocData();
    SetSprite(self, view.E_GiftImage(), row.SpritePath.View());
    SetText(view.E_CharacterContent(), row.Desc.View());
    SetText(view.E_GiftCount(), framework::StringFormat::Format("X{0}", self.giftCount));

    // High gifts end here: setting startTimer hands the bubble to the update system, which
    // advances the bar and finishes it.
    if (IsHigh(*gift)) {
        SetActive(view.E_GiftCount(), false);
        self.currentTime = 0;
        self.startTimer = true;
        co_return;
    }
    if (presentation::LiveGiftComponentView* generator = GeneratorOf(gift)) {
        // Queued before the generator trims its queue, so the trim already takes the new bubble
        // into account.
        GiftView::Enqueue(*generator, BubbleOf(self));
        GiftView::TryRemoveTopGifts(*generator);
    }
    const framework::EntityRef<ESGiftItem> item(self);
    if (!item) co_return;
    if (scene::SceneObject* root = self.obj.Get()) root->SetAsLastSibling();
    self.startTimer = false;
    SetActive(view.E_GiftCount(), true);
    self.cancellation = async::CancellationToken();
    // A local copy of the token, because the bubble holding the other one may no longer exist when
    // the wait ends. Destroy cancels through the stored one.
    const async::CancellationToken token = self.cancellation;
    co_await framework::ScaleTimerComponentSystem::WaitAsync(presentation::ScaledGameTimer(), kNormalShownMs, token);
    // A cancelled wait or a vanished bubble means Destroy has already dealt with the object, so
    // nothing is faded.
    if (token.IsCancelled() || !item) co_return;
    // Read before Fade, which disposes the bubble at once when there is no generator; Destroy then
    // clears obj.
    scene::SceneObject* root = item->obj.Get();
    Fade(*item);
    if (root) {
        scene::Transform& transform = root->GetTransform();
        // The bubble rises while it goes: from a local y of 20 it moves to 170 in half a second.
        presentation::TweenWrap::Tweens().LocalMoveY(transform, transform.LocalPosition().y + kFadeRise,
                                                     kFadeRiseSeconds);
    }
}

void ESGiftItemSystem::OnGiftBtn(ESGiftItem& self) {
    production::LiveGift* gift = self.data.Get();
    // Tapping a normal bubble does nothing; it leaves by its own wait.
    if (!gift || !IsHigh(*gift)) return;
    const framework::EntityScene* scene = self.Domain();
    if (UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        ShowOrQueue(*windows, UIWindowId::UIHighGift, gift);
    self.startTimer = false;
    // Must come before Dispose, since the generator is found through the bubble's gift. A tapped
    // bubble is disposed directly, without the fade, even if there was no UIComponent to open the
    // window.
    ClearHighGift(self);
    self.Dispose();
}

void ESGiftItemUpdateSystem::Update(ESGiftItem& self) {
    // Skips bubbles that are still loading, normal ones and those already finished, since
    // startTimer is set only for a high gift that Refresh has filled.
    if (!self.startTimer) return;
    const framework::TimeScaleComponent* scale = framework::TimeScaleComponent::Instance;
    // While time is paused, or without a time scale component, the clock stands still but the bar
    // is still drawn.
    if (scale && !scale->isTimePause) self.currentTime += framework::TimeScaleComponentSystem::GetDeltaTime(*scale);
    // A bar of no length is full at once, rather than dividing by zero.
    const float duration = ESGiftItemSystem::Duration();
    // With 2 seconds passed of a duration of 8, the bar stands at 0.25. A duration of 0 also
    // passes the check below, so such a bubble finishes in its first update.
    if (uikit::Image* bar = self.View() ? self.View()->E_ProgressBar() : nullptr)
        bar->SetFillAmount(duration > 0 ? self.currentTime / duration : 1.0f);
    if (self.currentTime < duration) return;
    // Stopped before the fade, so that later updates do not finish the same bubble again while it
    // is still fading. Fade comes last because it may dispose the bubble.
    self.startTimer = false;
    self.currentTime = 0;
    ClearHighGift(self);
    Fade(self);
}

void ESGiftItemDestroySystem::Destroy(ESGiftItem& self) {
    presentation::SceneObjectPoolContainer* pool = FindPool(self);
    // A bubble disposed before its fetch finished has no object yet and recycles nothing; Load
    // returns the object itself when it arrives.
    if (scene::SceneObject* root = self.obj.Get(); root && pool) Pool::Recycle(*pool, root);
    self.obj = {};
    // Ends a normal gift's pending wait, so that Refresh returns instead of fading an object that
    // may already serve another bubble.
    if (self.cancellation.CanBeCancelled() && !self.cancellation.IsCancelled()) self.cancellation.Cancel();
}

} // namespace ui
