/*
 * Buys research items and answers what the bought ones are worth. A purchase with money or gems
 * and a watched advertisement both raise the item's level and then meet in AfterUpgrade, which
 * drops the kept sums, tells the world's income, rebuilds the page's display list and publishes
 * the event, in that order. The bonus and red-dot queries read that state: the sums are filled
 * from the bought items, the red dots from the display lists. Feature activation comes in from a
 * producer's progress and turns on the two switches of that producer's world.
 */
#include "game/production/research/ResearchSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/config/AdConfig.h"
#include "game/economy/FeatureHelpers.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/production/world/Publish.h"
#include "game/production/world/RewardedAdPort.h"
#include "game/production/world/WorldIncome.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

using config::CurrencyType;

// An item without its level component throws here instead of passing for unbought, so IsMax and
// the purchase calls that depend on it throw too.
economy::WrapLevelComponent& Level(const ResearchItem& item) {
    auto* level = item.GetComponent<economy::WrapLevelComponent>();
    if (!level) throw std::logic_error("a research item without its level");
    return *level;
}

// Pages come in the order of the dictionary and items in the order of childList, which is by cost
// after a rebuild. Handles whose page or item is gone are skipped. The walk has no early exit, so
// a visitor that has its answer is still called for the rest.
template <class Visit> void ForEachItem(const ResearchComponent& self, Visit&& visit) {
    for (const auto& page : self.researchPageDict) {
        if (const ResearchPage* live = page.value.Get()) {
            for (const auto& item : live->childList) {
                if (const ResearchItem* liveItem = item.Get()) visit(*liveItem);
            }
        }
    }
}

// What buying changes besides the level: the world's bonus, the page lists its next cheapest item, and the
// owners of the conductor and the live stream hear of it.
void AfterUpgrade(ResearchItem& self) {
    // The sums go before the income notice: an income formula that runs after InputsChanged reads
    // GetTotalOneTypeSum and would otherwise get a total without this item.
    if (auto* research = self.FindAncestor<ResearchComponent>()) research->bonusSums.Invalidate();
    if (World* world = ResearchItemSystem::GetWorld(self)) WorldIncome::InputsChanged(*world);
    // The list is rebuilt before the event goes out, so a handler that reads it finds the bought
    // item gone and the next cheapest in its place.
    if (auto* page = self.GetParent<ResearchPage>()) ResearchPageSystem::PopulateToUpgradeList(*page);
    PublishOn(self, ResearchUpgradeEvent{self});
}

} // namespace

// -- ResearchComponentSystem ----------------------------------------------------------------------------------

void ResearchComponentSystem::Activate(ResearchComponent& self, int32_t v1, int32_t v2) {
    economy::WrapFeatureComponent* feature = self.featureComponent.Get();
    // The event depends on the result of Activate, so offering the same producer again after the
    // switch is on does not announce the feature twice.
    if (feature && economy::WrapFeatureComponentSystem::Activate(*feature, v1, v2))
        PublishOn(self, ResearchFeatureActivateEvent{});
}

void ResearchComponentSystem::ActivateAddOption(ResearchComponent& self, int32_t v1, int32_t v2) {
    if (economy::WrapFeatureComponent* feature = self.addOptionFeatureComponent.Get())
        economy::WrapFeatureComponentSystem::Activate(*feature, v1, v2);
}

float ResearchComponentSystem::GetTotalOneTypeSum(const ResearchComponent& self, config::ResearchItemType type,
                                                  int32_t conditionValue) {
    // The fill adds each bought item under its own type and condition, not just the pair asked
    // for, so one walk serves other pairs as well. Two bought items of the same type and condition
    // with AddValue 0.5 and 0.25 give 0.75 for that pair; an unbought third adds nothing.
    return self.bonusSums.Get(static_cast<int32_t>(type), conditionValue, [&](auto&& add) {
        ForEachItem(self, [&](const ResearchItem& item) {
            if (!ResearchItemSystem::IsMax(item)) return;
            const config::DocResearchItem& row = item.DocData();
            add(static_cast<int32_t>(row.Type), row.Condition, row.AddValue);
        });
    });
}

// Only the display lists are counted, so a page adds at most four: with six affordable items it
// still gives 4. Gem prices play no part.
int32_t ResearchComponentSystem::GetTotalRedDotCount(const ResearchComponent& self) {
    int32_t count = 0;
    for (const auto& page : self.researchPageDict) {
        if (const ResearchPage* live = page.value.Get()) {
            for (const auto& item : live->childToUpgradeList) {
                if (item && ResearchItemSystem::CanLevelUp(*item, CurrencyType::Money)) ++count;
            }
        }
    }
    return count;
}

// Null covers two cases: no page was filed under that type, or the page filed there has been
// disposed.
ResearchPage* ResearchComponentSystem::GetPage(const ResearchComponent& self, int32_t pageType) {
    const framework::EntityRef<ResearchPage>* page = self.researchPageDict.Find(pageType);
    return page ? page->Get() : nullptr;
}

// A tree without live items counts as fully bought, because nothing turns the flag to false.
bool ResearchComponentSystem::IsAllResearchItemMax(const ResearchComponent& self) {
    bool all = true;
    ForEachItem(self, [&](const ResearchItem& item) { all = all && ResearchItemSystem::IsMax(item); });
    return all;
}

World* ResearchComponentSystem::GetWorld(const ResearchComponent& self) {
    return WorldSystem::FindWorldOf(self);
}

// -- ResearchPageSystem ---------------------------------------------------------------------------------------

