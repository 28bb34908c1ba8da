#include "game/offers/store/OfferPurchase.h"

#include <utility>

#include "engine/async/CompletionSource.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SaveIOComponent.h"
#include "game/offers/store/GrantRoad.h"

namespace offers::OfferPurchaseSystem {
namespace {

OfferPurchaseComponent& StateOf(framework::EntityScene& rootScene) {
    if (auto* state = rootScene.GetComponent<OfferPurchaseComponent>()) return *state;
    return rootScene.AddComponent<OfferPurchaseComponent>();
}

/// The offer counts as waiting for the service for as long as this lives, however the wait ends.
class WaitingPurchase {
public:
    WaitingPurchase(OfferPurchaseComponent& state, std::string offerId) : state_(state), offerId_(std::move(offerId)) {
        state.inFlight.insert(offerId_);
    }
    ~WaitingPurchase() {
        if (OfferPurchaseComponent* state = state_.Get()) state->inFlight.erase(offerId_);
    }
    WaitingPurchase(const WaitingPurchase&) = delete;
    WaitingPurchase& operator=(const WaitingPurchase&) = delete;

private:
    framework::EntityRef<OfferPurchaseComponent> state_;
    std::string offerId_;
};

// The source lives only in the service's handler: a service that drops the handler unanswered ends the wait
// as cancelled instead of leaving it pending for ever. Only the first answer counts.
async::Task<platform::PurchaseResult> AskService(const std::string& offerId) {
    async::CompletionSource<platform::PurchaseResult> source;
    async::Task<platform::PurchaseResult> result = source.GetTask();
    Purchases::Get().Purchase(offerId,
                              [source](const platform::PurchaseResult& answer) mutable { source.SetResult(answer); });
    return result;
}

// The grant is saved before the store consumes the payment, so that no crash in between loses it.
void KeepGrant() {
    if (framework::SaveIOComponent* io = framework::SaveIOComponent::Instance.Get())
        framework::SaveIOComponentSystem::TrySaveImmediate(*io);
}

/// A payment the service confirmed: checked again, granted by the road, kept, then finished. Left to the
/// store when it grants nothing now.
bool GrantConfirmed(framework::EntityScene& rootScene, const platform::PurchaseResult& purchase) {
    OfferPurchaseComponent& state = StateOf(rootScene);
    const std::string& id = purchase.productId;
    const std::string& transaction = purchase.transactionId;
    if (!transaction.empty() && state.grantedTransactions.contains(transaction)) {
        framework::LogPrinter::Info("the payment " + transaction + " for " + id + " was granted already");
        Purchases::Get().Finish(transaction);
        return false;
    }
    if (!PackageGrantSystem::CanGrant(rootScene, id) || !PackageGrantSystem::Grant(rootScene, id)) {
        framework::LogPrinter::Error("the purchase of " + id +
                                     " was confirmed but grants nothing now; it is left to the store");
        return false;
    }
    if (transaction.empty()) return true;
    state.grantedTransactions.insert(transaction);
    KeepGrant();
    Purchases::Get().Finish(transaction);
    return true;
}

} // namespace

async::Task<bool> Buy(framework::EntityScene& rootScene, std::string offerId) {
    OfferPurchaseComponent& state = StateOf(rootScene);
    if (state.inFlight.contains(offerId)) {
        framework::LogPrinter::Info("a purchase of " + offerId + " waits for the store already");
        co_return false;
    }
    if (!PackageGrantSystem::CanGrant(rootScene, offerId)) {
        framework::LogPrinter::Error("the offer " + offerId + " cannot be granted now; it is not for sale");
        co_return false;
    }
    const WaitingPurchase waiting(state, offerId);
    const framework::EntityRef<framework::EntityScene> scene(rootScene);
    platform::PurchaseResult result;
    try {
        result = co_await AskService(offerId);
    } catch (const async::TaskCancelled&) {
        co_return false;
    }
    if (result.outcome != platform::PurchaseOutcome::Confirmed) co_return false;
    framework::EntityScene* live = scene.Get();
    if (!live) {
        framework::LogPrinter::Info("the purchase of " + result.productId +
                                    " was confirmed after the game stopped waiting; it is delivered at the next start");
        co_return false;
    }
    if (result.productId != offerId) {
        framework::LogPrinter::Error("the purchase of " + offerId + " was confirmed for " + result.productId +
                                     "; it is left to the store");
        co_return false;
    }
    co_return GrantConfirmed(*live, result);
}

void DeliverUnfinished(framework::EntityScene& rootScene) {
    for (const platform::PurchaseResult& purchase : Purchases::Get().Unfinished()) {
        if (purchase.outcome != platform::PurchaseOutcome::Confirmed) continue;
        framework::LogPrinter::Info("the store confirmed " + purchase.productId + " while the game was away");
        GrantConfirmed(rootScene, purchase);
    }
}

} // namespace offers::OfferPurchaseSystem
