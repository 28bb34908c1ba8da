/*
 * Gathers what the income formulas need to know about scenes, worlds, lines and producers, and
 * passes it to the economy's calculation functions. Questions about one producer find its world,
 * build its terms afresh and call a formula. Questions about whole worlds go through
 * IncomeBuffers, which lays worlds, lines and producers out in flat arrays and links them by
 * ranges. There the order is fixed: clear, add each world, then finish, and only then read. Line
 * terms are the part cached here, tied to the world's income inputs.
 */
#include "game/production/producer/ProducerIncome.h"

#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldIncome.h"
#include "game/production/world/WorldLookups.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

namespace Producers = economy::NumericalCalculationComponentProducerSystem;

const economy::NumericalCalculationComponent& Calculation() {
    return economy::NumericalCalculationComponent::Required();
}

// The world a producer stands in holds its line, which holds it.
const World& WorldFor(const Producer& producer) {
    const World* world = WorldSystem::FindWorldOf(producer);
    if (!world) throw std::logic_error("a producer outside the world list");
    return *world;
}

// Only the multiplier enters the costs.
economy::WorldIncomeTerms CostTerms(const World& world) {
    // The other terms keep their defaults, so unlock and level-up costs do not move with them.
    economy::WorldIncomeTerms terms;
    terms.worldMul = WorldSystem::GetMulValue(world);
    return terms;
}

// Every term of one producer's price and speed.
struct Place {
    // Delegates so that the world is looked up once and shared by all the terms.
    explicit Place(const Producer& self) : Place(self, WorldFor(self)) {}
    Place(const Producer& self, const World& own)
        : scene(WorldIncome::DescribeScene(*framework::EntitySceneHelper::DomainScene(own))),
          world(WorldIncome::DescribeWorld(own)), producer(ProducerIncome::DescribeProducer(own, self)) {
        // A producer without a line keeps the default line terms.
        if (const ProductionLine* ownLine = ProducerSystem::GetProductionLine(self))
            line = ProducerIncome::DescribeLine(own, *ownLine);
    }
    [[nodiscard]] economy::ProducerView View() const { return {scene, world, line, producer}; }

    economy::SceneIncomeTerms scene;
    economy::WorldIncomeTerms world;
    economy::LineIncomeTerms line;
    economy::ProducerIncomeTerms producer;
};

} // namespace

namespace ProducerIncome {

economy::ProducerIncomeTerms DescribeProducer(const World& world, const Producer& producer) {
    const config::DocProducer& row = producer.DocData();
    economy::ProducerIncomeTerms terms;
    terms.unlocked = ProducerSystem::IsUnlock(producer);
    terms.manualAvailable = ProducerSystem::IsManualAvailable(producer);
    terms.floor = row.Floor;
    terms.productionActionCount = row.ProductionActionCount;
    terms.level = ProducerSystem::GetLevel(producer);
    terms.reset = ProducerSystem::GetReset(producer);
    terms.cats = ProducerSystem::GetPeopleCount(producer);
    // The component is added at unlock; before that both item price terms keep their defaults.
    if (const auto* list = producer.GetComponent<ProductionListComponent>()) {
        terms.itemReplacePriceIncrease = list->itemReplacePriceIncrease;
        terms.chosenItemPriceIncrease = list->chosenItemPriceIncrease;
    }
    // Runs last, so a boost can read and change terms that are already filled in. Boosts without a
    // producer hook are skipped.
    ForEachIncomeBoost([&](const IncomeBoost& boost) {
        if (boost.producer) boost.producer(world, producer, terms);
    });
    return terms;
}

economy::LineIncomeTerms DescribeLine(const World& world, const ProductionLine& line) {
    // The lambda runs only when the world's income inputs have changed. Whatever it reads, here
    // the line's unlock state and two research values, must therefore change those inputs too, or
    // the old terms stay in use.
    return line.keptIncomeTerms.Get(world.incomeInputs, [&]() -> economy::LineIncomeTerms {
        const int32_t lineId = line.DocData().Id;
        return {ProductionLineSystem::IsUnlock(line),
                WorldIncome::Research(world, config::ResearchItemType::ProductionLinePrice, lineId),
                WorldIncome::Research(world, config::ResearchItemType::ProductionLineSpeed, lineId)};
    });
}

double GetIncome(const Producer& producer) {
    const Place place(producer);
    return Producers::GetIncome(Calculation(), place.View());
}

double GetProducerIncome(const Producer& producer) {
    const Place place(producer);
    return Producers::GetProducerIncome(Calculation(), place.View());
}

double GetResetMulValue(const Producer& producer) {
    // The reset multiplier is computed from the producer's own terms, so no full Place is built.
    return Producers::GetProducerResetMulValue(Calculation(), DescribeProducer(WorldFor(producer), producer));
}

float GetAProductFinishTime(const Producer& producer) {
    const Place place(producer);
    return economy::NumericalCalculationComponentProducerOperatorSystem::GetAProductFinishTime(Calculation(),
                                                                                               place.View());
}

double GetUnlockCost(const Producer& producer) {
    return Producers::GetProducerUnlockCost(Calculation(), CostTerms(WorldFor(producer)), producer.DocData().Floor);
}

double GetLevelUpCost(const Producer& producer) {
    // Kept in a local because both the cost terms and the producer's terms need the same world.
    const World& world = WorldFor(producer);
    return Producers::GetProducerLevelUpCost(Calculation(), CostTerms(world), DescribeProducer(world, producer));
}

double GetTotalIncomeInSecondPerWorld(const World& world) {
    // The income line asks on every money change: reused buffers keep that allocation-free once warm.
    thread_local IncomeBuffers buffers;
    buffers.Clear();
    buffers.AddWorld(world);
    // Without this the world's list of lines would still be empty and the formula would see no
    // producers.
    buffers.Finish();
    const framework::EntityScene& scene = *framework::EntitySceneHelper::DomainScene(world);
    // Exactly one world was added, so the front entry is the one asked about.
    return Producers::GetTotalIncomeInSecondPerWorld(Calculation(), WorldIncome::DescribeScene(scene),
                                                     buffers.worlds.front());
}

} // namespace ProducerIncome

