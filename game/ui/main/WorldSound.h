#pragma once

// The money sound of a world's view (with its haptic pulse), as a purchase or a claim plays it; nothing
// while the world has no view.

#include "game/production/world/World.h"
#include "game/scene/device/AudioViewComponent.h"
#include "game/scene/views/WorldView.h"

namespace ui {

inline void PlayMoneySound(const production::World* world) {
    const auto* view = world ? world->GetComponent<presentation::WorldView>() : nullptr;
    if (presentation::AudioPlayerViewComponent* player = view ? view->audioPlayerViewComponent.Get() : nullptr)
        presentation::AudioPlayerViewComponentSystem::PlayMoneySound(*player);
}

} // namespace ui
