#pragma once

// What a tap on an offer's action button does, for every holder of the button: the offer is bought through
// the purchase road (the platform's purchase service, then the grant road), and only a confirmed grant opens
// the reward popup. An offer the model would not grant now is not put on sale: the tap does nothing, so the
// service is never asked and nothing is logged. While a purchase of the offer waits, every button of that
// offer ignores taps, and the pressed one is not interactable until the purchase ends.
//
//     ESRealCurrencyBtnSystem::AddListener(button, [pack = framework::EntityRef<ESGemTradePurchaseItem>(self)] {
//         if (auto* live = pack.Get())
//             OfferBuyStep::Buy(*live->View()->ES_RealCurrencyBtn(), RequestOf(*live)).Forget();
//     });

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "game/framework/Entity.h"
#include "game/ui/store/offer/ESRealCurrencyBtn.h"

namespace ui {

struct OfferBuyRequest {
    /// The offer's identity on the grant road.
    std::string offerId;
    /// The reward popup's context, read before the grant (the first-grant flag as it stood); null: the popup
    /// opens with no context. A UIRewardImportData goes once its popup hides, or at once when nothing is
    /// granted.
    std::function<std::shared_ptr<framework::Entity>()> rewardData;
    /// The holder's refresh after the purchase ended, granted or not; the holder checks that it still lives.
    std::function<void()> refresh;
};

namespace OfferBuyStep {

/// Whether a purchase of `offerId` waits for the service now.
[[nodiscard]] bool IsPending(const framework::EntityScene& rootScene, const std::string& offerId);
/// The tap on `button`: buys the offer, then opens UIReward (not awaited, after any reward popups before it)
/// when it was granted, and refreshes the holder either way.
async::Task<> Buy(ESRealCurrencyBtn& button, OfferBuyRequest request);

} // namespace OfferBuyStep
} // namespace ui
