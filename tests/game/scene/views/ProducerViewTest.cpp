/*
 * Builds a new game's world 1 in a test scene and checks what its producers show and make. The
 * fixture enters the world, buys and acknowledges producers through the model, and reads back the
 * views that the model's events have updated. Notes are made in two ways: by running host frames,
 * which also carry them along the belt, or by calling the production clock directly, which leaves
 * them where they are so that they can be counted. The recorders in the fixture catch sale events
 * and port calls. The tests go from station looks and operators through the clock and the fate of
 * single notes to the handlers that report analytics.
 */
#include "game/scene/views/ProducerView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "game/config/AdConfig.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/ViewPort.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/NoteViewPort.h"
#include "game/production/world/WorldEvents.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/effects/SkeletonViewComponent.h"
#include "game/scene/views/ItemView.h"
#include "game/scene/views/PeopleView.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/RecordingPorts.h"
#include "tests/support/SceneHost.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WorldProducers.h"

namespace presentation {
namespace {

using production::Producer;
namespace ProducerSystem = production::ProducerSystem;
namespace Clock = PeopleViewProductionProcessSystem;

using SaleRecords = testsupport::RecordsOf<production::WorldSaleMoneyRefreshEvent>;

constexpr int32_t kFirstProducer = 1;  // line 1, free in a new game
constexpr int32_t kSecondProducer = 2; // line 1, bought in the tests
constexpr int32_t kLockedLineProducer = 3;

// A new game's world 1 on screen, its first producer working once Work is called.
struct StationWorld {
    // A constructor cannot hold ASSERT macros, because they return a value, so a failed entry is
    // recorded here and the test body still runs. If entering failed, look at this message before
    // any later one.
    StationWorld() {
        host.NewGame();
        const auto entered = host.Run(host.EnterWorlds());
        EXPECT_TRUE(entered.done);
        EXPECT_EQ(entered.failure, "");
    }

    // Searches all producers of world 1 by config id. The id has to exist there: the pointer
    // starts as null and is dereferenced without a check.
    [[nodiscard]] Producer& ProducerOf(int32_t id) const {
        Producer* found = nullptr;
        testsupport::ForEachProducer(host.WorldOf(1), [&](Producer& producer) {
            if (producer.DocData().Id == id) found = &producer;
        });
        return *found;
    }
    [[nodiscard]] ProducerView& ViewOf(int32_t id) const { return *ProducerOf(id).GetComponent<ProducerView>(); }
    // Throws std::out_of_range through at() when the station has fewer cats than asked for, for
    // instance before its producer is acknowledged, when the list is still empty.
    [[nodiscard]] PeopleView& Operator(int32_t id, size_t index = 0) const {
        return *ViewOf(id).operatorList.at(index)->GetComponent<PeopleView>();
    }
    [[nodiscard]] production::World& World() const { return host.WorldOf(1); }

    // The free first producer, acknowledged.
    void Work() const {
        // The unlock has to come before the acknowledgement, which is what sets the station to
        // work.
        production::WorldSystem::UnlockFirstChild(World());
        Acknowledge(kFirstProducer);
    }
    // The second producer bought: its availability countdown runs, it is not acknowledged.
    void BuySecond() const {
        Producer& second = ProducerOf(kSecondProducer);
        // Puts exactly the price into the wallet first, so the unlock can be paid whatever the
        // producer costs.
        economy::NumericHelper::AddCurrency(ProducerSystem::GetUnlockCost(second));
        auto* producers = second.GetParent<production::ProducerComponent>();
        // ASSERT leaves only this helper, not the calling test, so a failed purchase also shows in
        // the checks that follow in the test.
        ASSERT_TRUE(ProducerSystem::Unlock(second, *producers));
    }
    void Acknowledge(int32_t id) const {
        Producer& producer = ProducerOf(id);
        // Makes the producer available without waiting out its countdown; only then can the second
        // call acknowledge it. The second step starts production.
        ProducerSystem::OnAdAvailable(producer);
        ProducerSystem::ManualAvailable(producer);
    }
    // The working first producer's cat, beginning a product of its producer's own time.
    [[nodiscard]] PeopleView& CatOnAFullProduct() const {
        // Work has already put the cat on the short first product of a new game. Setting the flag
        // does not change a product in progress, so the clock is stopped and started again to take
        // the producer's regular time.
        Work();
        SetFirstProductDone();
        PeopleView& cat = Operator(kFirstProducer);
        Clock::StopProduction(cat);
        Clock::StartProduction(cat);
        return cat;
    }
    // Sets the saved flag that ends the short production time of a new game's first products.
    void SetFirstProductDone() const {
        economy::GameStatsComponentSystem::SetBool(*host.Scene().GetComponent<economy::GameStatsComponent>(),
                                                   economy::GameStatsType::FirstTimeProduction);
    }