// A stable sort on a strict order: items of equal cost keep the order of the page, so the list is the same
// from one run to the next.
void ResearchPageSystem::PopulateToUpgradeList(ResearchPage& self) {
    // The sort reorders childList itself, and IsFirstChildCanLevelUp relies on that to find the
    // cheapest item at the front. The comparison and the loop below dereference the handles
    // unchecked, so childList must hold only live items when this is called.
    std::stable_sort(self.childList.begin(), self.childList.end(),
                     [](const auto& a, const auto& b) { return a->DocData().Cost < b->DocData().Cost; });
    self.childToUpgradeList.clear();
    for (const auto& item : self.childList) {
        // With costs 10, 20, 30, 40, 50 and 60 and the first one bought, the list becomes 20, 30,
        // 40, 50; the item at 60 enters when one of these is bought.
        if (self.childToUpgradeList.size() == ResearchPage::kUpgradeListSize) break;
        if (!ResearchItemSystem::IsMax(*item)) self.childToUpgradeList.push_back(item);
    }
}

// The front item stays in childList after it is bought, and CanLevelUp refuses a bought item, so
// from then on this is false whatever the other items cost.
bool ResearchPageSystem::IsFirstChildCanLevelUp(const ResearchPage& self) {
    if (self.childList.empty() || !self.childList.front()) return false;
    return ResearchItemSystem::CanLevelUp(*self.childList.front(), CurrencyType::Money);
}

World* ResearchPageSystem::GetWorld(const ResearchPage& self) {
    return WorldSystem::FindWorldOf(self);
}

// -- ResearchItemSystem ---------------------------------------------------------------------------------------

config::CurrencyInfo ResearchItemSystem::GetCostValue(const ResearchItem& self, CurrencyType currencyType) {
    const config::DocResearchItem& row = self.DocData();
    switch (currencyType) {
    case CurrencyType::Gem:
        return {CurrencyType::Gem, 0, row.CostGem};
    case CurrencyType::Money: {
        const World* world = GetWorld(self);
        if (!world) throw std::logic_error("a research item outside a world has no money price");
        // The currency comes from the row, not from the argument. A Cost of 200 in a world whose
        // multiplier is 3 gives a price of 600.
        return {row.CostType, row.Cost * WorldSystem::GetMulValue(*world), 0};
    }
    default:
        return {};
    }
}

// Only money and gems buy an item: any other currency's price is "nothing", which the wallet would take
// as free.
bool ResearchItemSystem::CanLevelUp(const ResearchItem& self, CurrencyType currencyType) {
    if (currencyType != CurrencyType::Money && currencyType != CurrencyType::Gem) return false;
    // IsMax is tested first, so no price is worked out for a bought item, and one outside a world
    // gives false here instead of the money price's exception.
    return !IsMax(self) && economy::LevelHelper::CanLevelUp(Level(self), GetCostValue(self, currencyType));
}

bool ResearchItemSystem::LevelUp(ResearchItem& self, CurrencyType currencyType) {
    if (!CanLevelUp(self, currencyType)) return false;
    // Paying can still be refused after the check above; AfterUpgrade then does not run, and the
    // sums, the list and the listeners stay as they were.
    if (!economy::LevelHelper::LevelUp(Level(self), GetCostValue(self, currencyType))) return false;
    AfterUpgrade(self);
    return true;
}

// Nothing here stops a bought item from being raised again, so callers test IsMax first, as the
// advertisement's callback does.
void ResearchItemSystem::DoLevelUp(ResearchItem& self) {
    economy::WrapLevelComponentSystem::DoLevelUp(Level(self));
    AfterUpgrade(self);
}

bool ResearchItemSystem::AdLevelUp(ResearchItem& self) {
    if (IsMax(self)) return false;
    const config::ConfigString placement =
        economy::LoadedTables().Get<config::TbAdEventConfig>()->ResearchUpgradeReward;
    // The callback keeps a handle instead of a reference, because the item can be disposed while
    // the advertisement runs.
    RewardedAds::Get().ShowRewarded(placement, [item = framework::EntityRef<ResearchItem>(self)] {
        // The advertisement may end after a world reset or after the item was bought with money.
        if (ResearchItem* live = item.Get(); live && !IsMax(*live)) DoLevelUp(*live);
    });
    // True means that an advertisement was asked for, not that the item is bought; that happens
    // later, in the callback.
    return true;
}

bool ResearchItemSystem::IsMax(const ResearchItem& self) {
    return economy::WrapLevelComponentSystem::IsMax(Level(self));
}

World* ResearchItemSystem::GetWorld(const ResearchItem& self) {
    return WorldSystem::FindWorldOf(self);
}

// -- Feature activation and the handler -----------------------------------------------------------------------------

void FeatureActivate::ResearchFeatureActivate(framework::EntityScene&, const economy::ProducerProgress& progress) {
    // The world is the producer's own, which need not be the one on show. A producer outside a
    // world, or a world without research, is passed over.
    World* world = WorldSystem::FindWorldOf(progress.producer);
    ResearchComponent* research = world ? world->GetComponent<ResearchComponent>() : nullptr;
    if (!research) return;
    ResearchComponentSystem::Activate(*research, progress.id, progress.level);
    ResearchComponentSystem::ActivateAddOption(*research, progress.id, progress.level);
}

// The event carries a handle, so an item disposed before the handler runs is ignored. The handler
// does not filter by type: it passes the type on, and CheckResearchUnlock decides whether it
// concerns the conductor.
async::Task<> ResearchUpgradeEventCheckConductorUnlock::Run(framework::EntityScene& scene, ResearchUpgradeEvent a) {
    if (const ResearchItem* item = a.data.Get())
        ProductionLineConductorSystem::CheckResearchUnlock(scene, static_cast<int32_t>(item->DocData().Type));
    co_return;
}

} // namespace production
