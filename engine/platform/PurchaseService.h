#pragma once

// The platform's store for offers sold for real money. A purchase is asked for by the offer's product id and
// ends with one result for that id: confirmed (the platform took the payment), cancelled by the player, or
// failed. Only a confirmed purchase may be granted. The local service of a desktop or headless build sells
// nothing, takes no payment, and confirms every purchase at once.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class PurchaseOutcome : unsigned char { Confirmed, Cancelled, Failed };

struct PurchaseResult {
    std::string productId;
    PurchaseOutcome outcome = PurchaseOutcome::Failed;
};

class PurchaseService {
public:
    using Handler = std::function<void(const PurchaseResult& result)>;

    virtual ~PurchaseService() = default;

    /// Asks the player to buy `productId`; `handler` receives the result once, on the main thread (the
    /// local service calls it before returning).
    virtual void Purchase(std::string_view productId, Handler handler) = 0;
};

class LocalPurchaseService final : public PurchaseService {
public:
    void Purchase(std::string_view productId, Handler handler) override;
};

} // namespace platform
