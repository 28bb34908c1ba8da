#pragma once

// What every pack sold through the buy step does with its action button: the tap, and the reward popup's
// context, built before the grant so that the first-grant flag is read as it stood.
//
//     PackPurchase::OnTap(self, [](ESNewbiePack& pack) { ... PackPurchase::Buy(pack, ...); });

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/config/SharedRecords.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/ui/store/offer/OfferBuyStep.h"

namespace ui {

/// The popup's list when it shows more than the set: the set's rewards, then the gems a grant adds on top.
class PopupRewardList final : public framework::Entity {
public:
    std::vector<config::DocReward> rewards;
};

namespace PackPurchase {

/// The popup's context, a child of `owner`: the set's picture, description and rewards (each doubled for
/// `isDouble`), then, for `bonusGems` above 0, one more gem entry of that count.
[[nodiscard]] std::shared_ptr<framework::Entity>
RewardPopupData(framework::Entity& owner, const config::DocRewardSet& set, bool isDouble, int32_t bonusGems);
/// The set's picture and description with no reward cells, for a grant that credits none of the set.
[[nodiscard]] std::shared_ptr<framework::Entity> PictureOnlyPopupData(framework::Entity& owner,
                                                                      const config::DocRewardSet& set);

/// Adds `onTap` to the click of `self`'s action button (its view's ES_RealCurrencyBtn); a widget gone by
/// then is left alone.
template <class W> void OnTap(W& self, void (*onTap)(W&)) {
    if (ESRealCurrencyBtn* button = self.View()->ES_RealCurrencyBtn())
        ESRealCurrencyBtnSystem::AddListener(*button, [widget = framework::EntityRef<W>(self), onTap] {
            if (W* live = widget.Get()) onTap(*live);
        });
}

/// Buys `offerId` from `self`'s action button; `refresh` runs on the widget when the purchase ended, if it
/// still lives.
template <class W>
void Buy(W& self, std::string offerId, std::function<std::shared_ptr<framework::Entity>()> rewardData,
         void (*refresh)(W&)) {
    ESRealCurrencyBtn* button = self.View()->ES_RealCurrencyBtn();
    if (!button) return;
    std::function<void()> after;
    if (refresh)
        after = [widget = framework::EntityRef<W>(self), refresh] {
            if (W* live = widget.Get()) refresh(*live);
        };
    OfferBuyStep::Buy(*button,
                      {.offerId = std::move(offerId), .rewardData = std::move(rewardData), .refresh = std::move(after)})
        .Forget();
}

} // namespace PackPurchase
} // namespace ui