void IncomeBuffers::AddWorld(const World& world) {
    // Noted before any line is added, and for worlds without lines too, so this array always has
    // one entry per world.
    worldFirstLine.push_back(lines.size());
    // The list of lines stays empty for now: the arrays may still grow and move, which would leave
    // pointers into them dangling.
    worlds.push_back({WorldSystem::IsUnlock(world), WorldIncome::DescribeWorld(world), {}});
    const auto* list = world.GetComponent<ProductionLineComponent>();
    if (!list) return;
    ProductionLineComponentSystem::ForEachLine(*list, [&](const ProductionLine& line) {
        // The producers added next belong to this line, so their first index is the current size.
        lineFirstProducer.push_back(producers.size());
        lines.push_back({ProducerIncome::DescribeLine(world, line), {}});
        ProducerComponentSystem::ForEachProducer(
            ProductionLineSystem::GetProducerComponent(line),
            [&](Producer& producer) { producers.push_back(ProducerIncome::DescribeProducer(world, producer)); });
    });
}

// Turns the noted start indices into ranges, each ending where the next begins and the last at the
// end of the array. With starts 0, 3, 3 and 5 producers, the first line gets producers 0 to 2, the
// second none, the third 3 and 4. Adding a world afterwards could move the arrays and break these
// ranges.
void IncomeBuffers::Finish() {
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t end = i + 1 < lines.size() ? lineFirstProducer[i + 1] : producers.size();
        lines[i].producers = {producers.data() + lineFirstProducer[i], end - lineFirstProducer[i]};
    }
    for (size_t i = 0; i < worlds.size(); ++i) {
        const size_t end = i + 1 < worlds.size() ? worldFirstLine[i + 1] : lines.size();
        worlds[i].lines = {lines.data() + worldFirstLine[i], end - worldFirstLine[i]};
    }
}

// Empties the arrays but keeps their capacity for the next filling. Ranges handed out earlier are
// no longer valid.
void IncomeBuffers::Clear() {
    producers.clear();
    lines.clear();
    worlds.clear();
    lineFirstProducer.clear();
    worldFirstLine.clear();
}

economy::GameIncome WorldIncomeSource::Describe(const framework::EntityScene& rootScene) {
    buffers_.Clear();
    const WorldComponent* worlds = WorldSystem::GetWorldComponent(rootScene);
    // Without a world list the result is empty, scene terms included.
    if (!worlds) return {};
    WorldComponentSystem::ForEachWorld(*worlds, [&](World& world) { buffers_.AddWorld(world); });
    buffers_.Finish();
    // The result refers to the reused buffers, so it must be read before the next call to
    // Describe.
    return {WorldIncome::DescribeScene(rootScene), buffers_.worlds};
}

} // namespace production
