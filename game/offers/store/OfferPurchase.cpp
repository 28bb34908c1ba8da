#include "game/offers/store/OfferPurchase.h"

#include <utility>

#include "engine/async/CompletionSource.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityRef.h"
#include "game/offers/store/GrantRoad.h"

namespace offers::OfferPurchaseSystem {
namespace {

// The source lives only in the service's handler: a service that drops the handler unanswered ends the wait
// as cancelled instead of leaving it pending for ever.
async::Task<platform::PurchaseResult> AskService(const std::string& offerId) {
    async::CompletionSource<platform::PurchaseResult> source;
    async::Task<platform::PurchaseResult> result = source.GetTask();
    Purchases::Get().Purchase(offerId,
                              [source](const platform::PurchaseResult& answer) mutable { source.SetResult(answer); });
    return result;
}

} // namespace

async::Task<bool> Buy(framework::EntityScene& rootScene, std::string offerId) {
    if (!PackageGrantSystem::CanGrant(rootScene, offerId)) {
        framework::LogPrinter::Error("the offer " + offerId + " cannot be granted now; it is not for sale");
        co_return false;
    }
    const framework::EntityRef<framework::EntityScene> scene(rootScene);
    platform::PurchaseResult result;
    try {
        result = co_await AskService(offerId);
    } catch (const async::TaskCancelled&) {
        co_return false;
    }
    if (result.outcome != platform::PurchaseOutcome::Confirmed || result.productId != offerId) co_return false;
    framework::EntityScene* live = scene.Get();
    framework::EntityEventSystem* events = framework::EntityEventSystem::Instance();
    if (!live || !events) co_return false;
    events->Publish(*live, PackageGrantedEvent{std::move(offerId)});
    co_return true;
}

} // namespace offers::OfferPurchaseSystem
