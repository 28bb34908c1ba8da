/*
 * Connects the battle pass to feature activation, PassPoints rewards, the daily resets and the
 * granting of store purchases. Every entry starts at the root scene, fetches the component or
 * store item it needs and passes the work to that item's system. A missing target makes activation
 * and resets do nothing, makes a purchase answer false, and makes a points reward log an error.
 * Purchases go through pairs of functions, one that grants and one that tells whether granting is
 * possible, and both compare the offer identity first.
 */
#include "game/offers/battlepass/BattlePassHandlers.h"

#include <string>

#include "game/framework/LogPrinter.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/offers/battlepass/BattlePassStoreComponent.h"
#include "game/offers/store/StoreItemHelper.h"

namespace offers {
namespace {

using BattlePassStoreComponentSystem::GetItem;

/// The currency pack of the root scene whose identity is `id`; null when none has it.
BattlePassCurrencyPackPurchaseItem* FindCurrencyPack(const framework::EntityScene& rootScene, std::string_view id) {
    // A pack's identity is built from its row id, so the packs are walked and compared one by one.
    // Returning true from the visitor ends the walk at the match.
    const auto* packs = GetItem<BattlePassCurrencyPackComponent>(rootScene);
    if (!packs) return nullptr;
    BattlePassCurrencyPackPurchaseItem* found = nullptr;
    StoreItemHelper::AnyItem<BattlePassCurrencyPackPurchaseItem>(
        BattlePassCurrencyPackComponentSystem::GetChildDict(*packs), [&](BattlePassCurrencyPackPurchaseItem& pack) {
            if (BattlePassCurrencyPackPurchaseItemSystem::GetOfferId(pack) != id) return false;
            found = &pack;
            return true;
        });
    return found;
}

/// A single offer `Item` of the store: granted by `Grant`, and for sale while `CanGrant` holds.
template <class Item, std::string (*OfferId)(const Item&), bool (*Grant)(Item&), bool (*CanGrant)(const Item&)>
constexpr PackageGrant SingleGrant() {
    // The item's functions are template arguments, so the lambdas capture nothing and the pair can
    // be a compile-time constant. Grant stands last in the chain of conditions: a missing item or
    // a foreign identity returns false before anything changes.
    return {[](framework::EntityScene& rootScene, std::string_view id) {
                Item* item = GetItem<Item>(rootScene);
                return item && OfferId(*item) == id && Grant(*item);
            },
            [](const framework::EntityScene& rootScene, std::string_view id) {
                const Item* item = GetItem<Item>(rootScene);
                return item && OfferId(*item) == id && CanGrant(*item);
            }};
}

constexpr PackageGrant kBattlePassPurchase =
    SingleGrant<BattlePassPurchase, &BattlePassPurchaseSystem::GetOfferId, &BattlePassPurchaseSystem::Purchase,
                &BattlePassPurchaseSystem::CanPurchase>();

// The two halves test different things. IsOffered also wants the premium track owned and an
// incomplete tier, while Purchase looks only at the claims left, so a purchase is still granted if
// the last tier was completed after the offer was checked.
constexpr PackageGrant kBattlePassPointPurchase =
    SingleGrant<BattlePassPointPurchase, &BattlePassPointPurchaseSystem::GetOfferId,
                &BattlePassPointPurchaseSystem::Purchase, &BattlePassPointPurchaseSystem::IsOffered>();

// Several packs share one type, so SingleGrant does not fit: the pack has to be found by its
// identity first.
constexpr PackageGrant kBattlePassCurrencyPack{
    [](framework::EntityScene& rootScene, std::string_view id) {
        auto* pack = FindCurrencyPack(rootScene, id);
        return pack && BattlePassCurrencyPackPurchaseItemSystem::Purchase(*pack);
    },
    [](const framework::EntityScene& rootScene, std::string_view id) {
        const auto* pack = FindCurrencyPack(rootScene, id);
        return pack && BattlePassCurrencyPackPurchaseItemSystem::CanClaimReward(*pack);
    }};

} // namespace

void FeatureContext::BattlePassFeatureActivate(framework::EntityScene& rootScene,
                                               const economy::ProducerProgress& progress) {
    // Progress of any producer may be passed in; the switch itself decides whether this id and
    // level turn it on.
    if (auto* battlePass = rootScene.GetComponent<BattlePassComponent>())
        BattlePassComponentSystem::Activate(*battlePass, progress.id, progress.level);
}

void GrantPassPoints(framework::EntityScene& rootScene, const config::DocReward& reward) {
    auto* battlePass = rootScene.GetComponent<BattlePassComponent>();
    if (!battlePass) {
        framework::LogPrinter::Error("no battle pass for reward PassPoints, count " + std::to_string(reward.Count) +
                                     " not granted");
        return;
    }
    // Levels keep their points as float, which holds whole numbers exactly up to 16,777,216.
    BattlePassComponentSystem::ChildAddExp(*battlePass, static_cast<float>(reward.Count));
}

void BattlePassDailyReset::ResetCurrencyPacks(framework::EntityScene& rootScene) {
    const auto* packs = GetItem<BattlePassCurrencyPackComponent>(rootScene);
    if (!packs) return;
    StoreItemHelper::AnyItem<BattlePassCurrencyPackPurchaseItem>(
        BattlePassCurrencyPackComponentSystem::GetChildDict(*packs), [](BattlePassCurrencyPackPurchaseItem& pack) {
            // Returning false keeps the walk going, so every pack is reset and not just the first.
            BattlePassCurrencyPackPurchaseItemSystem::DailyTimesReset(pack);
            return false;
        });
}

void BattlePassDailyReset::ResetPointAdItem(framework::EntityScene& rootScene) {
    if (auto* item = GetItem<BattlePassPointAdItem>(rootScene)) BattlePassPointAdItemSystem::ResetRewardTimes(*item);
}

void BattlePassDailyReset::ResetMusicalCoinAdItem(framework::EntityScene& rootScene) {
    if (auto* item = GetItem<BattlePassMusicalCoinTradeAdItem>(rootScene))
        BattlePassMusicalCoinTradeAdItemSystem::ResetRewardTimes(*item);
}

// Each pair recognises only identities built from its own table, so it has to sit in the slot that
// receives those purchases.
void FillBattlePassPackageGrants(PackageGrantHandlers& handlers) {
    handlers.Fill(PackageGrantHandler::BattlePassPurchase, kBattlePassPurchase);
    handlers.Fill(PackageGrantHandler::BattlePassPointPurchase, kBattlePassPointPurchase);
    handlers.Fill(PackageGrantHandler::BattlePassCurrencyPack, kBattlePassCurrencyPack);
}

} // namespace offers
