/*
 * Buys the same offer twice from platform::LocalPurchaseService, then finishes one payment and
 * checks that the other stays unfinished.
 */
#include "engine/platform/PurchaseService.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LocalPurchaseService, ConfirmsThePurchaseOfThatOfferBeforeReturningAndKeepsItUntilFinished) {
    platform::LocalPurchaseService service;
    std::vector<platform::PurchaseResult> results;
    for (const char* offer : {"TbGemPurchase:2", "TbGemPurchase:2"})
        service.Purchase(offer, [&](const platform::PurchaseResult& result) { results.push_back(result); });
    // No waiting is needed: each callback has run by the time its Purchase call returns.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].productId, "TbGemPurchase:2");
    EXPECT_EQ(results[0].outcome, platform::PurchaseOutcome::Confirmed);
    EXPECT_NE(results[0].transactionId, results[1].transactionId); // two payments
    EXPECT_EQ(service.Unfinished().size(), 2u);

    service.Finish(results[0].transactionId);
    // Finish goes by transaction: both payments share a product id, yet one of them remains.
    ASSERT_EQ(service.Unfinished().size(), 1u);
    EXPECT_EQ(service.Unfinished()[0].transactionId, results[1].transactionId);
}

} // namespace
