/*
 * Checks what happens between a tap on a buy button and the platform's answer, using a purchase
 * service that replies when a test tells it to. A Holder puts a button in a booted scene and
 * passes each press to OfferBuyStep::Buy, while a Rig hands the scene, the service and that holder
 * to a scripted play. The first test runs a table of plays and compares requests, gems, popups,
 * errors and refreshes at the end. The second looks at the state while a purchase is still
 * unanswered.
 */
#include "game/ui/store/offer/OfferBuyStep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/PlayerInfoComponent.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "tests/game/ui/store/StoreBoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedPurchaseService.h"

namespace ui {
namespace {

using platform::PurchaseOutcome;
using ::testing::ElementsAre;

constexpr const char* kGemPack = "TbGemPurchase:2";
constexpr const char* kAllAdsRemoval = "TbRemoveAd:1";
// Gems gained by one confirmed purchase of kGemPack in a freshly booted game; the table boots a
// new game for each case, so the same figure holds in every row that grants.
constexpr int32_t kGemPackFirstGrant = 600;

int32_t Gems() {
    return testing::StoreBoot::Scene().GetComponent<economy::PlayerInfoComponent>()->gem;
}

/// A stand-in for an offer widget: its action button, wired as every holder wires it, buying `offerId`. It
/// counts its refreshes and notes the gems each time the popup's context is read.
struct Holder {
    // The listener keeps `this` and a reference to the widget, so a Holder must stay at its
    // address and be alive whenever its button is pressed.
    Holder(testing::StoreBoot& host, const std::string& offerId) {
        scene::SceneObject& root = host.boot.Engine().GetScene().CreateObject("ES_RealCurrencyBtn", nullptr);
        button =
            &host.boot.Engine().GetScene().CreateObject("E_RealCurrencyButton", &root).AddComponent<uikit::Button>();
        auto& widget = AddWidget<ESRealCurrencyBtn>(testing::StoreBoot::Scene(), &root);
        ESRealCurrencyBtnSystem::AddListener(widget, [this, &widget, offerId] {
            // The task is detached, so a test learns how the purchase went through these
            // callbacks, the service and the scene.
            OfferBuyStep::Buy(widget, {.offerId = offerId,
                                       .rewardData =
                                           [this] {
                                               gemsWhenRead.push_back(Gems());
                                               return std::shared_ptr<framework::Entity>();
                                           },
                                       .refresh = [this] { ++refreshes; }})
                .Forget();
        });
    }

    uikit::Button* button = nullptr;
    int refreshes = 0;
    // One entry per read of the popup's context. An entry equal to the starting gems shows that
    // the read came before the grant.
    std::vector<int32_t> gemsWhenRead;
};

struct Rig {
    testing::StoreBoot& host;
    testsupport::ScriptedPurchaseService& service;
    Holder& holder;

