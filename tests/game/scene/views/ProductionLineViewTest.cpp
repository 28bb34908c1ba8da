/*
 * Checks how production lines look, when the next line unlocks by itself, and which changes
 * refresh the views and the camera. The fixture only starts a new game; each test decides whether
 * to change the model before or after entering the worlds, which separates the look a view is
 * built with from the look its handlers give it. To prove that a handler ran, tests first spoil
 * what it should restore, such as a line's active object or the camera position, and then look for
 * the correct value. Analytics calls caught by the port recorder show how often a line was
 * unlocked.
 */
#include "game/scene/views/ProductionLineView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/config/AdConfig.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdEvents.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/views/ProducerView.h"
#include "game/scene/views/WorldView.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/RecordingPorts.h"
#include "tests/support/SceneHost.h"

namespace presentation {
namespace {

using production::ProductionLine;
namespace ProductionLineSystem = production::ProductionLineSystem;

// Which of a line's looks are on: locked, waiting, unlocked.
struct Looks {
    // The flags are independent: a bought line reads locked and waiting together until it becomes
    // available.
    bool locked, waiting, unlocked;
    friend bool operator==(const Looks&, const Looks&) = default;
};
// Gives failed comparisons named flags to print.
std::ostream& operator<<(std::ostream& out, const Looks& looks) {
    return out << "locked " << looks.locked << ", waiting " << looks.waiting << ", unlocked " << looks.unlocked;
}

// Needs the line's view, so the worlds must have been entered before this is called.
Looks LooksOf(const ProductionLine& line) {
    const auto& view = *line.GetComponent<ProductionLineView>();
    return {view.lockedTransform->ActiveSelf(), view.availableWaitTransform->ActiveSelf(),
            view.unlockedTransform->ActiveSelf()};
}

// Puts the amount into the wallet and spends nothing; the unlock that follows takes it out. Adding
// money also runs the wallet handlers, which can unlock a line by themselves.
void Pay(const config::CurrencyInfo& cost) {
    economy::NumericHelper::AddCurrency(cost);
}

std::string Analytics(std::string_view event, int32_t id) {
    return "TrackDesignEvent " + offers::ADSdkWrapper::GameShortenedName() + "_" + std::string(event) + ":" +
           std::to_string(id);
}

const config::DocDesignEventConfig& DesignEvents() {
    return *economy::LoadedTables().Get<config::TbDesignEventConfig>();
}

// A new game's scene, whose world views a test enters when it has set the model up.
struct LineWorld {
    LineWorld() { host.NewGame(); }

    // A failed ASSERT returns from here only, and the calling test goes on.
    void Enter() {
        const auto entered = host.Run(host.EnterWorlds());
        ASSERT_TRUE(entered.done);
        ASSERT_EQ(entered.failure, "");
    }
    [[nodiscard]] production::ProductionLineComponent& Lines(int32_t world) const {
        return *host.WorldOf(world).GetComponent<production::ProductionLineComponent>();
    }
    // The id must belong to a line of that world, because the child found is dereferenced
    // unchecked.
    [[nodiscard]] ProductionLine& Line(int32_t world, int32_t id) const {
        return *production::ProductionLineComponentSystem::GetChild(Lines(world), id);
    }
    [[nodiscard]] production::Producer& Producer(const ProductionLine& line, int32_t id) const {
        return *production::ProducerComponentSystem::GetChild(ProductionLineSystem::GetProducerComponent(line), id);
    }
    // Line 2 unlocked with its price: its countdown runs, the player has acknowledged it.
    void UnlockLineTwo() const {
        Pay(ProductionLineSystem::GetUnlockCost(Line(1, 2)));
        ASSERT_TRUE(ProductionLineSystem::Unlock(Line(1, 2), Lines(1)));
    }
    // The camera's framing set aside, to see whether a handler takes it again.
    [[nodiscard]] CameraViewComponent& MarkCamera() const {
        // Any refresh of the framing overwrites this position, so finding {5, 5, 5} later means
        // that no handler touched the camera.
        auto& camera = *host.Scene().GetComponent<CameraViewComponent>();
        camera.cameraPosition = {5, 5, 5};
        return camera;
    }
    /// Where the camera frames world 1 while its first line is the last one acknowledged.
    [[nodiscard]] scene::Vec3 FirstLineFrame() const {
        // Copies the config vector into the scene's own vector type so that the two can be
        // compared.
        const config::Vector3& at = Line(1, 1).DocData().CameraPos;
        return {at.x, at.y, at.z};
    }

