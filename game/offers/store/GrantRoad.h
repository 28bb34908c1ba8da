#pragma once

// The grant road: every offer the player takes in the store or the battle-pass store reaches the model as
// PackageGrantedEvent with the offer's identity, and the families' grant handlers react to it in one fixed
// order. The handlers are the slots of PackageGrantHandlers, filled by the families' registration files
// (the store's, the ad removals' through the store, the battle pass's), so their order never depends on
// which family registered first; the one event handler of the road runs the filled slots in that order,
// each in its own guard.
//
// An offer's identity is its table's name and its row id, "TbGemPurchase:3": unique across every table of
// grantable offers by construction, and compared for exact equality.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SlotTable.h"
#include "game/offers/store/StoreEvents.h"

namespace offers {

/// The identity of the offer of `Table`'s row `rowId`.
template <class Table> [[nodiscard]] std::string OfferIdentity(int32_t rowId) {
    return std::string(Table::RegistrationName) + ":" + std::to_string(rowId);
}

enum class PackageGrantHandler : uint8_t {
    AdTicketPackage,
    GemTrade,
    MusicalCoin,
    RemoveAd,
    GiftPackage,
    NewbiePackage,
    SpecialProductionLine,
    BattlePassPurchase,
    BattlePassPointPurchase,
    BattlePassCurrencyPack,
    ActiveFirstCharge,
};

struct PackageGrantHandlerNames {
    static constexpr std::array<std::string_view, 11> kSlots{
        "PackageGrantedEventAdTicketPackage",
        "PackageGrantedEventGemTrade",
        "PackageGrantedEventMusicalCoin",
        "PackageGrantedEventRemoveAd",
        "PackageGrantedEventGiftPackage",
        "PackageGrantedEventNewbiePackage",
        "PackageGrantedEventSpecialProductionLine",
        "PackageGrantedEventBattlePassPurchase",
        "PackageGrantedEventBattlePassPointPurchase",
        "PackageGrantedEventBattlePassCurrencyPack",
        "PackageGrantedEventActiveFirstCharge",
    };
};

/// One grant handler of the road.
struct PackageGrant {
    /// Reacts to the grant of `id` on the root scene: grants the first of its family's offers with that
    /// identity, and nothing when none has it. True when it granted one of its family's offers.
    bool (*grant)(framework::EntityScene& rootScene, std::string_view id);
    /// Whether one of its family's offers has the identity `id` and a grant would give it now (not yet owned,
    /// within today's limit); null for a handler that grants no offer of its own.
    bool (*canGrant)(const framework::EntityScene& rootScene, std::string_view id);
};

using PackageGrantHandlers = framework::SlotTable<PackageGrantHandler, PackageGrant, PackageGrantHandlerNames>;

/// Runs the road (PackageGrantSystem::Grant) for the offer a window granted.
class PackageGrantedEventGrantRoad final : public framework::AEvent<PackageGrantedEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, PackageGrantedEvent a) override;
};

namespace PackageGrantSystem {

/// Whether some family of the road would grant the offer `id` now.
[[nodiscard]] bool CanGrant(const framework::EntityScene& rootScene, std::string_view id);
/// Runs the filled grant handlers in their order; a handler that fails is logged and the later ones still
/// run (the first-charge package is activated by every grant). True when a family granted the offer.
bool Grant(framework::EntityScene& rootScene, std::string_view id);

} // namespace PackageGrantSystem
} // namespace offers