    void Tap() {
        holder.button->Press();
        host.boot.Frames(1, testing::StoreBoot::kFrameMs);
    }
};

TEST(BuyStep, OnlyAConfirmedPurchaseOfThatOfferGrantsAndOpensThePopupAndEveryEndRefreshes) {
    struct Case {
        const char* name;
        const char* offerId;
        std::function<void(Rig&)> play;
        // Offer ids the service should have been asked for, in order; empty when the purchase is
        // refused before reaching it.
        std::vector<std::string> asked;
        int32_t gemsGained;
        int popups;
        std::vector<std::string> errors;
        int refreshes;
    };
    // Captures by value, because the returned play runs long after this call has ended.
    const auto tapThenAnswer = [](PurchaseOutcome outcome, std::string answeredFor = {}) {
        return [outcome, answeredFor](Rig& rig) {
            rig.Tap();
            rig.service.Answer(outcome, answeredFor);
        };
    };
    const Case cases[] = {
        {"confirmed", kGemPack, tapThenAnswer(PurchaseOutcome::Confirmed), {kGemPack}, kGemPackFirstGrant, 1, {}, 1},
        {"cancelled", kGemPack, tapThenAnswer(PurchaseOutcome::Cancelled), {kGemPack}, 0, 0, {}, 1},
        {"failed", kGemPack, tapThenAnswer(PurchaseOutcome::Failed), {kGemPack}, 0, 0, {}, 1},
        {"another product",
         kGemPack,
         tapThenAnswer(PurchaseOutcome::Confirmed, "TbGemPurchase:3"),
         {kGemPack},
         0,
         0,
         {"the purchase of TbGemPurchase:2 was confirmed for TbGemPurchase:3; it is left to the store"},
         1},
        {"confirmed after the store closed",
         kGemPack,
         [](Rig& rig) {
             // The store closes between the tap and the answer, and the row still expects the 600
             // gems, the popup and one refresh.
             rig.host.ShowStore();
             rig.Tap();
             rig.host.HideStore();
             rig.service.Answer(PurchaseOutcome::Confirmed);
         },
         {kGemPack},
         kGemPackFirstGrant,
         1,
         {},
         1},
        {"a second tap while pending, on the same button and on another of the offer",
         kGemPack,
         [](Rig& rig) {
             Holder other(rig.host, kGemPack);
             rig.Tap();
             rig.Tap();
             other.button->Press();
             rig.host.boot.Frames(1, testing::StoreBoot::kFrameMs);
             rig.service.Answer(PurchaseOutcome::Confirmed);
             // Checked here because `other` is destroyed with this play, before the loop's shared
             // checks run.
             EXPECT_EQ(other.refreshes, 0);
         },
         {kGemPack},
         kGemPackFirstGrant,
         1,
         {},
         1},
        {"refused by the model",
         kAllAdsRemoval,
         [](Rig& rig) {
             auto& removals =
                 *offers::InGameStoreComponentSystem::GetFamily<offers::RemoveAdComponent>(rig.host.Scene());
             // Marking the removal as bought before the tap makes the step turn it down: the
             // service is not asked, and no refresh follows since no purchase began.
             removals.GetComponent<offers::RemoveAllAdsPermanentlyComponent>()->hasPurchased = true;
             rig.Tap();
         },
         {},
         0,
         0,
         {},
         0},
    };
    for (const Case& c : cases) {
        testing::StoreBoot host;
        testsupport::ScopedPurchaseService store;
        Holder holder(host, c.offerId);
        const int32_t gemsBefore = Gems();
        // Capturing starts after the boot and the setup, so the errors compared below come from
        // the play itself.
        testsupport::LogCapture log;
        Rig rig{host, store.service, holder};
        c.play(rig);
        // Most plays stop right at Answer, so these frames let the purchase run to its end before
        // the checks.
        host.boot.Frames(2, testing::StoreBoot::kFrameMs);
        EXPECT_EQ(store.service.asked, c.asked) << c.name;
        EXPECT_EQ(Gems() - gemsBefore, c.gemsGained) << c.name;
        EXPECT_EQ(host.RewardPopups(), c.popups) << c.name;
        EXPECT_EQ(log.Messages(platform::LogLevel::Error), c.errors) << c.name;
        EXPECT_EQ(holder.refreshes, c.refreshes) << c.name;
        // The popup's context is read once per purchase, before anything is granted.
        EXPECT_EQ(holder.gemsWhenRead, std::vector<int32_t>(c.asked.size(), gemsBefore)) << c.name;
        EXPECT_TRUE(holder.button->Interactable()) << c.name;
    }
}

TEST(BuyStep, ThePressedButtonIsHeldUntilThePurchaseEndsAndTheOfferStaysPendingMeanwhile) {
    testing::StoreBoot host;
    testsupport::ScopedPurchaseService store;
    Holder pressed(host, kGemPack);
    Holder other(host, kGemPack);
    Rig rig{host, store.service, pressed};
    rig.Tap();
    // Pending is tracked per offer id, so the neighbouring pack is unaffected.
    EXPECT_TRUE(OfferBuyStep::IsPending(host.Scene(), kGemPack));
    EXPECT_FALSE(OfferBuyStep::IsPending(host.Scene(), "TbGemPurchase:3"));
    EXPECT_FALSE(pressed.button->Interactable());
    EXPECT_TRUE(other.button->Interactable()) << "it only ignores taps";
    store.service.Answer(PurchaseOutcome::Cancelled);
    host.boot.Frames(1, testing::StoreBoot::kFrameMs);
    EXPECT_FALSE(OfferBuyStep::IsPending(host.Scene(), kGemPack));
    EXPECT_TRUE(pressed.button->Interactable());
    // No frame runs between this press and the check, so the request must reach the service during
    // the press itself.
    other.button->Press();
    EXPECT_THAT(store.service.asked, ElementsAre(kGemPack, kGemPack)) << "the offer is on sale again";
}

} // namespace
} // namespace ui