    // Declared before the host, so both recorders exist before it starts and outlive its shutdown.
    testsupport::RecordingPanels panels;
    testsupport::RecordingPorts ports;
    testsupport::SceneHost host;
};

TEST(LineViews, ALineShowsTheLookOfItsStateOnceBuilt) {
    struct Case {
        const char* state;
        void (*prepare)(LineWorld&);
        Looks looks;
    };
    const Case cases[] = {
        {"locked", [](LineWorld&) {}, {true, false, false}},
        {"counting", [](LineWorld& t) { t.UnlockLineTwo(); }, {true, true, false}},
        {"usable",
         [](LineWorld& t) {
             t.UnlockLineTwo();
             ProductionLineSystem::OnAdAvailable(t.Line(1, 2));
         },
         {false, false, true}},
        {"usable and counting",
         [](LineWorld& t) {
             // Available while its countdown still runs.
             t.UnlockLineTwo();
             // Sets the flag alone and leaves the countdown running, which gives waiting and
             // unlocked at once. The waiting sign follows the countdown, while the other two looks
             // follow availability.
             t.Line(1, 2).GetComponent<economy::AvailableComponent>()->isAvailable = true;
         },
         {false, true, true}},
    };
    for (const Case& c : cases) {
        LineWorld test;
        // The state is set before the views exist, so the look has to come from building the view
        // and not from an event.
        c.prepare(test);
        test.Enter();
        EXPECT_EQ(LooksOf(test.Line(1, 2)), c.looks) << c.state;
    }
}

TEST(LineViews, ALineFollowsItsUnlockCountdownAndAcknowledgementWithTheirAnalytics) {
    LineWorld t;
    t.Enter();
    // Marked after entering, so that the first framing of the world cannot overwrite the mark.
    auto& camera = t.MarkCamera();
    t.UnlockLineTwo();
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(LooksOf(t.Line(1, 2)), (Looks{true, true, false}));
    EXPECT_EQ(camera.cameraPosition, t.FirstLineFrame()) << "the acknowledgement refreshes the framing";
    ProductionLineSystem::OnAdAvailable(t.Line(1, 2));
    EXPECT_EQ(LooksOf(t.Line(1, 2)), (Looks{false, false, true}));
    // Compares the whole record, so the order is fixed and no other port call may have been made
    // since the game started.
    EXPECT_EQ(t.ports.calls, (std::vector<std::string>{Analytics(DesignEvents().ProductionLineUnlock, 2),
                                                       Analytics(DesignEvents().ProductionLineAvailable, 2)}));
}

// The stations of a line stand hidden while it is locked; its acknowledgement brings them up (locked booths
// until each producer is bought) by itself, without the wallet's refresh that a paid unlock also brings.
TEST(LineViews, AnAcknowledgedLineShowsItsStations) {
    LineWorld t;
    t.Enter();
    ProductionLine& line = t.Line(1, 2);
    // Reads the station's root object, which is off while the line is locked.
    const auto stationShown = [&](int32_t id) {
        return t.Producer(line, id).GetComponent<ProducerView>()->templateObjTransform->ActiveSelf();
    };
    ASSERT_FALSE(stationShown(3));
    // Marks the line as bought without payment or event. No wallet change takes place, so only the
    // acknowledgement can be what shows the stations.
    line.GetComponent<economy::WrapUnlockComponent>()->isUnlock = true;
    ASSERT_TRUE(ProductionLineSystem::ManualAvailable(line));
    EXPECT_TRUE(stationShown(3));
    EXPECT_TRUE(stationShown(4));
}

TEST(LineViews, WalletAndAdChangesRefreshTheCurrentWorldsLinesOnly) {
    LineWorld t;
    // World 2 is bought before entering, as its view has to be built and hidden again below.
    economy::NumericHelper::AddCurrency(production::WorldSystem::GetUnlockCost(t.host.WorldOf(2)));
    ASSERT_TRUE(production::WorldComponentSystem::UnlockChild(t.host.production.Worlds(), 2));
    t.Enter();
    // World 2 built, then hidden again; world 1 stays the current one.
    WorldView& second = *t.host.WorldOf(2).GetComponent<WorldView>();
    ASSERT_TRUE(t.host.Run(WorldViewSystem::Show(second)).done);
    ASSERT_TRUE(t.host.Run(WorldViewSystem::Hide(second)).done);
    // Both worlds' second lines become usable without a word to their views.
    for (ProductionLine* line : {&t.Line(1, 2), &t.Line(2, 6)}) {
        Pay(ProductionLineSystem::GetUnlockCost(*line));
        ProductionLineSystem::Unlock(*line, *line->GetParent<production::ProductionLineComponent>());
        // Changes the component directly, so neither view hears that its line has become usable.
        economy::AvailableComponentSystem::Available(*line->GetComponent<economy::AvailableComponent>());
    }
    struct Case {
        const char* change;
        void (*publish)(framework::EntityScene&);
    };
    const Case cases[] = {
        {"money",
         [](framework::EntityScene&) {
             economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 1, 0});
         }},
        {"gems",
         [](framework::EntityScene&) {
             economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, 1});
         }},
        {"ads removed",
         [](framework::EntityScene& scene) {
             framework::EntityEventSystem::Instance()->Publish(scene, offers::RemoveAdEvent{});
         }},
    };
    for (const Case& c : cases) {
        // Switched off before each change, because the preceding case turned world 1's look on
        // again, and so did the payments in the set-up. Only the change being tested can bring it
        // back.
        for (ProductionLine* line : {&t.Line(1, 2), &t.Line(2, 6)}) {
            const auto& view = *line->GetComponent<ProductionLineView>();
            view.unlockedTransform->SetActive(false);
        }
        c.publish(t.host.Scene());
        EXPECT_TRUE(LooksOf(t.Line(1, 2)).unlocked) << c.change << ": world 1 is current";
        // Both lines are usable in the model, so a refresh that reached world 2 would show up
        // here.
        EXPECT_FALSE(LooksOf(t.Line(2, 6)).unlocked) << c.change << ": world 2 is hidden";
    }
}

