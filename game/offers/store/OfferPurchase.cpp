#include "game/offers/store/OfferPurchase.h"

#include <algorithm>
#include <utility>

#include "engine/async/CompletionSource.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SaveIOComponent.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/InGameStoreComponent.h"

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

std::vector<std::string>* SavedGrants(framework::EntityScene& rootScene) {
    auto* store = rootScene.GetComponent<InGameStoreComponent>();
    if (!store) return nullptr;
    if (!store->grantedPayments) store->grantedPayments.emplace();
    return &*store->grantedPayments;
}

bool GrantedAlready(framework::EntityScene& rootScene, const std::string& transaction) {
    if (StateOf(rootScene).grantedTransactions.contains(transaction)) return true;
    const std::vector<std::string>* saved = SavedGrants(rootScene);
    return saved && std::ranges::find(*saved, transaction) != saved->end();
}

/// A payment the service confirmed: checked again, granted by the road, kept with its id, then finished.
/// Left to the store when it grants nothing now; finished without a grant when it was granted before.
bool GrantConfirmed(framework::EntityScene& rootScene, const platform::PurchaseResult& purchase) {
    const std::string& id = purchase.productId;
    const std::string& transaction = purchase.transactionId;
    if (!transaction.empty() && GrantedAlready(rootScene, transaction)) {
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
    StateOf(rootScene).grantedTransactions.insert(transaction);
    if (std::vector<std::string>* saved = SavedGrants(rootScene)) saved->push_back(transaction);
    KeepGrant();
    Purchases::Get().Finish(transaction);
    return true;
}

// Only the payments the store still lists can come again; the others it has consumed.
void ForgetConsumedGrants(framework::EntityScene& rootScene, const std::vector<platform::PurchaseResult>& unfinished) {
    std::vector<std::string>* saved = SavedGrants(rootScene);
    if (!saved) return;
    std::erase_if(*saved, [&](const std::string& transaction) {
        return std::ranges::none_of(unfinished, [&](const platform::PurchaseResult& purchase) {
            return purchase.transactionId == transaction;
        });
    });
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
    const std::vector<platform::PurchaseResult> unfinished = Purchases::Get().Unfinished();
    ForgetConsumedGrants(rootScene, unfinished);
    for (const platform::PurchaseResult& purchase : unfinished) {
        if (purchase.outcome != platform::PurchaseOutcome::Confirmed) continue;
        framework::LogPrinter::Info("the store confirmed " + purchase.productId + " while the game was away");
        GrantConfirmed(rootScene, purchase);
    }
}

} // namespace offers::OfferPurchaseSystem
