// Cost of the economy's most frequent calls beside a baseline measured in the same run:
// - NumberUnitConversion::ToUnit over amounts from 1 to 1e30 (every amount a window shows), against
//   printing the same double in its shortest form (std::to_chars into a string);
// - a wallet add with its refresh (NumericHelper::AddCurrency: the sum, half-to-even rounding, the money
//   flag and MoneyRefreshEvent to its handler), against the same arithmetic on a plain double followed by
//   one direct virtual call.
// Each case reports ns per call; the ratios print at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineReporter.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/PlayerInfoComponent.h"
#include "tests/support/EconomyHost.h"

namespace {

using namespace economy;

std::vector<double> Amounts() {
    std::vector<double> amounts;
    for (double value = 1.37; value < 1e30; value *= 7.3)
        amounts.push_back(value);
    return amounts;
}

void BM_ToUnit(benchmark::State& state) {
    const testsupport::EconomyHost host;
    const std::vector<double> amounts = Amounts();
    size_t at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberUnitConversion::ToUnit(amounts[at], 1000, 3));
        at = at + 1 == amounts.size() ? 0 : at + 1;
    }
}

void BM_ToUnitBaseline(benchmark::State& state) {
    const std::vector<double> amounts = Amounts();
    size_t at = 0;
    for (auto _ : state) {
        std::array<char, 32> text{};
        const auto result = std::to_chars(text.data(), text.data() + text.size(), amounts[at]);
        benchmark::DoNotOptimize(std::string(text.data(), result.ptr));
        at = at + 1 == amounts.size() ? 0 : at + 1;
    }
}

void BM_WalletAddRefresh(benchmark::State& state) {
    testsupport::EconomyHost host;
    auto& wallet = host.Scene().AddComponent<PlayerInfoComponent>();
    host.Scene().AddComponent<GameStatsComponent>();
    bool earn = true;
    for (auto _ : state) {
        NumericHelper::AddCurrency({CurrencyType::Money, earn ? 1.5 : -1.5, 0});
        earn = !earn;
    }
    benchmark::DoNotOptimize(wallet.money);
}

struct Refresh {
    virtual ~Refresh() = default;
    virtual void Run(double newData) = 0;
};

struct FlagRefresh final : Refresh {
    void Run(double newData) override { flag = flag || newData > 0; }
    bool flag = false;
};

void BM_WalletAddRefreshBaseline(benchmark::State& state) {
    const std::unique_ptr<Refresh> handler = std::make_unique<FlagRefresh>();
    Refresh* refresh = handler.get();
    benchmark::DoNotOptimize(refresh);
    double money = 100;
    bool earn = true;
    for (auto _ : state) {
        const double rounded = std::nearbyint(money + (earn ? 1.5 : -1.5));
        money = std::max(0.0, rounded);
        refresh->Run(rounded);
        earn = !earn;
    }
    benchmark::DoNotOptimize(money);
}

BENCHMARK(BM_ToUnit);
BENCHMARK(BM_ToUnitBaseline);
BENCHMARK(BM_WalletAddRefresh);
BENCHMARK(BM_WalletAddRefreshBaseline);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithGoals(
        argc, argv,
        {bench::TimeOver("BM_ToUnit", "BM_ToUnitBaseline", bench::AtMost(5)),
         bench::TimeOver("BM_WalletAddRefresh", "BM_WalletAddRefreshBaseline", bench::AtMost(25))});
}