TEST(LineViews, TheLastProducerOfALineUnlocksTheNextLineWhenTheWalletCanPay) {
    struct Case {
        const char* situation;
        bool moneyForTheLine;
        bool lineTwoUnlocked;
    };
    const Case cases[] = {{"money enough", true, true}, {"money short", false, false}};
    for (const Case& c : cases) {
        LineWorld test;
        test.Enter();
        production::WorldSystem::UnlockFirstChild(test.host.WorldOf(1));
        production::Producer& second = test.Producer(test.Line(1, 1), 2);
        Pay(production::ProducerSystem::GetUnlockCost(second));
        if (c.moneyForTheLine) Pay(ProductionLineSystem::GetUnlockCost(test.Line(1, 2)));
        // The next line's look and the camera are set aside, to see that both are refreshed either way.
        test.Line(1, 2).GetComponent<ProductionLineView>()->lockedTransform->SetActive(false);
        auto& camera = test.MarkCamera();
        // Drops what the set-up reported, so the count below covers the producer's unlock only.
        test.ports.calls.clear();

        ASSERT_TRUE(
            production::ProducerSystem::Unlock(second, *production::ProducerSystem::GetProducerComponent(second)));
        EXPECT_EQ(ProductionLineSystem::IsUnlock(test.Line(1, 2)), c.lineTwoUnlocked) << c.situation;
        EXPECT_EQ(LooksOf(test.Line(1, 2)), (Looks{true, c.lineTwoUnlocked, false})) << c.situation;
        EXPECT_EQ(camera.cameraPosition, test.FirstLineFrame()) << c.situation;
        // Counts exact repeats: one report when the line was bought and none when the money was
        // short.
        EXPECT_EQ(std::count(test.ports.calls.begin(), test.ports.calls.end(),
                             Analytics(DesignEvents().ProductionLineUnlock, 2)),
                  c.lineTwoUnlocked ? 1 : 0)
            << c.situation;
    }
}