    // Every live note of the station's operators.
    [[nodiscard]] std::vector<economy::Item*> Notes(int32_t id) const {
        // The lists hold references that yield null once a note is disposed, so dead entries are
        // skipped. The result goes cat by cat in list order, which puts the newest note last when
        // there is one cat. The pointers are good only until the next step that can dispose a
        // note.
        std::vector<economy::Item*> notes;
        for (const auto& cat : ViewOf(id).operatorList) {
            for (const auto& note : cat->GetComponent<PeopleView>()->itemList) {
                if (economy::Item* item = note.Get()) notes.push_back(item);
            }
        }
        return notes;
    }

    // The recorders are declared before the host, so they are built before it and destroyed after
    // it. Events and port calls made while the host starts or shuts down still find them alive.
    SaleRecords sales;
    testsupport::RecordingPanels panels;
    testsupport::RecordingPorts ports;
    testsupport::SceneHost host{MS_STUDIO_CONTENT, SaleRecords::Classes()};
};

// -- Stations ---------------------------------------------------------------------------------------------

struct Looks {
    // Each flag is an object's own active state, read separately. A producer on a locked line
    // therefore reads station 0 and locked 1 at the same time.
    bool station, locked, unlocked, canvasUnlocked, waiting;
    friend bool operator==(const Looks&, const Looks&) = default;
};
// Lets a failed comparison print named flags instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Looks& l) {
    return out << "station " << l.station << ", locked " << l.locked << ", unlocked " << l.unlocked << ", canvas "
               << l.canvasUnlocked << ", waiting " << l.waiting;
}

Looks LooksOf(const ProducerView& view) {
    return {view.templateObjTransform->ActiveSelf(), view.lockedTransform->ActiveSelf(),
            view.unlockedTransform->ActiveSelf(), view.uiUnlockedTransform->ActiveSelf(),
            view.availableWaitTransform->ActiveSelf()};
}

// A fresh world is built for each case, so no state carries over. The table shows that buying
// alone keeps the locked look and adds only the waiting sign; the unlocked look and its canvas
// come with the acknowledgement.
TEST(ProducerViews, EveryProducerGetsAStationThatShowsItsState) {
    struct Case {
        const char* state;
        int32_t producer;
        void (*prepare)(StationWorld&);
        Looks looks;
    };
    const Case cases[] = {
        {"on a locked line",
         kLockedLineProducer,
         [](StationWorld& t) { t.Work(); },
         {false, true, false, false, false}},
        {"not yet bought", kSecondProducer, [](StationWorld& t) { t.Work(); }, {true, true, false, false, false}},
        {"counting down",
         kSecondProducer,
         [](StationWorld& t) {
             // Work comes first because the second producer is bought in a world whose first one
             // is already running.
             t.Work();
             t.BuySecond();
         },
         {true, true, false, false, true}},
        {"working", kFirstProducer, [](StationWorld& t) { t.Work(); }, {true, false, true, true, false}},
    };
    for (const Case& c : cases) {
        StationWorld test;
        c.prepare(test);
        // Refresh is called explicitly, so the look is derived from the model's state at this
        // moment and does not depend on which handlers ran during the set-up.
        ProducerViewSystem::Refresh(test.ViewOf(c.producer));
        EXPECT_EQ(LooksOf(test.ViewOf(c.producer)), c.looks) << c.state;
    }
}

TEST(ProducerViews, AWorkingProducerHasAnOperatorPerCatInTheSkinOfItsResets) {
    StationWorld test;
    test.Work();
    Producer& producer = test.ProducerOf(kFirstProducer);
    ProducerView& view = test.ViewOf(kFirstProducer);
    ASSERT_EQ(view.operatorList.size(), 1u);

    // Writing the count straight into the component tells the view nothing, which is why
    // ReloadOperator has to be called to bring the list from one cat to three.
    producer.GetComponent<production::ProducerPeopleComponent>()->count = 3;
    ProducerViewProductionProcessSystem::ReloadOperator(view);
    ASSERT_EQ(view.operatorList.size(), 3u);
    // Cat i takes the i-th entry of the producer's people list, so the order of that list decides
    // who stands where.
    const auto& ids = producer.DocData().PeopleIdList;
    for (size_t i = 0; i < view.operatorList.size(); ++i)
        EXPECT_EQ(view.operatorList[i]->configId, ids[i]) << i;

    // The reset goes through the system, and the view follows by itself: back to one cat, already
    // producing, and in skin "02" after this first reset.
    ProducerSystem::DoReset(producer);
    ASSERT_EQ(view.operatorList.size(), 1u);
    const PeopleView& cat = test.Operator(kFirstProducer);
    EXPECT_TRUE(cat.isProduction);
    EXPECT_EQ(cat.GetComponent<SkeletonViewComponent>()->skeletonAnimation->Skin(), "02");
    EXPECT_EQ(ProducerSystem::GetPeopleCount(producer), 1);
}

TEST(ProducerViews, StartWorksOnlyForAnAcknowledgedProducer) {
    StationWorld test;
    test.Work();
    test.BuySecond();
    ProducerView& second = test.ViewOf(kSecondProducer);
    // The producer is bought but not acknowledged, so Start has to leave it without operators and
    // without production.
    ProducerViewSystem::Start(second);
    EXPECT_FALSE(second.isProduction);
    EXPECT_TRUE(second.operatorList.empty());

    // No second Start call is made here; the acknowledgement itself brings the operator and sets
    // it working.
    test.Acknowledge(kSecondProducer);
    EXPECT_TRUE(second.isProduction);
    ASSERT_EQ(second.operatorList.size(), 1u);
    EXPECT_TRUE(test.Operator(kSecondProducer).isProduction);
}

TEST(ProducerViews, ARestartEmptiesTheBeltFirst) {
    StationWorld test;
    test.Work();
    // At 16 ms a frame this is 0.96 s, past the 0.6 s of a new game's first product, so at least
    // one note is on the belt.
    test.host.Frames(60);
    const std::vector<economy::Item*> before = test.Notes(kFirstProducer);
    ASSERT_FALSE(before.empty());
    // The old notes have to go without being sold, which the zero sale count at the end confirms,
    // and both the station and its cat have to be running again afterwards.
    economy::Views::Get().RestartProduction(test.ProducerOf(kFirstProducer));
    EXPECT_TRUE(test.Notes(kFirstProducer).empty());
    EXPECT_TRUE(test.ViewOf(kFirstProducer).isProduction);
    EXPECT_TRUE(test.Operator(kFirstProducer).isProduction);
    EXPECT_EQ(test.World().saleTimes, 0);
}

TEST(ProducerViews, AListedLevelOfAListedProducerBringsOneExtraRareNoteAfterItsWait) {
    struct Case {
        const char* what;
        // An offset of 0 keeps the listed value and 1 moves to the next id or level, which the
        // config is expected not to list.
        int32_t idOffset, levelOffset; // from the first listed producer and level
        bool paused, destroyed;
        size_t notes;
    };
    const Case cases[] = {
        {"listed", 0, 0, false, false, 1},         {"unlisted producer", 1, 0, false, false, 0},
        {"unlisted level", 0, 1, false, false, 0}, {"paused throughout", 0, 0, true, false, 0},
        {"view destroyed", 0, 0, false, true, 0},
    };
    for (const Case& c : cases) {
        StationWorld test;
        const config::DocProducerConfig& config = *economy::LoadedTables().Get<config::TbProducerConfig>();
        // Turns the configured seconds into host frames of 16 ms, rounding down: 3 s would give
        // 3000 / 16 = 187 frames. The margins of five frames on either side below cover the
        // rounding.
        const int32_t waitFrames = config.ExtraRareItemSpawnDuration * 1000 / 16;
        test.Work();
        ProducerView& view = test.ViewOf(kFirstProducer);
        test.Operator(kFirstProducer).isProduction = false; // the clock stands, so only the extra note comes
        ProducerViewProductionProcessSystem::CheckProduceExtraRareItem(
            view, config.ProduceExtraItemId.front() + c.idOffset, config.ProduceExtraItemLevel.front() + c.levelOffset);
        // The wait was already begun above and counts game time, so pausing now has to hold it for
        // as long as the frames run.
        if (c.paused) framework::TimeScaleComponentSystem::Pause(*framework::TimeScaleComponent::Instance);
        // Removes the view while its wait is pending. From here on neither the view reference nor
        // Notes may be used, since both need the component.
        if (c.destroyed) test.ProducerOf(kFirstProducer).RemoveComponent<ProducerView>();
        test.host.Frames(waitFrames - 5);
        // Runs past the end of the wait and stops there: the case is about the wait ending without
        // its view, and there is no belt left to count.
        if (c.destroyed) {
            test.host.Frames(10);
            continue;
        }
        EXPECT_TRUE(test.Notes(kFirstProducer).empty()) << c.what << ": before the wait ends";
        // Moves from five frames before the end of the wait to five frames after it.
        test.host.Frames(10);
        const std::vector<economy::Item*> notes = test.Notes(kFirstProducer);
        ASSERT_EQ(notes.size(), c.notes) << c.what;
        if (!notes.empty()) {
            EXPECT_TRUE(economy::ItemSystem::IsRare(*notes.front())) << c.what;
        }
    }
}

// -- The production clock -----------------------------------------------------------------------------------

TEST(ProductionClock, TakesEachProductsTimeOnceAndStandsWhilePausedOrStopped) {
    StationWorld test;
    test.Work();
    PeopleView& cat = test.Operator(kFirstProducer);
    const Producer& producer = test.ProducerOf(kFirstProducer);

    // A new game's first products take 0.6 s.
    EXPECT_FLOAT_EQ(cat.needProductionTime, 0.6f);
    // 0.59 s is just short of the 0.6 s needed, so nothing is made. The next step brings the total
    // to 0.61 s, which finishes one product and leaves 0.01 s over.
    Clock::Update(cat, 0.59f);
    EXPECT_TRUE(test.Notes(kFirstProducer).empty());
    Clock::Update(cat, 0.02f);
    ASSERT_EQ(test.Notes(kFirstProducer).size(), 1u);
    // The time needed is fixed when a product begins, so the second product already has the
    // producer's regular time.
    const float productTime = production::ProducerIncome::GetAProductFinishTime(producer);
    EXPECT_FLOAT_EQ(cat.needProductionTime, productTime);
    // The 0.01 s past the finish count for the next product.
    EXPECT_NEAR(cat.productionTime, 0.01f, 1e-5f);

    // A paused frame (no engine time) stands still.
    const float before = cat.productionTime;
    Clock::Update(cat, 0);
    EXPECT_EQ(cat.productionTime, before);

    // Stopping half-way discards the progress and the notes, unpaid; the next start begins afresh.
    Clock::StopProduction(cat);
    EXPECT_FALSE(cat.isProduction);
    EXPECT_FLOAT_EQ(cat.productionTime, 0);
    EXPECT_TRUE(test.Notes(kFirstProducer).empty());
    Clock::StartProduction(cat);
    EXPECT_TRUE(cat.isProduction);
    EXPECT_FLOAT_EQ(cat.needProductionTime, productTime);
    // Notes thrown away by stopping are not sales, so the world's sale count has not moved.
    EXPECT_EQ(test.World().saleTimes, 0);
}

// Whatever the frame rate, an operator makes as many products in a minute: the time past a finish counts
// for the next product.
TEST(ProductionClock, MakesAsMuchAtAnyFrameLength) {
    // The clock is driven directly and no host frames run, so no note rides off the belt. The
    // notes present at the end are therefore the whole minute's output.
    constexpr float kPlayedSeconds = 60;
    struct Case {
        const char* name;
        float frameSeconds;
    };
    for (const Case c : {Case{"60 fps", 1.0f / 60}, Case{"30 fps", 1.0f / 30}, Case{"headless 4 fps", 0.25f},
                         Case{"a slow phone's 3 fps", 1.0f / 3}, Case{"two-second stutters", 2.0f}}) {
        SCOPED_TRACE(c.name);
        StationWorld test;
        PeopleView& cat = test.CatOnAFullProduct();
        const float productTime = cat.needProductionTime;
        // With a product shorter than the stutter, one update has to finish a product and carry
        // the remaining time over, instead of making one product and dropping the rest.
        ASSERT_LT(productTime, 2.0f) << "the stutters would not hold several products";
        // Half a frame of slack keeps the summed float from adding or losing a frame. At 0.25 s
        // the last frame starts at 59.75, and the loop ends at 60, giving 240 updates.
        for (float played = 0; played + c.frameSeconds / 2 < kPlayedSeconds; played += c.frameSeconds)
            Clock::Update(cat, c.frameSeconds);
        // The tolerance of one product covers the one still unfinished when the minute ends.
        EXPECT_NEAR(static_cast<double>(test.Notes(kFirstProducer).size()), kPlayedSeconds / productTime, 1.0);
    }
}

TEST(ProductionClock, AStallMakesAFewProductsAndDropsTheRest) {
    StationWorld test;
    PeopleView& cat = test.CatOnAFullProduct();
    // Time for a thousand products arrives in one update. The clock makes eight and sets its
    // progress back to 0; if the other 992 were carried over, they would pour out over the
    // following frames.
    Clock::Update(cat, cat.needProductionTime * 1000);
    EXPECT_EQ(test.Notes(kFirstProducer).size(), 8u);
    EXPECT_TRUE(cat.isProduction);
    EXPECT_FLOAT_EQ(cat.productionTime, 0);
}

TEST(ProductionClock, AnExtraRareNoteIsRareEvenAtTheWorldsMaximum) {
    StationWorld test;
    test.Work();
    test.SetFirstProductDone();
    PeopleView& cat = test.Operator(kFirstProducer);
    // With the clock standing, only the explicit calls below put notes on the belt, so the count
    // of 20 is exact.
    cat.isProduction = false;
    // The extra notes bypass the limit on rare notes in a world, so all twenty have to be rare,
    // however low that limit is.
    for (int i = 0; i < 20; ++i)
        Clock::ProduceExtraRareItem(cat);
    const std::vector<economy::Item*> notes = test.Notes(kFirstProducer);
    ASSERT_EQ(notes.size(), 20u);
    for (const economy::Item* note : notes)
        EXPECT_TRUE(economy::ItemSystem::IsRare(*note));
    // Past the maximum the clock's notes are normal.
    Clock::ProcessOnce(cat);
    // ProcessOnce has set the standing clock going on a new product, and an update of exactly its
    // time finishes that one and no more. It is the 21st note and the last in the list.
    Clock::Update(cat, cat.needProductionTime);
    ASSERT_EQ(test.Notes(kFirstProducer).size(), 21u);
    EXPECT_FALSE(economy::ItemSystem::IsRare(*test.Notes(kFirstProducer).back()));
}

TEST(ProductionClock, TheTimeScaleHandlersStopAndRestartTheEngine) {
    StationWorld test;
    // The component belongs to the entered scene, hence the full fixture. The test reads the
    // engine's own time scale, because that is what gives paused frames no time.
    auto& timeScale = *framework::TimeScaleComponent::Instance;
    framework::TimeScaleComponentSystem::Pause(timeScale);
    EXPECT_EQ(test.host.engine.Time().TimeScale(), 0.0f);
    framework::TimeScaleComponentSystem::Restart(timeScale);
    EXPECT_EQ(test.host.engine.Time().TimeScale(), 1.0f);
}

TEST(ProductionClock, UpdatePeopleZPutsTheDepthAtTheHeight) {
    testsupport::SceneHost host;
    scene::SceneObject& figure = host.engine.GetScene().CreateObject("Figure");
    // Height and depth start out different, -3 and 7, so the check can tell a copied height from
    // an untouched depth.
    figure.GetTransform().SetLocalPosition({2, -3, 7});
    figure.AddComponent<UpdatePeopleZ>();
    // One frame is enough for the component to run; x and y have to come through unchanged.
    host.Frames();
    const scene::Vec3 at = figure.GetTransform().LocalPosition();
    EXPECT_EQ(at.x, 2);
    EXPECT_EQ(at.y, -3);
    EXPECT_EQ(at.z, -3);
}

// -- Notes ----------------------------------------------------------------------------------------------------

// One note of the first producer alone on the belt: the clock stands once it is made.
economy::Item& LoneNote(StationWorld& test, bool rare) {
    test.Work();
    test.SetFirstProductDone();
    PeopleView& cat = test.Operator(kFirstProducer);
    cat.isProduction = false;
    if (rare) {
        Clock::ProduceExtraRareItem(cat);
    } else {
        Clock::Finish(cat);
    }
    return *test.Notes(kFirstProducer).at(0);
}

// Converts the ride's milliseconds to frames of 16 ms and adds ten to be past its end: 4000 ms
// would give 250 + 10 = 260. It reads the note's view, so it must be called while the note is
// alive.
int RideFrames(const economy::Item& note) {
    return static_cast<int>(ItemViewSystem::GetAnimationTime(*note.GetComponent<ItemView>()) / 16) + 10;
}

TEST(Notes, ANormalNotePaysItsPriceIntoThePotOnceAtTheBeltsEnd) {
    StationWorld test;
    economy::Item& note = LoneNote(test, false);
    ASSERT_FALSE(economy::ItemSystem::IsRare(note));
    // Price and ride length are copied now because the note no longer exists once the frames have
    // run.
    const double price = note.price;
    const int frames = RideFrames(note);
    // Forgets what the set-up recorded, so the single event expected below can only come from this
    // sale.
    SaleRecords::Clear();
    test.host.Frames(frames);
    EXPECT_TRUE(test.Notes(kFirstProducer).empty());
    EXPECT_DOUBLE_EQ(test.World().saleMoney, price);
    EXPECT_EQ(test.World().saleTimes, 1);
    EXPECT_EQ(testsupport::Recorded<production::WorldSaleMoneyRefreshEvent>().size(), 1u);
}

// A sold note's object waits in the pool for the next; the listener its ride left on the button would keep the
// sold note's view alive until then.
TEST(Notes, ASoldNoteParksItsObjectWithNoListenerOnItsButton) {
    StationWorld test;
    economy::Item& note = LoneNote(test, false);
    const int frames = RideFrames(note);
    // The listener is attached once the ride is under way, so one frame has to pass before it can
    // be counted.
    test.host.Frames();
    // Holds the button itself and not the view, because the note and its view are gone after the
    // ride while the pooled object stays.
    const scene::Ref<uikit::Button> button = note.GetComponent<ItemView>()->rareInfoButton;
    ASSERT_TRUE(button);
    ASSERT_EQ(button->OnClick().Count(), 1u);
    test.host.Frames(frames);
    ASSERT_TRUE(test.Notes(kFirstProducer).empty());
    ASSERT_TRUE(button) << "the object waits in the pool";
    EXPECT_EQ(button->OnClick().Count(), 0u);
}

TEST(Notes, AnUntappedRareNoteLeavesUnpaid) {
    StationWorld test;
    economy::Item& note = LoneNote(test, true);
    // Both the wallet and the world's sale count are checked, since a rare note could wrongly be
    // paid through either. Its place in the count of rare notes has to be freed too.
    const double money = economy::NumericHelper::GetMoney();
    ASSERT_EQ(production::WorldSystem::GetRareItemCount(test.World()), 1);
    test.host.Frames(RideFrames(note));
    EXPECT_TRUE(test.Notes(kFirstProducer).empty());
    EXPECT_EQ(production::WorldSystem::GetRareItemCount(test.World()), 0);
    EXPECT_EQ(test.World().saleTimes, 0);
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), money);
}

