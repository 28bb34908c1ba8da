#pragma once

// Publishing an event on the scene an entity lives in, for every family of the production model.

#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"

namespace production {

/// Publishes `event` on the scene of `source`; nothing for an entity outside a scene.
template <class Event> void PublishOn(const framework::Entity& source, const Event& event) {
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(source))
        framework::EntityEventSystem::Instance()->Publish(*scene, event);
}

/// Publishes an `Event` whose one member is a handle to `about`, on the scene of `about`.
template <class Event, class T> void PublishAbout(T& about) {
    PublishOn(about, Event{framework::EntityRef<T>(about)});
}

} // namespace production
