#pragma once

// What the scene's views will do with the production model, for model tests and benchmarks, until the
// scene replaces it. The drivers run on the game's own clocks: call Frame after each frame of the host.
//
// - ProductionDriver: the operator views of the current world. Each musical cat of a working producer (the
//   producer and its line unlocked, available and acknowledged) makes one product after another and gets
//   its item. A product's time is GetAProductFinishTime of its producer (0.6 s until the first product of
//   the game), computed once as the product begins, so a level, research or boost bought meanwhile counts
//   from the next product on. A frame longer than what is left of a product finishes it and carries the
//   rest into the next one, as many products as the frame holds: a run earns the same at any frame rate.
//   A normal item rides the conveyor for `conveyorSeconds` from the moment it was made and pays its price
//   into the current world's pot; a rare note is tapped at once when `tapRareNotes` is set, else it leaves
//   the conveyor unpaid. It also stands in for the note views (NoteViews): a note on its conveyor has a
//   view, and a tap collects it.
// - AudienceDriver: the audience views (AudienceViews). A member listens its rounds, each one listening
//   time long, paying money or, by chance, gems, then leaves its seat and its visit ends. It holds only
//   handles and checks them after every wait, so a seat that stops or a world that resets under it is left
//   alone.
// - ViewHandlers: the view handlers that change the model: the next line unlocks after the last producer
//   of a line, a reset producer starts again with no stars and one cat, and a reset world's stars start
//   again before it is shown anew (after a frame, as a view that loads would).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/FeatureClock.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/economy/income/Item.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/AEvent.h"
#include "game/framework/ClassList.h"
#include "game/framework/EntityRef.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/seat/AudienceViewPort.h"
#include "game/production/seat/SitSystem.h"
#include "game/production/world/NoteViewPort.h"
#include "game/production/world/WorldEvents.h"
#include "game/production/world/WorldIncome.h"
#include "game/production/world/WorldSystem.h"

namespace testsupport {

/// Every producer of `world`, line by line.
template <class Visit> void ForEachProducer(const production::World& world, Visit&& visit) {
    const auto* lines = world.GetComponent<production::ProductionLineComponent>();
    if (!lines) return;
    production::ProductionLineComponentSystem::ForEachLine(*lines, [&](production::ProductionLine& line) {
        production::ProducerComponentSystem::ForEachProducer(
            production::ProductionLineSystem::GetProducerComponent(line), visit);
    });
}

// -- ProductionDriver -------------------------------------------------------------------------------------

class ProductionDriver {
public:
    struct Options {
        float conveyorSeconds = 0;
        bool tapRareNotes = false;
    };

    static constexpr float kFirstProductSeconds = 0.6f;

    explicit ProductionDriver(framework::EntityScene& rootScene) : ProductionDriver(rootScene, Options{}) {}
    ProductionDriver(framework::EntityScene& rootScene, Options options)
        : scene_(rootScene), options_(options),
          replacedNotes_(production::NoteViews::Install(std::make_unique<Notes>(*this))) {}
    ~ProductionDriver() { production::NoteViews::Install(std::move(replacedNotes_)); }

    ProductionDriver(const ProductionDriver&) = delete;
    ProductionDriver& operator=(const ProductionDriver&) = delete;

    /// `seconds` of production: the clocks of the current world's operators and the conveyor move on.
    void Frame(float seconds) {
        MoveConveyor(seconds);
        if (production::World* world = production::WorldSystem::GetCurrentWorld(scene_)) {
            SyncOperators(*world);
            for (Operator& one : operators_)
                Work(one, seconds);
        }
        // What was just made without a ride to take is sold in the same frame.
        MoveConveyor(0);
    }

    int32_t itemsMade = 0;
    int32_t rareNotesMade = 0;
    int32_t itemsSold = 0;
    double moneyIntoPot = 0;

private:
    struct Operator {
        framework::EntityRef<production::Producer> producer;
        framework::EntityRef<production::People> people; // the operator view's cat, holding its items
        float productionTime = 0;                        // seconds spent on the current product
        float needProductionTime = 0;                    // seconds the current product takes, fixed as it began
    };
    struct OnConveyor {
        framework::EntityRef<economy::Item> item;
        float left = 0;
    };

    class Notes final : public production::NoteViewPort {
    public:
        explicit Notes(ProductionDriver& driver) : driver_(driver) {}
        [[nodiscard]] bool HasView(const economy::Item& note) const override {
            for (const OnConveyor& entry : driver_.conveyor_) {
                if (entry.item.Get() == &note) return true;
            }
            return false;
        }
        async::Task<> Tap(economy::Item& note) override {
            driver_.Collect(note);
            co_return;
        }

    private:
        ProductionDriver& driver_;
    };

