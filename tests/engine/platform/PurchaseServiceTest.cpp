#include "engine/platform/PurchaseService.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LocalPurchaseService, ConfirmsThePurchaseOfThatOfferBeforeReturning) {
    platform::LocalPurchaseService service;
    std::vector<platform::PurchaseResult> results;
    service.Purchase("TbGemPurchase:2", [&](const platform::PurchaseResult& result) { results.push_back(result); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].productId, "TbGemPurchase:2");
    EXPECT_EQ(results[0].outcome, platform::PurchaseOutcome::Confirmed);
}

} // namespace
