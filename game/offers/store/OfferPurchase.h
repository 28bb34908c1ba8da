#pragma once

// Offers sold for real money. The grant road grants on the window's word alone; an offer that costs the
// player money must not, so the store window buys it here instead: the platform's purchase service is asked
// for the offer's identity, and only its confirmation of that very offer publishes PackageGrantedEvent. An
// offer nobody would grant now (sold out today, owned already, unknown) is not put on sale at all, so the
// player never pays for nothing. Offers paid with gems, musical coins or an advertisement do not come here.
//
// The service is a port: the start-up installs the platform's, and until then (and in model tests that do
// not install a fake) every purchase fails, which grants nothing.

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/platform/PurchaseService.h"
#include "game/economy/Port.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"

namespace offers {

/// No purchase service: every purchase fails.
class NullPurchaseService final : public platform::PurchaseService {
public:
    void Purchase(std::string_view productId, Handler handler) override {
        framework::LogPrinter::Info("no purchase service: Purchase " + std::string(productId));
        handler(platform::PurchaseResult{std::string(productId), platform::PurchaseOutcome::Failed});
    }
};

using Purchases = economy::Port<platform::PurchaseService, NullPurchaseService>;

namespace OfferPurchaseSystem {

/// Buys the offer `offerId`: true once the service confirmed that offer and the grant road has run. False,
/// with nothing granted, when no family would grant the offer now (the service is not asked), when the
/// purchase is cancelled, fails or confirms another offer, and when the root scene is gone by then.
async::Task<bool> Buy(framework::EntityScene& rootScene, std::string offerId);

} // namespace OfferPurchaseSystem
} // namespace offers
