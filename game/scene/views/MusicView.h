#pragma once

// The studio's music is layered: every working producer plays its own looping part of its world's piece,
// and the conductor another. A MusicViewComponent is one layer, a component of a producer's or the
// conductor's view: its music object (an audio source on the root) is a child of the station's object, so
// hiding the world or the station silences it. It is muted exactly while the player's music setting is
// off. Every layer that starts or changes its clip takes the sample position of the reference layer (the
// current world's first line's first producer), so all layers play the same bar and a change of clip never
// jumps; the reference layer's own first start is at 0, and with no reference layer a clip starts at 0.

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"

namespace presentation {

class MusicViewComponent final : public framework::Entity, public framework::IDestroy {
public:
    scene::ObjectRef templateObjTransform;
    scene::Ref<audio::AudioSource> audioSource;
    /// A music object was made; without one every operation does nothing.
    bool hasMusic = false;
};

namespace MusicViewComponentSystem {

/// Nothing for an empty path; otherwise the music object of `path` under `parentTransform`, looping and
/// muted by the music setting.
async::Task<> Load(MusicViewComponent& self, std::string path, scene::SceneObject* parentTransform);
void Init(MusicViewComponent& self);
/// Muted exactly while the scene's music setting is off.
void SetMusicMute(MusicViewComponent& self);
/// Plays `clip` from the reference layer's sample position.
void PlayMusicByTime(MusicViewComponent& self, std::shared_ptr<const audio::AudioClip> clip);
/// The reference layer's source: the current world's first line's first producer's; null when it has none.
[[nodiscard]] audio::AudioSource* GetFirstAudioSource(const MusicViewComponent& self);

} // namespace MusicViewComponentSystem

/// Releases the music object.
class MusicViewComponentDestroySystem final : public framework::DestroySystem<MusicViewComponent> {
protected:
    void Destroy(MusicViewComponent& self) override;
};

} // namespace presentation
