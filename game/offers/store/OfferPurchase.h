#pragma once

// Offers sold for real money. The grant road grants on the window's word alone; an offer that costs the
// player money must not, so the store window buys it here instead: the platform's purchase service is asked
// for the offer's identity, and only its confirmation of that very offer runs the grant road. An offer
// nobody would grant now (sold out today, owned already, unknown) is not put on sale at all, so the player
// never pays for nothing. Offers paid with gems, musical coins or an advertisement do not come here.
//
// The service may answer much later, as a payment sheet does. One purchase of an offer waits at a time; the
// offer is checked again when the confirmation comes (today's limit may have been reached meanwhile), and the
// service is told what came of it: a granted purchase is finished, one the game could not grant is left to
// the store, which refunds it or delivers it again. What the store confirmed while the game was not
// listening (the scene gone, the game closed, a crash) comes back at the next start and takes the same road,
// once; a payment that arrives twice is granted once. The ids of granted payments are saved with the grant
// (InGameStoreComponent::grantedPayments), so that one the store still lists after a crash between the grant
// and its finish is finished at the next start without a second grant.
//
// The service is a port: the start-up installs the local one unless a service is installed already (the
// platform's store, or a test's, outlives a start of the game). Until one is installed (and in model tests
// that do not install a fake) every purchase fails, which grants nothing.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/platform/PurchaseService.h"
#include "game/economy/Port.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"

namespace offers {

/// No purchase service: every purchase fails.
class NullPurchaseService final : public platform::PurchaseService {
public:
    void Purchase(std::string_view productId, Handler handler) override {
        framework::LogPrinter::Info("no purchase service: Purchase " + std::string(productId));
        handler(platform::PurchaseResult{std::string(productId), platform::PurchaseOutcome::Failed, {}});
    }
    void Finish(std::string_view) override {}
    [[nodiscard]] std::vector<platform::PurchaseResult> Unfinished() const override { return {}; }
};

using Purchases = economy::Port<platform::PurchaseService, NullPurchaseService>;

/// What the purchases of this run keep on the root scene (not saved): the offers whose purchase waits for
/// the service, and the payments granted this run, so that a payment delivered twice is granted once.
class OfferPurchaseComponent final : public framework::Entity {
public:
    std::set<std::string, std::less<>> inFlight;
    std::set<std::string, std::less<>> grantedTransactions;
};

namespace OfferPurchaseSystem {

/// Buys the offer `offerId`: true once the service confirmed that offer and the grant road granted it.
/// False, with nothing granted, when a purchase of the offer waits already or no family would grant it now
/// (the service is not asked in either case), when the purchase is cancelled, fails or confirms another
/// offer, when the root scene is gone by then, and when the confirmed offer cannot be granted any more.
async::Task<bool> Buy(framework::EntityScene& rootScene, std::string offerId);

/// At the start of the game: every purchase the service confirmed and the game has not finished takes the
/// grant road once; what is granted is finished, the rest is left to the store. One granted before (its id
/// saved) is finished without a grant; the saved ids the store no longer lists are forgotten.
void DeliverUnfinished(framework::EntityScene& rootScene);

} // namespace OfferPurchaseSystem
} // namespace offers
