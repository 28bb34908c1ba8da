/*
 * Both weighted forms share DrawWeighted, which sums the weights, draws a number below the total
 * and finds the entry it falls on; they differ in how they read a weight and in returning an index
 * or an id. The uniform choice draws an index directly.
 */
#include "game/economy/ProbabilityHelper.h"

#include <algorithm>
#include <limits>

#include "game/config/WeightedPick.h"
#include "game/framework/RandomGenerator.h"

namespace economy {
namespace {

template <class Entry, class Weight>
std::optional<size_t> DrawWeighted(std::span<const Entry> entries, Weight&& weight) {
    const int64_t total = config::TotalWeight(entries, weight);
    if (total <= 0) return std::nullopt;
    // The upper bound is exclusive: weights 1 and 3 total 4, so the draw is 0 to 3.
    const int32_t upper = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    return config::PickByWeight(entries, weight, framework::RandomGenerator::RandomNumber(0, upper));
}

} // namespace

std::optional<int32_t> ProbabilityHelper::GetWeightedRandom(std::span<const int32_t> weightedList) {
    const auto index = DrawWeighted(weightedList, [](int32_t weight) { return weight; });
    if (!index) return std::nullopt;
    return static_cast<int32_t>(*index);
}

std::optional<int32_t> ProbabilityHelper::GetWeightedRandom(std::span<const WeightedId> weightedList) {
    const auto index = DrawWeighted(weightedList, [](const WeightedId& entry) { return entry.weight; });
    if (!index) return std::nullopt;
    return weightedList[*index].id;
}

void WrapRandomChooseListSystem::OnInitialize(WrapRandomChooseList& self, std::span<const int32_t> v) {
    // Existing ids stay, so filling the same list twice lists each id twice.
    self.list.insert(self.list.end(), v.begin(), v.end());
}

std::optional<int32_t> WrapRandomChooseListSystem::Choose(const WrapRandomChooseList& self) {
    if (self.list.empty()) return std::nullopt;
    // An empty list has already left, so the count is at least 1 and the draw is a valid index.
    const auto count = static_cast<int32_t>(std::min<size_t>(self.list.size(), std::numeric_limits<int32_t>::max()));
    return self.list[static_cast<size_t>(framework::RandomGenerator::RandomNumber(0, count))];
}

} // namespace economy
