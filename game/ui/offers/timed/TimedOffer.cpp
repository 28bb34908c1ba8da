#include "game/ui/offers/timed/TimedOffer.h"

#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdComponent.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui::TimedOffer {

bool ClaimsByAd(const framework::Entity& offer, bool freeUseTaken) {
    return freeUseTaken && offers::IsRewardAdEnable(offer);
}

void ShowClaimButton(ESAdBtn* ad, ESGetBtn* get, bool byAd) {
    if (ad) ESAdBtnSystem::SetActive(*ad, byAd);
    if (get) ESGetBtnSystem::SetActive(*get, !byAd);
}

void BindDecline(ESNoThanksBtn* button, const framework::Entity& window) {
    if (button) ESNoThanksBtnSystem::ShowWindow(*button, window.GetParent<UIWindow>());
}

offers::AdViewComponent* AdView(const framework::Entity& any) {
    const framework::EntityScene* scene = any.Domain();
    const offers::AdComponent* ad = scene ? scene->GetComponent<offers::AdComponent>() : nullptr;
    return ad ? ad->GetComponent<offers::AdViewComponent>() : nullptr;
}

} // namespace ui::TimedOffer
