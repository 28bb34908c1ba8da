/*
 * Puts one special ad on screen and turns its buttons into calls on the model. Open, called
 * directly or by the pop-up event, leads to ShowWindowAsync, which must set `data` before Refresh
 * and the claim handlers read it through Shown. A claim by the get button closes the window at
 * once, while one by ad leaves that to the grant callback. The window can be rebound to another ad
 * while a picture loads or a decline is under way, so Refresh and OnCloseBtn compare ads before
 * they touch it.
 */
#include "game/ui/offers/timed/UISpecialAd.h"

#include <stdexcept>

#include "game/framework/EntityScene.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/offers/timed/TimedOffer.h"

namespace ui {
namespace {

inline constexpr std::string_view kAdCaptionKey = "特殊广告界面/广告按钮";
inline constexpr std::string_view kDurationKey = "特殊广告界面/时间";

UISpecialAdViewComponent& ViewOf(const UISpecialAd& self) {
    return *self.GetComponent<UISpecialAdViewComponent>();
}

// Throws when no show has bound an ad yet or the bound one is gone, so callers can use the result
// without a null test.
offers::SpecialAd& Shown(const UISpecialAd& self) {
    offers::SpecialAd* ad = self.data.Get();
    if (!ad) throw std::logic_error("UISpecialAd: no special ad is shown");
    return *ad;
}

// Null for an entity outside a scene or a scene without a UI component; Open then does nothing.
UIComponent* Windows(const framework::Entity& any) {
    const framework::EntityScene* scene = any.Domain();
    return scene ? scene->GetComponent<UIComponent>() : nullptr;
}

} // namespace

void UISpecialAdSystem::Open(offers::SpecialAd& ad) {
    if (UIComponent* windows = Windows(ad))
        UIComponentSystem::ShowWindow(*windows, UISpecialAd::kWindowId, &ad).Forget();
}

void UISpecialAdSystem::RegisterUIEvent(UISpecialAd& self) {
    UISpecialAdViewComponent& view = ViewOf(self);
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, Bound(self, &OnAd));
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
    // OnCloseBtn takes the declined ad as well as the window, so it is registered through the
    // decline helper and not through Bound like the two claims.
    TimedOffer::RegisterDecline(self, view.ES_NothanksBtn(), &OnCloseBtn);
}

async::Task<> UISpecialAdSystem::ShowWindowAsync(UISpecialAd& self, framework::Entity* contextData) {
    offers::SpecialAd* ad = ContextAs<offers::SpecialAd>(contextData);
    if (!ad) co_return;
    self.data = *ad;
    // Comes after the assignment above, so that the decline button is bound while `data` already
    // holds the new ad.
    TimedOffer::BindDecline(ViewOf(self).ES_NothanksBtn(), self);
    Refresh(self).Forget();
}

async::Task<> UISpecialAdSystem::Refresh(UISpecialAd& self) {
    const offers::SpecialAd& ad = Shown(self);
    UISpecialAdViewComponent& view = ViewOf(self);
    ESAdBtn* adBtn = view.ES_AdBtn();
    if (adBtn) RichTextHelper::SetTextL10N(adBtn->View()->E_AdText(), kAdCaptionKey);
    TimedOffer::ShowClaimButton(adBtn, view.ES_GetBtn(), TimedOffer::ClaimsByAd(ad, ad.firstTimeFreeAction));
    // Separate from which button shows: the ad button can be visible and still not react while the
    // model refuses an ad claim. The state is read once per refresh.
    TimedOffer::SetAdInteractable(adBtn, offers::SpecialAdSystem::CanClaimAdReward(ad));
    const config::DocSpecialAd& row = ad.DocData();
    if (!row.Title.empty()) RichTextHelper::SetTextL10N(view.E_Title(), row.Title);
    if (!row.Desc.empty()) RichTextHelper::SetTextL10N(view.E_Desc(), row.Desc);

    const framework::EntityRef<UISpecialAd> window(self);
    // Remembers which ad this refresh is for, because `data` may hold another one when the picture
    // arrives.
    const framework::EntityRef<offers::SpecialAd> shown = self.data;
    std::shared_ptr<const assets::Sprite> picture = co_await TimedOffer::LoadPicture(self, row.SpritePath);
    UISpecialAd* live = window.Get();
    // If the window moves from ad A to ad B while A's picture loads, the late picture would cover
    // B's; the comparison drops it. `shown` is tested by itself because two references that both
    // resolve to null would compare equal.
    if (!live || !shown || live->data.Get() != shown.Get()) co_return;
    UISpecialAdViewComponent& loaded = ViewOf(*live);
    if (uikit::Image* image = loaded.E_BigImage()) image->SetSprite(std::move(picture));
    RichTextHelper::SetTextL10N(loaded.E_TimeText(), kDurationKey,
                                TimedOffer::DurationText(offers::SpecialAdSystem::GetActionDuration(*shown.Get())));
}

void UISpecialAdSystem::OnGet(UISpecialAd& self) {
    offers::SpecialAd& ad = Shown(self);
    if (ad.firstTimeFreeAction) {
        static_cast<void>(offers::SpecialAdSystem::ClaimReward(ad));
    } else {
        static_cast<void>(offers::SpecialAdSystem::ClaimGetReward(ad));
    }
    // Closes through OnClose, so no cool-down starts after a claim.
    OnClose(self);
}

void UISpecialAdSystem::OnAd(UISpecialAd& self) {
    // The window stays open until the grant callback closes it, so it is still there when the ad
    // brings no grant.
    static_cast<void>(offers::SpecialAdSystem::ClaimWithAd(Shown(self), TimedOffer::CloseWhenGranted(self)));
}

void UISpecialAdSystem::OnCloseBtn(UISpecialAd& self, offers::SpecialAd& declined) {
    // Works on the ad handed in and not on Shown, since the window may be bound to a different one
    // by now.
    offers::SpecialAdSystem::StartReappear(declined);
    // Closes only while the declined ad is still bound; otherwise this would take away an ad
    // opened in the meantime.
    if (self.data.Get() == &declined) OnClose(self);
}

void UISpecialAdSystem::OnClose(UISpecialAd& self) {
    TimedOffer::HideWindow(self, UISpecialAd::kWindowId);
}

void UISpecialAdEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UISpecialAd* window = uiWindow.GetComponent<UISpecialAd>()) UISpecialAdSystem::RegisterUIEvent(*window);
}

async::Task<> UISpecialAdEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UISpecialAd* window = uiWindow.GetComponent<UISpecialAd>())
        co_await UISpecialAdSystem::ShowWindowAsync(*window, contextData);
}

// The event's own ad opens, whichever ad the button of its type is bound to.
async::Task<> PopupSpecialAdEventUISpecialShow::Run(framework::EntityScene& scene, offers::PopupSpecialAdEvent a) {
    offers::SpecialAd* ad = a.data.Get();
    UIComponent* windows = scene.GetComponent<UIComponent>();
    // Without a main window the event is dropped, not kept for later. The ad is tested too, as it
    // may be gone by the time the event is handled.
    if (ad && windows && UIComponentSystem::GetWindow(*windows, UIMain::kWindowId)) UISpecialAdSystem::Open(*ad);
    // Nothing is awaited here, so this statement is what makes the function a coroutine that can
    // return its task.
    co_return;
}

} // namespace ui