TEST(LineViews, ANextLineTheWalletCouldNotPayUnlocksOnceItsMoneyComesInToTheCurrentWorld) {
    struct Case {
        const char* situation;
        void (*prepare)(LineWorld&); // before line 1's last producer, bought with its own price only
        bool completeLineOne;
        int unlocks; // of line 2, once the wallet holds its price
    };
    const Case cases[] = {
        {"world 1 current", [](LineWorld&) {}, true, 1},
        {"world 2 current",
         [](LineWorld& t) {
             Pay(production::WorldSystem::GetUnlockCost(t.host.WorldOf(2)));
             ASSERT_TRUE(production::WorldComponentSystem::UnlockChild(t.host.production.Worlds(), 2));
             // Makes world 2 the current one, so money coming in must leave world 1's waiting line
             // alone.
             production::WorldComponentSystem::SetLastUnlockAsCurrent(t.host.production.Worlds());
         },
         true, 0},
        {"every line unlocked", [](LineWorld& t) { t.host.production.AcquireEverything(1); }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        LineWorld test;
        test.Enter();
        production::WorldSystem::UnlockFirstChild(test.host.WorldOf(1));
        c.prepare(test);
        // The starting state differs between the cases: it is true only where everything was
        // acquired. Later checks compare with it instead of a fixed value.
        const bool lineTwoUnlocked = ProductionLineSystem::IsUnlock(test.Line(1, 2));
        if (c.completeLineOne) {
            production::Producer& second = test.Producer(test.Line(1, 1), 2);
            Pay(production::ProducerSystem::GetUnlockCost(second));
            ASSERT_TRUE(
                production::ProducerSystem::Unlock(second, *production::ProducerSystem::GetProducerComponent(second)));
            ASSERT_FALSE(ProductionLineSystem::IsUnlock(test.Line(1, 2))) << "the wallet could not pay the line";
        }
        test.ports.calls.clear();
        const config::CurrencyInfo price = ProductionLineSystem::GetUnlockCost(test.Line(1, 2));

        // Half the price first, then the full price. With a price of 100 the wallet gains 50,
        // which is too little, and then holds at least 150, which is enough.
        Pay({config::CurrencyType::Money, price.doubleValue / 2, 0});
        EXPECT_EQ(ProductionLineSystem::IsUnlock(test.Line(1, 2)), lineTwoUnlocked) << "too little money";
        Pay(price);
        EXPECT_EQ(ProductionLineSystem::IsUnlock(test.Line(1, 2)), lineTwoUnlocked || c.unlocks > 0);
        if (c.unlocks > 0) {
            EXPECT_EQ(LooksOf(test.Line(1, 2)), (Looks{true, true, false}));
        }
        // More money unlocks neither line 2 again nor line 3, whose predecessor lacks its producers.
        Pay({config::CurrencyType::Money, 1e6, 0});
        test.host.Frames(10);
        EXPECT_EQ(std::count(test.ports.calls.begin(), test.ports.calls.end(),
                             Analytics(DesignEvents().ProductionLineUnlock, 2)),
                  c.unlocks);
        EXPECT_EQ(ProductionLineSystem::IsUnlock(test.Line(1, 3)), !c.completeLineOne);
    }
}

TEST(LineViews, AProducerUnlockThatLeavesNoNextLineOrAnIncompleteLineChangesNothing) {
    struct Case {
        const char* situation;
        int32_t line;
        int32_t producer;
    };
    const Case cases[] = {{"the world's last line", 4, 10}, {"other producers still locked", 1, 1}};
    for (const Case& c : cases) {
        LineWorld test;
        test.Enter();
        if (c.line == 4) {
            test.host.production.AcquireEverything(1);
        } else {
            production::WorldSystem::UnlockFirstChild(test.host.WorldOf(1));
            // So much money that a missing unlock cannot be put down to the price.
            Pay({config::CurrencyType::Money, 1e15, 0});
        }
        auto& camera = test.MarkCamera();
        test.ports.calls.clear();
        const bool lineTwoUnlocked = ProductionLineSystem::IsUnlock(test.Line(1, 2));

        // Publishes the event by itself, without unlocking anything, so the checks see just what
        // its handlers do.
        framework::EntityEventSystem::Instance()->Publish(
            test.host.Scene(), production::ProducerUnlockEvent{test.Producer(test.Line(1, c.line), c.producer)});
        EXPECT_EQ(ProductionLineSystem::IsUnlock(test.Line(1, 2)), lineTwoUnlocked) << c.situation;
        // The mark is still there, so the handler left before its refresh of the framing.
        EXPECT_EQ(camera.cameraPosition, (scene::Vec3{5, 5, 5})) << c.situation;
        // The producer's own unlock is reported; nothing of the lines is.
        EXPECT_EQ(test.ports.calls, std::vector<std::string>{Analytics(DesignEvents().ProducerUnlock, c.producer)})
            << c.situation;
    }
}

} // namespace
} // namespace presentation
