/*
 * Small helpers that the timed offers' windows call to choose a claim button, load a picture,
 * write times and reach the scene's components. Nothing is kept between calls: the second last
 * written stays with the caller, and the scene is looked up from the entity passed in. The
 * header's templates rest on two of them, ClaimWithAd on AdView to start an ad and
 * CloseWhenGranted on HideWindow to end a granted claim.
 */
#include "game/ui/offers/timed/TimedOffer.h"

#include "game/economy/NumberUnitConversion.h"
#include "game/framework/EntityScene.h"
#include "game/framework/StringFormat.h"
#include "game/offers/ads/AdComponent.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/ui/framework/TimeFormat.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui::TimedOffer {

bool ClaimsByAd(const framework::Entity& offer, bool freeUseTaken) {
    return freeUseTaken && offers::IsRewardAdEnable(offer);
}

void ShowClaimButton(ESAdBtn* ad, ESGetBtn* get, bool byAd) {
    if (ad) ESAdBtnSystem::SetActive(*ad, byAd);
    if (get) ESGetBtnSystem::SetActive(*get, !byAd);
}

void SetAdInteractable(ESAdBtn* ad, bool interactable) {
    // A missing ad widget and a widget without its button node both end here as null, and nothing
    // is changed.
    if (uikit::Button* button = ad ? ad->View()->E_AdButton() : nullptr) button->SetInteractable(interactable);
}

async::Task<std::shared_ptr<const assets::Sprite>> LoadPicture(const framework::Entity& owner, std::string_view key) {
    framework::EntityScene* scene = owner.Domain();
    if (!scene) co_return nullptr;
    co_return presentation::ResourcesComponentSystem::LoadSprite(presentation::AssetManagementHelper::Road(*scene),
                                                                 key);
}

void WriteCountDown(uikit::Text& text, const economy::WrapRepeatedRestTimer& timer,
                    std::optional<int64_t>& shownSeconds) {
    // Milliseconds to whole seconds, rounded down: 61999 and 61000 both give 61, so the second is
    // skipped, while 60999 gives 60 and is written. An empty shownSeconds equals no number, so the
    // first call writes.
    const int64_t whole = timer.restTime / 1000;
    if (shownSeconds == whole) return;
    shownSeconds = whole;
    text.SetText(
        TimeFormat::Translate(ETimeFormatType::Five, static_cast<double>(timer.restTime) / 1000.0).value_or(""));
}

std::string DurationText(double seconds) {
    return framework::StringFormat::Format("{0}", economy::NumberUnitConversion::KeepDecimalPlace(seconds, 1));
}

void HideWindow(const framework::Entity& window, UIWindowId windowId) {
    const framework::EntityScene* scene = window.Domain();
    if (UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        UIComponentSystem::HideWindow(*windows, windowId);
}

void BindDecline(ESNoThanksBtn* button, const framework::Entity& window) {
    if (button) ESNoThanksBtnSystem::ShowWindow(*button, window.GetParent<UIWindow>());
}

offers::AdViewComponent* AdView(const framework::Entity& any) {
    const framework::EntityScene* scene = any.Domain();
    // The ad view hangs under the scene's AdComponent, so it takes two lookups, and either may
    // find nothing.
    const offers::AdComponent* ad = scene ? scene->GetComponent<offers::AdComponent>() : nullptr;
    return ad ? ad->GetComponent<offers::AdViewComponent>() : nullptr;
}

} // namespace ui::TimedOffer
