#pragma once

// A world's and the scene's terms of the income formulas, and the formulas that read no more than those:
// the world's multiplier, conductor, research and boosts; the scene's boosts and the current world's
// achievement bonus; the rare-note chance and the audience's rounds and tickets.

#include <cstdint>

#include "game/config/ResearchConfig.h"
#include "game/economy/income/IncomeInputs.h"
#include "game/framework/EntityScene.h"
#include "game/production/world/World.h"

namespace production::WorldIncome {

/// R(world, type, condition): the world's research bonus.
[[nodiscard]] float Research(const World& world, config::ResearchItemType type, int32_t condition = 0);
/// The current world's research bonus, 0 without a current world.
[[nodiscard]] float CurrentResearch(const framework::EntityScene& rootScene, config::ResearchItemType type);

/// The world's terms: those kept since its income inputs last changed, and the boosts that run now.
[[nodiscard]] economy::WorldIncomeTerms DescribeWorld(const World& world);
/// Something the world's kept terms or its lines' read has changed (a research bought, an achievement
/// claimed, the conductor unlocked, levelled or granted, a line unlocked, the world reset): they are made
/// again when next read.
void InputsChanged(World& world);
[[nodiscard]] economy::SceneIncomeTerms DescribeScene(const framework::EntityScene& rootScene);

/// The chance that a finished item is a rare note.
[[nodiscard]] float GetRareItemProbability(const framework::EntityScene& rootScene);
/// Money per listening round in `world`.
[[nodiscard]] double GetAudienceIncome(const World& world);
/// Seconds one member listens, spread by a uniform draw.
[[nodiscard]] float GetAudienceListenTimeLength(const framework::EntityScene& rootScene);
[[nodiscard]] int32_t GetAudienceMaxRound(const framework::EntityScene& rootScene);

} // namespace production::WorldIncome
