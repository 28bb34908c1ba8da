#pragma once

// The platform's store for offers sold for real money. A purchase is asked for by the offer's product id and
// ends with a result for that id: confirmed (the platform took the payment), cancelled by the player, or
// failed. A real store may answer seconds later, or only at the next start of the game.
//
// A confirmed purchase stays the store's business until the game finishes it: the game finishes what it has
// granted, and leaves unfinished what it could not grant, which a real store then refunds or delivers again.
// Until then the store lists it among its unfinished purchases, which the game asks for at every start (a
// payment confirmed while the game was not listening, or just before it crashed, is granted then).
//
// The local service of a desktop or headless build sells nothing and takes no payment: it confirms every
// purchase at once and keeps its unfinished ones for as long as the process runs.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class PurchaseOutcome : unsigned char { Confirmed, Cancelled, Failed };

struct PurchaseResult {
    std::string productId;
    PurchaseOutcome outcome = PurchaseOutcome::Failed;
    /// The store's id of this one payment, set when confirmed: what the game finishes it by, and what tells
    /// a second delivery of the same payment from a new one.
    std::string transactionId;
};

class PurchaseService {
public:
    using Handler = std::function<void(const PurchaseResult& result)>;

    virtual ~PurchaseService() = default;

    /// Asks the player to buy `productId`; `handler` receives the result on the main thread (the local
    /// service calls it before returning).
    virtual void Purchase(std::string_view productId, Handler handler) = 0;
    /// The game granted the confirmed purchase `transactionId`: the store consumes it and never lists or
    /// delivers it again.
    virtual void Finish(std::string_view transactionId) = 0;
    /// The confirmed purchases not finished yet, oldest first.
    [[nodiscard]] virtual std::vector<PurchaseResult> Unfinished() const = 0;
};

class LocalPurchaseService final : public PurchaseService {
public:
    void Purchase(std::string_view productId, Handler handler) override;
    void Finish(std::string_view transactionId) override;
    [[nodiscard]] std::vector<PurchaseResult> Unfinished() const override { return unfinished_; }

private:
    std::vector<PurchaseResult> unfinished_;
    uint64_t transactions_ = 0;
};

} // namespace platform