    static bool Works(const production::Producer& producer) {
        const production::ProductionLine* line = production::ProducerSystem::GetProductionLine(producer);
        return line && economy::FeatureGroup::IsManualAvailable(*line) &&
               economy::FeatureGroup::IsManualAvailable(producer);
    }

    // One operator per musical cat of every working producer of the world; the rest go. New operators join
    // in line order, so that the same game draws its random numbers in the same order every run.
    void SyncOperators(production::World& world) {
        std::vector<std::pair<production::Producer*, int32_t>> wanted;
        ForEachProducer(world, [&](production::Producer& producer) {
            if (Works(producer)) wanted.emplace_back(&producer, production::ProducerSystem::GetPeopleCount(producer));
        });
        std::erase_if(operators_, [&](const Operator& one) {
            production::Producer* producer = one.producer.Get();
            auto found = std::find_if(wanted.begin(), wanted.end(),
                                      [&](const auto& entry) { return producer && entry.first == producer; });
            if (found == wanted.end() || found->second <= 0) {
                if (production::People* people = one.people.Get()) people->Dispose();
                return true;
            }
            --found->second;
            return false;
        });
        for (auto& [producer, missing] : wanted) {
            for (; missing > 0; --missing) {
                Operator& one = operators_.emplace_back();
                one.producer = framework::EntityRef<production::Producer>(*producer);
                one.people = NewPeople(*producer);
                BeginProduct(one, *producer);
            }
        }
    }

    framework::EntityRef<production::People> NewPeople(production::Producer& producer) {
        const auto& ids = producer.DocData().PeopleIdList;
        return holder().AddChild<production::People>(ids.empty() ? 0 : ids.front());
    }

    // The producer views, under which the cats and their items hang.
    struct OperatorViews final : framework::Entity {};

    framework::Entity& holder() {
        if (!holder_) holder_ = scene_.AddChild<OperatorViews>();
        return *holder_.Get();
    }

    [[nodiscard]] economy::GameStatsComponent* Stats() const {
        return scene_.GetComponent<economy::GameStatsComponent>();
    }

    void BeginProduct(Operator& one, const production::Producer& producer) const {
        const economy::GameStatsComponent* stats = Stats();
        const bool first =
            stats && !economy::GameStatsComponentSystem::GetBool(*stats, economy::GameStatsType::FirstTimeProduction);
        one.needProductionTime =
            first ? kFirstProductSeconds : production::ProducerIncome::GetAProductFinishTime(producer);
    }

    void Work(Operator& one, float seconds) {
        one.productionTime += seconds;
        while (one.productionTime >= one.needProductionTime) {
            production::Producer* producer = one.producer.Get();
            production::People* people = one.people.Get();
            if (!producer || !people) return;
            one.productionTime -= one.needProductionTime;
            // What is left of the frame after this product was finished, the item has already ridden.
            Finish(*producer, *people, one.productionTime);
            BeginProduct(one, *producer);
        }
    }

    void Finish(production::Producer& producer, production::People& people, float ridden) {
        if (auto* stats = Stats())
            economy::GameStatsComponentSystem::SetBool(*stats, economy::GameStatsType::FirstTimeProduction);
        economy::Item* item = production::ProducerSystem::GenProductionItem(producer, people);
        if (!item) return;
        ++itemsMade;
        if (economy::ItemSystem::IsRare(*item)) ++rareNotesMade;
        conveyor_.push_back({framework::EntityRef<economy::Item>(*item), options_.conveyorSeconds - ridden});
        if (options_.tapRareNotes && economy::ItemSystem::IsRare(*item)) Collect(*item);
    }

    void Collect(economy::Item& note) {
        if (production::World* world = production::WorldSystem::GetCurrentWorld(scene_))
            production::WorldSystem::CollectRareNote(*world, note);
    }

    // The end of the conveyor: a normal item is sold into the current world's pot, a rare note leaves
    // unpaid.
    void MoveConveyor(float seconds) {
        std::erase_if(conveyor_, [&](OnConveyor& entry) {
            economy::Item* item = entry.item.Get();
            if (!item) return true;
            entry.left -= seconds;
            if (entry.left > 0) return false;
            production::World* world = production::WorldSystem::GetCurrentWorld(scene_);
            if (economy::ItemSystem::IsRare(*item)) {
                if (world) production::WorldSystem::RemoveRareItem(*world, *item);
            } else if (world) {
                production::WorldSystem::AddMoney(*world, item->price);
                ++itemsSold;
                moneyIntoPot += item->price;
            }
            item->Dispose();
            return true;
        });
    }

