#include "game/ui/store/offer/OfferBuyStep.h"

#include <utility>

#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/OfferPurchase.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/windows/UIReward.h"

namespace ui {
namespace {

/// The pressed button takes no taps for as long as this lives, however the purchase ends.
class HeldButton {
public:
    explicit HeldButton(ESRealCurrencyBtn& button) : button_(button) { SetInteractable(false); }
    ~HeldButton() { SetInteractable(true); }
    HeldButton(const HeldButton&) = delete;
    HeldButton& operator=(const HeldButton&) = delete;

private:
    void SetInteractable(bool interactable) const {
        // Resolved on each call, since the destructor may run after the widget is gone.
        ESRealCurrencyBtn* button = button_.Get();
        uikit::Button* control = button ? button->View()->E_RealCurrencyButton() : nullptr;
        if (control) control->SetInteractable(interactable);
    }

    framework::EntityRef<ESRealCurrencyBtn> button_;
};

// The context lives in the task's frame until the popup's show step has read it.
async::Task<> OpenRewardPopup(UIComponent& windows, std::shared_ptr<framework::Entity> data) {
    co_await UIComponentSystem::ShowWindow(windows, UIWindowId::UIReward, data.get());
}

} // namespace

bool OfferBuyStep::IsPending(const framework::EntityScene& rootScene, const std::string& offerId) {
    const auto* purchases = rootScene.GetComponent<offers::OfferPurchaseComponent>();
    // A scene with no purchase component counts as having nothing in flight.
    return purchases && purchases->inFlight.contains(offerId);
}

async::Task<> OfferBuyStep::Buy(ESRealCurrencyBtn& button, OfferBuyRequest request) {
    framework::EntityScene* scene = button.Domain();
    if (!scene || IsPending(*scene, request.offerId) || !offers::PackageGrantSystem::CanGrant(*scene, request.offerId))
        co_return;
    std::shared_ptr<framework::Entity> popup = request.rewardData ? request.rewardData() : nullptr;
    const framework::EntityRef<framework::EntityScene> root(*scene);
    bool granted = false;
    {
        const HeldButton held(button);
        granted = co_await offers::OfferPurchaseSystem::Buy(*scene, request.offerId);
    }
    framework::EntityScene* live = root.Get();
    if (!live) co_return;
    auto* windows = granted ? live->GetComponent<UIComponent>() : nullptr;
    if (popup && !popup->IsDisposed() && framework::IsA<UIRewardImportData>(*popup)) {
        // The record goes with the pop-up that shows it; a purchase that granted nothing shows none.
        if (windows)
            UIRewardSystem::ShowGranted(*windows, static_cast<UIRewardImportData&>(*popup));
        else
            popup->Dispose();
    } else if (windows) {
        OpenRewardPopup(*windows, std::move(popup)).Forget();
    }
    if (request.refresh) request.refresh();
}

} // namespace ui
