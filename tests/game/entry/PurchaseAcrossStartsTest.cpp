// A payment for real money across two starts of the game on one store: the store a test installs before the
// start is the one the game buys from, and whatever the store confirmed, whenever it did, is granted once.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/economy/NumericHelper.h"
#include "game/offers/store/OfferPurchase.h"
#include "tests/support/GameBoot.h"
#include "tests/support/ScriptedPurchaseService.h"

namespace entry {
namespace {

using platform::PurchaseOutcome;

constexpr int64_t kFrameMs = 50;
constexpr const char* kGemPack = "TbGemPurchase:1";

enum class Answer : uint8_t { WhileWaiting, WhileWaitingFinishLost, AfterQuit };

/// The gems each start added, and what the store holds at the end.
struct Outcome {
    int32_t firstStartGems = 0;
    int32_t secondStartGems = 0;
    std::vector<std::string> asked;
    size_t unfinished = 0;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "+" << o.firstStartGems << " then +" << o.secondStartGems << " gems, " << o.asked.size() << " asked, "
         << o.unfinished << " unfinished";
}

Outcome BuyAGemPack(Answer answer) {
    testsupport::ScopedPurchaseService store; // before the game starts, as the platform's store is
    testsupport::GameSandbox sandbox("purchase-across-starts");
    Outcome outcome;
    std::optional<async::Task<bool>> bought;
    int32_t afterFirstStart = 0;
    {
        testsupport::GameBoot boot(sandbox);
        boot.Frames(40, kFrameMs);
        const int32_t before = economy::NumericHelper::GetGem();
        bought.emplace(offers::OfferPurchaseSystem::Buy(testsupport::GameBoot::Scene(), kGemPack));
        store.service.losesFinishes = answer == Answer::WhileWaitingFinishLost;
        if (answer != Answer::AfterQuit) store.service.Answer(PurchaseOutcome::Confirmed);
        boot.Frames(2, kFrameMs);
        afterFirstStart = economy::NumericHelper::GetGem();
        outcome.firstStartGems = afterFirstStart - before;
    }
    if (answer == Answer::AfterQuit) store.service.Answer(PurchaseOutcome::Confirmed);
    store.service.losesFinishes = false;

    testsupport::GameBoot again(sandbox);
    again.Frames(40, kFrameMs);
    outcome.secondStartGems = economy::NumericHelper::GetGem() - afterFirstStart;
    outcome.asked = store.service.asked;
    outcome.unfinished = store.service.unfinished.size();
    return outcome;
}

TEST(PurchaseAcrossStarts, APaymentIsGrantedOnceWhetherConfirmedBeforeTheQuitOrAfterIt) {
    struct Case {
        const char* name;
        Answer answer;
        int32_t firstStart, secondStart;
    };
    // The first grant of the first gem pack doubles its 60 gems.
    const Case cases[] = {
        {"confirmed while the game waited", Answer::WhileWaiting, 120, 0},
        {"confirmed, and the game crashed before the store heard of the grant", Answer::WhileWaitingFinishLost, 120, 0},
        {"confirmed after the game quit", Answer::AfterQuit, 0, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BuyAGemPack(c.answer), (Outcome{c.firstStart, c.secondStart, {kGemPack}, 0}));
    }
}

} // namespace
} // namespace entry