TEST(Notes, ATappedRareNotePaysItsMultipleOnceAndIsGone) {
    StationWorld test;
    economy::Item& note = LoneNote(test, true);
    const ItemView& view = *note.GetComponent<ItemView>();
    ASSERT_TRUE(view.beginnerGuideFingerView) << "the first rare notes carry the finger";
    // Worked out before the tap, since the tap disposes the note that holds the price.
    const double paid = note.price * economy::NumericalCalculationComponent::Required().RareItemPriceMul;
    const double money = economy::NumericHelper::GetMoney();
    const int frames = RideFrames(note);
    test.host.Frames(20);
    // Taps the centre of the button on the screen, so the input has to reach the note through the
    // scene and not by a direct call.
    testsupport::TapAt(test.host.engine,
                       testsupport::ScreenPointIn(test.host.engine, view.rareInfoButton->Owner(), 0.5f, 0.5f));
    test.host.Frames();
    EXPECT_TRUE(test.Notes(kFirstProducer).empty());
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), money + paid);
    EXPECT_EQ(production::WorldSystem::GetRareItemCount(test.World()), 0);
    EXPECT_TRUE(economy::GameStatsComponentSystem::GetBool(
        *test.host.Scene().GetComponent<economy::GameStatsComponent>(), economy::GameStatsType::HasClickRareItem));
    // Runs the rest of the ride to show that the end of the belt does not pay the note a second
    // time. The tap paid straight into the wallet, so the sale count stays 0.
    test.host.Frames(frames);
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), money + paid);
    EXPECT_EQ(test.World().saleTimes, 0);

    // Later rare notes come without the finger.
    Clock::ProduceExtraRareItem(test.Operator(kFirstProducer));
    // The first note is gone, so index 0 is the new one. The statistic set by the first tap is
    // what keeps the finger away.
    EXPECT_FALSE(test.Notes(kFirstProducer).at(0)->GetComponent<ItemView>()->beginnerGuideFingerView);
}

