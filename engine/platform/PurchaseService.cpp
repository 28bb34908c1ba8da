/*
 * Confirms each purchase inside the call and remembers it until Finish removes it by its
 * transaction id.
 */
#include "engine/platform/PurchaseService.h"

#include <string>

#include "engine/platform/Log.h"

namespace platform {

void LocalPurchaseService::Purchase(std::string_view productId, Handler handler) {
    Log(LogLevel::Info, "purchase service: " + std::string(productId) + " confirmed (this build sells nothing)");
    const PurchaseResult confirmed{std::string(productId), PurchaseOutcome::Confirmed,
                                   "local-" + std::to_string(++transactions_)};
    // Listed before the handler runs, so the handler can already call Finish; it receives a
    // separate copy, which that erasure leaves intact.
    unfinished_.push_back(confirmed);
    handler(confirmed);
}

void LocalPurchaseService::Finish(std::string_view transactionId) {
    std::erase_if(unfinished_, [&](const PurchaseResult& purchase) { return purchase.transactionId == transactionId; });
}

} // namespace platform
