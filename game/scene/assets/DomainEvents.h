#pragma once

// Events the presentation publishes on the domain scene of the entity that sends them (the root scene),
// without waiting for their handlers; nothing when the entity has no scene or no event system runs.

#include "game/framework/Entity.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"

namespace presentation {

template <class Event> void PublishFrom(const framework::Entity& sender, const Event& event) {
    framework::EntityScene* scene = sender.Domain();
    framework::EntityEventSystem* events = framework::EntityEventSystem::Instance();
    if (scene && events) events->Publish(*scene, event);
}

} // namespace presentation