TEST(Notes, ANormalNoteIgnoresTaps) {
    StationWorld test;
    economy::Item& note = LoneNote(test, false);
    const double money = economy::NumericHelper::GetMoney();
    // Tap returns a task; Forget lets it run without waiting for a result. A normal note has to
    // stay on the belt, as it is paid only at the end of its ride.
    production::NoteViews::Get().Tap(note).Forget();
    EXPECT_EQ(test.Notes(kFirstProducer).size(), 1u);
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), money);
}

TEST(Notes, HidingTheWorldDisposesItsNotesUnpaid) {
    StationWorld test;
    test.Work();
    test.host.Frames(60);
    ASSERT_FALSE(test.Notes(kFirstProducer).empty());
    // Hiding stops the clock and clears the belt but keeps the views, so they can still be
    // inspected.
    production::WorldSystem::Hide(test.World());
    EXPECT_TRUE(test.Notes(kFirstProducer).empty());
    EXPECT_FALSE(test.ViewOf(kFirstProducer).isProduction);
    // At 16 ms a frame this is 9.6 s, long enough for a clock that was still running to make new
    // notes.
    test.host.Frames(600);
    EXPECT_EQ(test.World().saleTimes, 0);
}

// -- Handlers -------------------------------------------------------------------------------------------------

