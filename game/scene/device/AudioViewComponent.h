#pragma once

// The sound of the game: the back end on the root scene owns the object "AudioRoot", under which every
// sound object of the game is placed; a front end per world view (and one on the root scene) is what game
// code plays through. Each request gets its own pooled sound object, which plays its clip once and goes back
// to the pool one clip length of scaled game time later (longer while the game clock is paused); nothing
// limits how many play at once.

#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"

namespace presentation {

class AudioViewComponent final : public framework::Entity, public framework::IDestroy {
public:
    /// The sounds out of the pool now.
    int32_t currentAudioCount = 0;
    /// The object "AudioRoot" of the running scene.
    scene::ObjectRef rootTransform;
};

namespace AudioViewComponentSystem {

/// Plays the sound template of `audioPath` once: fetched from the root scene's pool under "AudioRoot",
/// looping off, started; completes when it has gone back to the pool. An empty path plays nothing. Fails
/// for a key without a template, or a template without an audio source.
async::Task<> PlaySound(AudioViewComponent& self, std::string audioPath);

} // namespace AudioViewComponentSystem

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

/// What game code plays through: the player's sound setting and the front end's mute flag, read at the call,
/// decide whether a sound reaches the back end.
class AudioPlayerViewComponent final : public framework::Entity {
public:
    bool isMute = false;
};

namespace AudioPlayerViewComponentSystem {

/// Plays `audioPath` through the root scene's back end when SettingComponent::soundOn is set and the front
/// end is not muted; otherwise completes at once.
async::Task<> PlaySound(AudioPlayerViewComponent& self, std::string audioPath);
/// The money and upgrade sounds: started without waiting (a failure goes to the failure hook), and each
/// with a haptic pulse whatever the sound setting says.
void PlayMoneySound(AudioPlayerViewComponent& self);
void PlayUpgradeSound(AudioPlayerViewComponent& self);

} // namespace AudioPlayerViewComponentSystem
} // namespace presentation
