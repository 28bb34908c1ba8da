#include "engine/platform/PurchaseService.h"

#include <string>

#include "engine/platform/Log.h"

namespace platform {

void LocalPurchaseService::Purchase(std::string_view productId, Handler handler) {
    Log(LogLevel::Info, "purchase service: " + std::string(productId) + " confirmed (this build sells nothing)");
    handler(PurchaseResult{std::string(productId), PurchaseOutcome::Confirmed});
}

} // namespace platform