std::string Analytics(std::string_view event, std::initializer_list<int32_t> values) {
    std::string text = "TrackDesignEvent " + offers::ADSdkWrapper::GameShortenedName() + "_" + std::string(event);
    for (int32_t value : values)
        text += ":" + std::to_string(value);
    return text;
}

// Looks for an exact match anywhere in the record, so neither the order of the calls nor repeats
// are checked.
bool Reported(const testsupport::RecordingPorts& ports, const std::string& call) {
    return std::find(ports.calls.begin(), ports.calls.end(), call) != ports.calls.end();
}

TEST(ProducerViewReactions, ReportTheirAnalyticsWithTheNewState) {
    StationWorld test;
    const config::DocDesignEventConfig& events = *economy::LoadedTables().Get<config::TbDesignEventConfig>();
    test.Work();
    test.BuySecond();
    EXPECT_TRUE(Reported(test.ports, Analytics(events.ProducerUnlock, {kSecondProducer})));
    // Makes two model calls, availability and then acknowledgement, and each of them reports its
    // own event.
    test.Acknowledge(kSecondProducer);
    EXPECT_TRUE(Reported(test.ports, Analytics(events.ProducerAvailable, {kSecondProducer})));
    EXPECT_TRUE(Reported(test.ports, Analytics(events.ProducerManuelAvailable, {kSecondProducer})));

    Producer& first = test.ProducerOf(kFirstProducer);
    // Pays for one step from level 1. The event carries the level reached, 2, and not the one left
    // behind.
    economy::NumericHelper::AddCurrency(ProducerSystem::GetLevelUpCost(first));
    ProducerSystem::LevelUp(first);
    EXPECT_TRUE(Reported(test.ports, Analytics(events.ProducerLevelUp, {kFirstProducer, 2})));
    ProducerSystem::DoReset(first);
    EXPECT_TRUE(Reported(test.ports, Analytics(events.ProducerReset, {kFirstProducer, 1})));
}

TEST(ProducerViewReactions, AShownWorldGreetsWithItsWorkingCatsOnly) {
    StationWorld test;
    test.Work();
    // Lets 1.6 s pass so that the greeting ends and the cat is performing; otherwise "Appear"
    // below would prove nothing.
    test.host.Frames(100);
    // Looks the cat up anew on each call, so a replaced operator would not leave a stale pointer.
    const auto animation = [&](int32_t id) {
        return test.Operator(id).GetComponent<SkeletonViewComponent>()->skeletonAnimation->AnimationName();
    };
    ASSERT_EQ(animation(kFirstProducer), "Performance");
    production::WorldSystem::Show(test.World());
    EXPECT_EQ(animation(kFirstProducer), "Appear");
    EXPECT_TRUE(test.ViewOf(kSecondProducer).operatorList.empty());
}

TEST(ProducerViewReactions, MoneyBeforeTheWorldViewsChangesNothing) {
    testsupport::SceneHost host;
    host.NewGame();
    // The world is not entered, so the wallet's handlers run with no station to refresh, and the
    // test passes if both calls return. Money uses the second field of the currency info and gems
    // the third.
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 10, 0});
    economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, 10});
    SUCCEED();
}

} // namespace
} // namespace presentation
