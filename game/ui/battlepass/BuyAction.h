#pragma once

// The action button of a battle-pass offer sold through the purchase road (the premium pass, the pass-point
// pack, the currency packs): a tap buys the holder's offer, a grant opens the reward popup with the offer's
// reward set, not doubled, and the holder refreshes either way. The popup's record is a child of the holder.

#include <memory>
#include <optional>
#include <string>

#include "game/config/SharedRecords.h"
#include "game/framework/EntityRef.h"
#include "game/ui/framework/widgets/RewardItems.h"
#include "game/ui/store/offer/ESRealCurrencyBtn.h"
#include "game/ui/store/offer/OfferBuyStep.h"

namespace ui::BuyAction {

/// What a tap buys: the offer's identity on the grant road and the set the popup lists.
struct Offer {
    std::string offerId;
    const config::DocRewardSet* rewardSet = nullptr;
};

/// Adds the buy action to `button`'s click; `offer` is read at each tap (nothing while it gives none).
template <class Holder>
void Add(Holder& holder, ESRealCurrencyBtn* button, std::optional<Offer> (*offer)(const Holder&),
         void (*refresh)(Holder&)) {
    if (!button) return;
    ESRealCurrencyBtnSystem::AddListener(*button, [self = framework::EntityRef<Holder>(holder),
                                                   pressed = framework::EntityRef<ESRealCurrencyBtn>(*button), offer,
                                                   refresh] {
        Holder* live = self.Get();
        ESRealCurrencyBtn* liveButton = pressed.Get();
        const std::optional<Offer> terms = live ? offer(*live) : std::nullopt;
        if (!liveButton || !terms) return;
        OfferBuyStep::Buy(*liveButton,
                          {.offerId = terms->offerId,
                           .rewardData = [self, set = terms->rewardSet]() -> std::shared_ptr<framework::Entity> {
                               Holder* widget = self.Get();
                               return widget ? UIRewardImportDataFactory::New(*widget, *set, false).shared_from_this()
                                             : nullptr;
                           },
                           .refresh =
                               [self, refresh] {
                                   if (Holder* widget = self.Get()) refresh(*widget);
                               }})
            .Forget();
    });
}

} // namespace ui::BuyAction
