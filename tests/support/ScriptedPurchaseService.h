#pragma once

// A purchase service that behaves as a real store may, as a test scripts it: it holds every request until
// the test answers it (or answers at once, when told to), may answer one request twice, for another offer,
// or after the game stopped waiting, and keeps its confirmed purchases unfinished until the game finishes
// them, so that a new start of the game finds them again. Install it with ScopedPurchaseService, which
// outlives the hosts and booted games a test makes meanwhile, as the platform's store outlives a start of
// the game.
//
//     testsupport::ScopedPurchaseService store;
//     async::Task<bool> bought = offers::OfferPurchaseSystem::Buy(host.Scene(), "TbGemPurchase:1");
//     store.service.Answer(platform::PurchaseOutcome::Confirmed);

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/PurchaseService.h"
#include "game/offers/store/OfferPurchase.h"

namespace testsupport {

class ScriptedPurchaseService final : public platform::PurchaseService {
public:
    void Purchase(std::string_view productId, Handler handler) override {
        asked.emplace_back(productId);
        waiting_.push_back({std::string(productId), std::move(handler)});
        if (answerAtOnce) Answer(*answerAtOnce);
    }

    void Finish(std::string_view transactionId) override {
        if (losesFinishes) return;
        finished.emplace_back(transactionId);
        std::erase_if(unfinished, [&](const platform::PurchaseResult& purchase) {
            return purchase.transactionId == transactionId;
        });
    }

    [[nodiscard]] std::vector<platform::PurchaseResult> Unfinished() const override { return unfinished; }

    /// Answers the oldest waiting request with `outcome`, for the offer it asked for or for `productId`. A
    /// confirmation is a new payment: it gets its own transaction id and stays unfinished until finished.
    platform::PurchaseResult Answer(platform::PurchaseOutcome outcome, std::string productId = {}) {
        if (waiting_.empty()) return {};
        Request request = std::move(waiting_.front());
        waiting_.pop_front();
        platform::PurchaseResult result{productId.empty() ? request.productId : std::move(productId), outcome, {}};
        if (outcome == platform::PurchaseOutcome::Confirmed) {
            result.transactionId = "payment-" + std::to_string(++payments_);
            unfinished.push_back(result);
        }
        answered_ = std::move(request.handler);
        last_ = result;
        answered_(result);
        return result;
    }

    /// Gives the last answer once more, to the same request.
    void AnswerAgain() {
        if (answered_) answered_(last_);
    }

    /// Drops every waiting request unanswered.
    void DropWaiting() { waiting_.clear(); }

    [[nodiscard]] size_t WaitingCount() const { return waiting_.size(); }

    /// When set, every request is answered so at once.
    std::optional<platform::PurchaseOutcome> answerAtOnce;
    /// When set, the game's finishing never reaches the store, as when the game crashed right after it saved
    /// a grant: the payment stays unfinished.
    bool losesFinishes = false;
    std::vector<std::string> asked;
    std::vector<std::string> finished;
    std::vector<platform::PurchaseResult> unfinished;

private:
    struct Request {
        std::string productId;
        Handler handler;
    };

    std::deque<Request> waiting_;
    Handler answered_;
    platform::PurchaseResult last_;
    uint64_t payments_ = 0;
};

/// The scripted service installed as the game's purchase service for as long as this lives.
class ScopedPurchaseService {
public:
    ScopedPurchaseService() : ScopedPurchaseService(std::make_unique<ScriptedPurchaseService>()) {}
    ~ScopedPurchaseService() { offers::Purchases::Install(std::move(replaced_)); }
    ScopedPurchaseService(const ScopedPurchaseService&) = delete;
    ScopedPurchaseService& operator=(const ScopedPurchaseService&) = delete;

    ScriptedPurchaseService& service;

private:
    explicit ScopedPurchaseService(std::unique_ptr<ScriptedPurchaseService> installed)
        : service(*installed), replaced_(offers::Purchases::Install(std::move(installed))) {}

    std::unique_ptr<platform::PurchaseService> replaced_;
};

} // namespace testsupport