    framework::EntityScene& scene_;
    Options options_;
    std::vector<Operator> operators_;
    std::vector<OnConveyor> conveyor_;
    framework::EntityRef<OperatorViews> holder_;
    std::unique_ptr<production::NoteViewPort> replacedNotes_;
};

// -- AudienceDriver -----------------------------------------------------------------------------------------

class AudienceDriver final : public production::AudienceViewPort {
public:
    async::Task<> Load(production::Audience& audience, bool) override {
        auto* seat = audience.GetParent<production::Sit>();
        if (seat)
            Play(framework::EntityRef<production::Audience>(audience), framework::EntityRef<production::Sit>(seat),
                 *this)
                .Forget();
        co_return;
    }

    int32_t roundsPaid = 0;
    int32_t gemRounds = 0;
    double moneyPaid = 0;
    int32_t membersLeft = 0;

private:
    static async::Task<> Play(framework::EntityRef<production::Audience> member,
                              framework::EntityRef<production::Sit> seat, AudienceDriver& driver) {
        const production::Sit* sit = seat.Get();
        const framework::EntityScene* scene = sit ? framework::EntitySceneHelper::DomainScene(*sit) : nullptr;
        if (!scene) co_return;
        const int32_t rounds = production::WorldIncome::GetAudienceMaxRound(*scene);
        for (int32_t round = 0; round < rounds; ++round) {
            const float seconds = production::WorldIncome::GetAudienceListenTimeLength(*scene);
            co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(), seconds * 1000.0);
            // The seat may have stopped, or its world been reset, while the member listened.
            production::Sit* live = seat.Get();
            if (!live || !member.Get()) co_return;
            driver.PayRound(*live);
        }
        production::Sit* live = seat.Get();
        production::Audience* leaving = member.Get();
        if (!live || !leaving) co_return;
        production::SitSystem::Leave(*live);
        ++driver.membersLeft;
        production::SitSystem::EndVisit(*live, *leaving);
    }

    void PayRound(const production::Sit& seat) {
        const economy::NumericalCalculationComponent& calculation = economy::NumericalCalculationComponent::Required();
        ++roundsPaid;
        if (framework::RandomGenerator::RandFloat01() <= calculation.AudienceGemPossibility()) {
            ++gemRounds;
            economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, calculation.AudienceDiamond()});
            return;
        }
        if (const production::World* world = production::WorldSystem::FindWorldOf(seat)) {
            const double money = production::WorldIncome::GetAudienceIncome(*world);
            moneyPaid += money;
            economy::NumericHelper::AddCurrency({config::CurrencyType::Money, money, 0});
        }
    }
};

/// The audience driver installed as the audience views for as long as this lives.
class ScopedAudienceDriver {
public:
    ScopedAudienceDriver() {
        auto installed = std::make_unique<AudienceDriver>();
        driver = installed.get();
        replaced_ = production::AudienceViews::Install(std::move(installed));
    }
    ~ScopedAudienceDriver() { production::AudienceViews::Install(std::move(replaced_)); }

    ScopedAudienceDriver(const ScopedAudienceDriver&) = delete;
    ScopedAudienceDriver& operator=(const ScopedAudienceDriver&) = delete;

    AudienceDriver* driver = nullptr;

private:
    std::unique_ptr<production::AudienceViewPort> replaced_;
};

// -- ViewHandlers -------------------------------------------------------------------------------------------

class ProducerUnlockEventUnlockNextLine final : public framework::AEvent<production::ProducerUnlockEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, production::ProducerUnlockEvent a) override {
        if (const production::Producer* producer = a.data.Get())
            production::ProductionLineComponentSystem::UnlockNextAfter(*producer);
        co_return;
    }
};

class ProducerResetEventRestartStarsAndCats final : public framework::AEvent<production::ProducerResetEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, production::ProducerResetEvent a) override {
        if (production::Producer* producer = a.data.Get()) production::ProducerSystem::RestartStarsAndCats(*producer);
        co_return;
    }
};

class WorldResetEventShowWorld final : public framework::AEvent<production::WorldResetEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, production::WorldResetEvent a) override {
        // The new world view loads over a frame.
        co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(), 100);
        production::World* world = a.data.Get();
        if (!world) co_return;
        if (auto* stars = world->GetComponent<economy::WrapStarComponent>())
            economy::WrapStarComponentSystem::Reset(*stars);
        production::WorldSystem::Show(*world);
    }
};

/// Every view handler that changes the model, for the model's hosts, which run without the scene's views.
inline framework::ClassList ViewHandlers() {
    framework::ClassList classes;
    classes.AddEvent<ProducerUnlockEventUnlockNextLine>();
    classes.AddEvent<ProducerResetEventRestartStarsAndCats>();
    classes.AddEvent<WorldResetEventShowWorld>();
    return classes;
}

} // namespace testsupport
