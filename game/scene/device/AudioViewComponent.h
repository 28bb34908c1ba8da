#pragma once

// The sound of the game: the back end on the root scene owns the object "AudioRoot", under which every
// sound object of the game is placed; a front end per world view (and one on the root scene) is what game
// code plays through.

#include "engine/scene/Handle.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"

namespace presentation {

class AudioViewComponent final : public framework::Entity, public framework::IDestroy {
public:
    /// The object "AudioRoot" of the running scene.
    scene::ObjectRef rootTransform;
};

/// Creates "AudioRoot" in the running scene.
class AudioViewComponentAwakeSystem final : public framework::AwakeSystem<AudioViewComponent> {
protected:
    void Awake(AudioViewComponent& self) override;
};

/// Destroys "AudioRoot" and every sound object under it.
class AudioViewComponentDestroySystem final : public framework::DestroySystem<AudioViewComponent> {
protected:
    void Destroy(AudioViewComponent& self) override;
};

class AudioPlayerViewComponent final : public framework::Entity {
public:
    bool isMute = false;
};

} // namespace presentation
