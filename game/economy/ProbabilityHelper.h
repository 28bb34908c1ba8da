#pragma once

// Random choices of the model, drawn from the framework's random source (RandomGenerator), so a seeded
// run repeats them. A weighted choice takes each entry with the chance weight / total; an entry of weight
// 0 is never taken. An empty list, or one whose weights sum to 0, chooses nothing: every caller gets
// std::nullopt and must decide what that means for it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/framework/Entity.h"

namespace economy {

/// One entry of the id form of the weighted choice.
struct WeightedId {
    int32_t id = 0;
    int32_t weight = 0;
};

namespace ProbabilityHelper {

// Weights are summed in 64 bits and a negative weight counts as 0. A total past the int32 range is drawn
// within that range, so entries past it are never taken; no configured list comes near it.

/// The index of the chosen weight, or none.
[[nodiscard]] std::optional<int32_t> GetWeightedRandom(std::span<const int32_t> weightedList);
/// The id of the chosen pair, or none.
[[nodiscard]] std::optional<int32_t> GetWeightedRandom(std::span<const WeightedId> weightedList);

} // namespace ProbabilityHelper

/// A list of ids to choose from uniformly (a producer's items and rare notes); a child of its owner, not
/// saved, filled by the owner at creation and after every load.
class WrapRandomChooseList final : public framework::Entity {
public:
    std::vector<int32_t> list;
};

namespace WrapRandomChooseListSystem {

/// Appends the ids of `v`, in order.
void OnInitialize(WrapRandomChooseList& self, std::span<const int32_t> v);
/// An entry, each equally likely (an id listed twice is twice as likely); none for an empty list.
[[nodiscard]] std::optional<int32_t> Choose(const WrapRandomChooseList& self);

} // namespace WrapRandomChooseListSystem

} // namespace economy
