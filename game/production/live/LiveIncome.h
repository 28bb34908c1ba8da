#pragma once

// The live-stream formulas of the income calculation, over the entities: each builds the formulas' view of
// a stream (the live view's running time, the audience, the boosts of its world) and asks
// NumericalCalculationComponent. They fail with std::logic_error before the game entry made it.

#include <cstdint>

#include "game/economy/income/IncomeInputs.h"
#include "game/production/live/AutoLikeComponent.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/world/World.h"

namespace production::LiveIncome {

/// The stream as the formulas see it.
[[nodiscard]] economy::LiveIncomeTerms Terms(const LiveComponent& live);

[[nodiscard]] int32_t GetAudienceCountLimit(const LiveComponent& live);
[[nodiscard]] int32_t GetPerMinLiveAddAudienceCount(const LiveComponent& live);
[[nodiscard]] int32_t GetPerSecondLiveAddAudienceCount(const LiveComponent& live);
/// Milliseconds between the gift view's ticks.
[[nodiscard]] int64_t GetLiveGiftInterval(const LiveComponent& live);
/// Likes per tick of the like view, and the milliseconds between its ticks.
[[nodiscard]] int32_t GetAddLiveLike(const LiveLikeComponent& likes);
[[nodiscard]] int64_t GetLiveLikeInterval(const LiveLikeComponent& likes);
/// A gift's price at its level now, in its world.
[[nodiscard]] double GetGiftItemPrice(const LiveGift& gift);
/// Milliseconds between the auto-like machine's likes at its level.
[[nodiscard]] int64_t GetAutoLikeMachineInterval(const AutoLikeComponent& machine);

} // namespace production::LiveIncome
