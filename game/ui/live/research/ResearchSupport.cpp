/*
 * Null-tolerant lookups shared by the research and achievement widgets. Most start from some
 * entity, climb to its scene through Domain and read the scene's stats or its current world; a
 * null on the way ends the chain with null, false or no effect. Nothing is cached, so a call made
 * after a world switch answers for the new world, while a pointer taken before it still belongs to
 * the old one.
 */
#include "game/ui/live/research/ResearchSupport.h"

#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityScene.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/device/AudioViewComponent.h"
#include "game/scene/views/WorldView.h"

namespace ui::research {
namespace {

economy::GameStatsComponent* Stats(const framework::Entity& from) {
    const framework::EntityScene* scene = from.Domain();
    return scene ? scene->GetComponent<economy::GameStatsComponent>() : nullptr;
}

production::World* CurrentWorld(const framework::Entity& from) {
    const framework::EntityScene* scene = from.Domain();
    return scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr;
}

// A reference that no longer resolves counts as inactive, just like a live feature that is not
// activated.
bool IsActive(const framework::EntityRef<economy::WrapFeatureComponent>& feature) {
    const economy::WrapFeatureComponent* live = feature.Get();
    return live && economy::WrapFeatureComponentSystem::IsActivate(*live);
}

} // namespace

// False can also mean that no stats were reached, so a caller testing !Flag, as the achievement
// button's finger does, treats that case as "never tapped".
bool Flag(const framework::Entity& from, economy::GameStatsType type) {
    const economy::GameStatsComponent* stats = Stats(from);
    return stats && economy::GameStatsComponentSystem::GetBool(*stats, type);
}

// Without stats the write is dropped silently, and a later Flag still reads false.
void SetFlag(const framework::Entity& from, economy::GameStatsType type) {
    if (economy::GameStatsComponent* stats = Stats(from)) economy::GameStatsComponentSystem::SetBool(*stats, type);
}

production::ResearchComponent* CurrentResearch(const framework::Entity& from) {
    const production::World* world = CurrentWorld(from);
    return world ? world->GetComponent<production::ResearchComponent>() : nullptr;
}

bool IsResearchActive(const production::ResearchComponent* research) {
    return research && IsActive(research->featureComponent);
}

bool IsAddOptionActive(const production::ResearchComponent* research) {
    return research && IsActive(research->addOptionFeatureComponent);
}

production::AchievementComponent* CurrentAchievements(const framework::Entity& from) {
    const production::World* world = CurrentWorld(from);
    return world ? world->GetComponent<production::AchievementComponent>() : nullptr;
}

void PlayUpgradeSound(const framework::EntityScene& scene) {
    const production::World* world = production::WorldSystem::GetCurrentWorld(scene);
    const auto* view = world ? world->GetComponent<presentation::WorldView>() : nullptr;
    if (presentation::AudioPlayerViewComponent* player = view ? view->audioPlayerViewComponent.Get() : nullptr)
        presentation::AudioPlayerViewComponentSystem::PlayUpgradeSound(*player);
}

} // namespace ui::research
