// What the main window's bindings add to the two events of every moment of play: a sale paid into the pot
// (one per note at the end of a belt) and a money change. Each publish with the main window and the currency
// bar loaded, against the same publish with no window loaded (what the model's own handlers cost); each
// once with a new amount and once with the amounts as they stand, which must allocate nothing. Every case
// counts the heap allocations of one publish ("allocs"). A money change also with the upgrade window open on
// world 1's ten rows, against the same change with that window hidden (its rows gone, its header left). On a
// new game of the shipped content, headless.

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
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/main/Registration.h"
#include "game/ui/main/upgrade/Registration.h"
#include "tests/support/WidgetHost.h"

namespace {

// The saved classes enter the process's table once, whatever the number of games made.
const framework::ClassList& MainClasses() {
    static const framework::ClassList classes = [] {
        framework::ClassList list;
        offers::RegisterSideBarClasses(list, framework::SavedClasses());
        offers::RegisterTimedOfferClasses(list, framework::SavedClasses());
        ui::RegisterMainClasses(list);
        ui::RegisterUpgradeClasses(list);
        return list;
    }();
    return classes;
}

enum class Shown : uint8_t {
    Nothing,
    MainWindow,    // and the currency bar it opens
    UpgradeWindow, // over the main window, world 1's first line started
    UpgradeWindowHidden,
};

struct Game {
    explicit Game(Shown shown) : host(MS_TEST_PATH(MS_STUDIO_CONTENT), {}, MainClasses()) {
        if (shown != Shown::Nothing) host.Show(ui::UIWindowId::UIMain);
        if (shown == Shown::UpgradeWindow || shown == Shown::UpgradeWindowHidden) {
            production::WorldSystem::UnlockFirstChild(World());
            host.Show(ui::UIWindowId::UIUpgrade);
        }
        if (shown == Shown::UpgradeWindowHidden)
            ui::UIComponentSystem::HideWindow(*host.windows, ui::UIWindowId::UIUpgrade);
        host.Frames(2);
    }
    [[nodiscard]] production::World& World() const { return *production::WorldSystem::GetCurrentWorld(host.Scene()); }
    template <class T> void Publish(const T& event) const {
        framework::EntityEventSystem::Instance()->Publish(host.Scene(), event);
    }

    testsupport::WidgetHost host;
};

void Measure(benchmark::State& state, Shown shown, void (*step)(Game&)) {
    Game game(shown);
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

BENCHMARK_CAPTURE(Measure, SaleIntoThePotWithMainWindow, Shown::MainWindow, &SaleIntoThePot)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, SaleIntoThePotWithoutWindows, Shown::Nothing, &SaleIntoThePot)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, SaleUnchangedWithMainWindow, Shown::MainWindow, &SaleUnchanged)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, SaleUnchangedWithoutWindows, Shown::Nothing, &SaleUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, MoneyChangeWithMainWindow, Shown::MainWindow, &MoneyChange)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, MoneyChangeWithoutWindows, Shown::Nothing, &MoneyChange)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, MoneyChangeWithUpgradeWindow, Shown::UpgradeWindow, &MoneyChange)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, MoneyChangeWithUpgradeWindowHidden, Shown::UpgradeWindowHidden, &MoneyChange)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, MoneyUnchangedWithMainWindow, Shown::MainWindow, &MoneyUnchanged)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, MoneyUnchangedWithoutWindows, Shown::Nothing, &MoneyUnchanged)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    platform::SetLogToStandardError(false);
    using bench::AtMost;
    using bench::CounterOf;
    using bench::Microseconds;
    using bench::TimeOver;
    // Each publish with the main window within 0.1 ms, the upgrade window's within 0.2 ms; what did not
    // change allocates nothing.
    return bench::RunWithGoals(
        argc, argv,
        {Microseconds("Measure/SaleIntoThePotWithMainWindow", AtMost(100)),
         TimeOver("Measure/SaleIntoThePotWithMainWindow", "Measure/SaleIntoThePotWithoutWindows", AtMost(60)),
         Microseconds("Measure/SaleUnchangedWithMainWindow", AtMost(100)),
         TimeOver("Measure/SaleUnchangedWithMainWindow", "Measure/SaleUnchangedWithoutWindows", AtMost(60)),
         CounterOf("Measure/SaleUnchangedWithMainWindow", "allocs", AtMost(0)),
         Microseconds("Measure/MoneyChangeWithMainWindow", AtMost(100)),
         TimeOver("Measure/MoneyChangeWithMainWindow", "Measure/MoneyChangeWithoutWindows", AtMost(60)),
         Microseconds("Measure/MoneyChangeWithUpgradeWindow", AtMost(200)),
         TimeOver("Measure/MoneyChangeWithUpgradeWindow", "Measure/MoneyChangeWithUpgradeWindowHidden", AtMost(5)),
         Microseconds("Measure/MoneyUnchangedWithMainWindow", AtMost(100)),
         TimeOver("Measure/MoneyUnchangedWithMainWindow", "Measure/MoneyUnchangedWithoutWindows", AtMost(60)),
         CounterOf("Measure/MoneyUnchangedWithMainWindow", "allocs", AtMost(0))});
}
