#pragma once

// What the research and achievement widgets read alike: the player's flags, the current world's research
// and achievements, and the current world's upgrade sound.

#include "game/economy/GameStatsComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityScene.h"
#include "game/production/achievement/Achievement.h"
#include "game/production/research/Research.h"

namespace ui::research {

/// Whether the flag is set; false outside a root scene.
[[nodiscard]] bool Flag(const framework::Entity& from, economy::GameStatsType type);
/// Sets the flag for good; nothing outside a root scene.
void SetFlag(const framework::Entity& from, economy::GameStatsType type);

/// The research of the current world, or null.
[[nodiscard]] production::ResearchComponent* CurrentResearch(const framework::Entity& from);
/// Its research is open.
[[nodiscard]] bool IsResearchActive(const production::ResearchComponent* research);
/// Its add-option (the gem offer of the cheapest item) is open.
[[nodiscard]] bool IsAddOptionActive(const production::ResearchComponent* research);

/// The achievements of the current world, or null.
[[nodiscard]] production::AchievementComponent* CurrentAchievements(const framework::Entity& from);

/// The upgrade sound of the current world's view; nothing while there is none.
void PlayUpgradeSound(const framework::EntityScene& scene);

} // namespace ui::research
