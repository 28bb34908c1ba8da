#pragma once

// The operations of a world's research: the switches and the bonuses of the whole tree, the display list
// of a page, and buying one item.
//
// Sections: ResearchComponentSystem; ResearchPageSystem; ResearchItemSystem; the feature activation step;
// the handler.

#include <cstdint>

#include "engine/async/Task.h"
#include "game/config/ResearchConfig.h"
#include "game/config/SharedRecords.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntityScene.h"
#include "game/production/research/Research.h"

namespace production {

class World;

namespace ResearchComponentSystem {

/// Offers a producer's row id and level to the research switch; publishes ResearchFeatureActivateEvent
/// on the call that turns it on.
void Activate(ResearchComponent& self, int32_t v1, int32_t v2);
/// The same for the add-option switch, which publishes nothing.
void ActivateAddOption(ResearchComponent& self, int32_t v1, int32_t v2);

/// Over every page, the sum of AddValue of the bought items of `type` whose Condition is `conditionValue`;
/// 0 when there is none. The income formulas read it; the sums are kept until an item is bought.
[[nodiscard]] float GetTotalOneTypeSum(const ResearchComponent& self, config::ResearchItemType type,
                                       int32_t conditionValue);
/// Over every page, the listed items that money can buy now.
[[nodiscard]] int32_t GetTotalRedDotCount(const ResearchComponent& self);
/// The page of that ResearchPageType, or null.
[[nodiscard]] ResearchPage* GetPage(const ResearchComponent& self, int32_t pageType);
/// Every item of every page is bought.
[[nodiscard]] bool IsAllResearchItemMax(const ResearchComponent& self);
/// The World the component belongs to, or null.
[[nodiscard]] World* GetWorld(const ResearchComponent& self);

} // namespace ResearchComponentSystem

namespace ResearchPageSystem {

/// Sorts the items by their row's Cost, cheapest first (items of equal cost keep their order), and lists
/// the first four that are not bought.
void PopulateToUpgradeList(ResearchPage& self);
/// Whether money can buy the page's cheapest item, bought or not; false for an empty page.
[[nodiscard]] bool IsFirstChildCanLevelUp(const ResearchPage& self);
[[nodiscard]] World* GetWorld(const ResearchPage& self);

} // namespace ResearchPageSystem

namespace ResearchItemSystem {

/// The price in `currencyType`: gems {Gem, CostGem}; money {the row's CostType, Cost x the world's
/// multiplier}; {None, 0, 0} for any other type. A money price of an item outside a world fails with
/// std::logic_error.
[[nodiscard]] config::CurrencyInfo GetCostValue(const ResearchItem& self, config::CurrencyType currencyType);
/// Not bought, paid in money or gems, and the wallet can pay the price.
[[nodiscard]] bool CanLevelUp(const ResearchItem& self, config::CurrencyType currencyType);
/// Buys the item: pays, raises its level, rebuilds its page's display list and publishes
/// ResearchUpgradeEvent. False, and nothing paid or changed, when CanLevelUp fails.
bool LevelUp(ResearchItem& self, config::CurrencyType currencyType);
/// Raises the level without cost or check, rebuilds the display list and publishes ResearchUpgradeEvent:
/// what a watched advertisement pays for.
void DoLevelUp(ResearchItem& self);
/// Asks for a rewarded advertisement (placement TbAdEventConfig.ResearchUpgradeReward) that buys the item
/// once it is watched, unless the item is gone or bought by then. False, and no advertisement, for a
/// bought item.
bool AdLevelUp(ResearchItem& self);
/// Bought.
[[nodiscard]] bool IsMax(const ResearchItem& self);
[[nodiscard]] World* GetWorld(const ResearchItem& self);

} // namespace ResearchItemSystem

namespace FeatureActivate {

/// Step 6: the research switch of the producer's world, then its add-option switch.
void ResearchFeatureActivate(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureActivate

/// A bought item of the special-conductor kind unlocks the current world's conductor.
class ResearchUpgradeEventCheckConductorUnlock final : public framework::AEvent<ResearchUpgradeEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, ResearchUpgradeEvent a) override;
};

} // namespace production
