// What the main window's bindings add to the two events of every moment of play: a sale paid into the pot
// (one per note at the end of a belt) and a money change. Each publish with the main window and the currency
// bar loaded, against the same publish with no window loaded (what the model's own handlers cost); each
// once with a new amount and once with the amounts as they stand, which must allocate nothing. Every case
// counts the heap allocations of one publish ("allocs"). On a new game of the shipped content, headless.

#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/BaselineReporter.h"
#include "engine/platform/Log.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntitySave.h"
#include "game/offers/sidebar/Registration.h"
#include "game/offers/timed/Registration.h"
#include "game/production/world/WorldEvents.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/main/Registration.h"
#include "tests/support/WidgetHost.h"

namespace {

// The saved classes enter the process's table once, whatever the number of games made.
const framework::ClassList& MainClasses() {
    static const framework::ClassList classes = [] {
        framework::ClassList list;
        offers::RegisterSideBarClasses(list, framework::SavedClasses());
        offers::RegisterTimedOfferClasses(list, framework::SavedClasses());
        ui::RegisterMainClasses(list);
        return list;
    }();
    return classes;
}

// A new game with the main window shown (and the currency bar it opens), or with no window at all.
struct Game {
    explicit Game(bool withMainWindow) : host(MS_TEST_PATH(MS_STUDIO_CONTENT), {}, MainClasses()) {
        if (withMainWindow) host.Show(ui::UIWindowId::UIMain);
        host.Frames(2);
    }
    [[nodiscard]] production::World& World() const { return *production::WorldSystem::GetCurrentWorld(host.Scene()); }
    template <class T> void Publish(const T& event) const {
        framework::EntityEventSystem::Instance()->Publish(host.Scene(), event);
    }

    testsupport::WidgetHost host;
};

void Measure(benchmark::State& state, bool withMainWindow, void (*step)(Game&)) {
    Game game(withMainWindow);
    step(game); // the first pass lays out and caches what every later one reuses
    bench::CountAllocations(state, [&] { step(game); });
}

void SaleIntoThePot(Game& game) {
    production::WorldSystem::AddMoney(game.World(), 3);
}
void SaleUnchanged(Game& game) {
    game.Publish(production::WorldSaleMoneyRefreshEvent{&game.World()});
}
void MoneyChange(Game&) {
    economy::NumericHelper::AddCurrency({.type = config::CurrencyType::Money, .doubleValue = 1});
}
void MoneyUnchanged(Game& game) {
    game.Publish(economy::MoneyRefreshEvent{});
}

BENCHMARK_CAPTURE(Measure, SaleIntoThePotWithMainWindow, true, &SaleIntoThePot)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, SaleIntoThePotWithoutWindows, false, &SaleIntoThePot)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, SaleUnchangedWithMainWindow, true, &SaleUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, SaleUnchangedWithoutWindows, false, &SaleUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, MoneyChangeWithMainWindow, true, &MoneyChange)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, MoneyChangeWithoutWindows, false, &MoneyChange)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, MoneyUnchangedWithMainWindow, true, &MoneyUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, MoneyUnchangedWithoutWindows, false, &MoneyUnchanged)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    platform::SetLogToStandardError(false);
    return bench::RunWithBaselines(argc, argv,
                                   {{"Measure/SaleIntoThePotWithMainWindow", "Measure/SaleIntoThePotWithoutWindows"},
                                    {"Measure/SaleUnchangedWithMainWindow", "Measure/SaleUnchangedWithoutWindows"},
                                    {"Measure/MoneyChangeWithMainWindow", "Measure/MoneyChangeWithoutWindows"},
                                    {"Measure/MoneyUnchangedWithMainWindow", "Measure/MoneyUnchangedWithoutWindows"}});
}
