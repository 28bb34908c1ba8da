/*
 * Loads one looping music layer, keeps its mute state in line with the player's setting and starts
 * its clips in step with the other layers. Load creates the music object and then calls Init;
 * until it has finished, hasMusic is false and muting or playing does nothing. PlayMusicByTime
 * takes its start position from the layer GetFirstAudioSource finds, and the destroy system
 * releases the object.
 */
#include "game/scene/views/MusicView.h"

#include <cstdint>
#include <utility>

#include "game/economy/SettingComponent.h"
#include "game/framework/EntityScene.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/views/ProducerView.h"

namespace presentation {

async::Task<> MusicViewComponentSystem::Load(MusicViewComponent& view, std::string path,
                                             scene::SceneObject* parentTransform) {
    if (path.empty()) {
        view.hasMusic = false;
        co_return;
    }
    const framework::EntityRef<MusicViewComponent> self(view);
    // Fetched before the wait, because the view may be gone afterwards and the scene is still
    // needed to release the instance.
    framework::EntityScene& scene = *view.Domain();
    scene::SceneObject* instance = co_await AssetManagementHelper::InstantiateAsync(scene, path, parentTransform);
    // The view died while loading, when its destroy step had no object to release yet, so the new
    // instance has to be released here.
    if (!self) {
        AssetManagementHelper::ReleaseInstance(scene, instance);
        co_return;
    }
    // Set only once the object exists, so a clip requested during loading is dropped, not queued.
    self->hasMusic = true;
    self->templateObjTransform = instance;
    self->audioSource = instance->GetComponent<audio::AudioSource>();
    Init(*self);
}

void MusicViewComponentSystem::Init(MusicViewComponent& self) {
    if (audio::AudioSource* source = self.audioSource.Get()) source->SetLoop(true);
    SetMusicMute(self);
}

void MusicViewComponentSystem::SetMusicMute(MusicViewComponent& self) {
    audio::AudioSource* source = self.hasMusic ? self.audioSource.Get() : nullptr;
    if (!source) return;
    const framework::EntityScene* scene = self.Domain();
    const auto* settings = scene ? scene->GetComponent<economy::SettingComponent>() : nullptr;
    // Without a settings component the layer stays audible.
    source->SetMute(settings && !settings->musicOn);
}

void MusicViewComponentSystem::PlayMusicByTime(MusicViewComponent& self, std::shared_ptr<const audio::AudioClip> clip) {
    audio::AudioSource* source = self.hasMusic ? self.audioSource.Get() : nullptr;
    if (!source) return;
    // Read before the clip changes: the reference layer may be this one.
    const audio::AudioSource* reference = GetFirstAudioSource(self);
    const int64_t position = reference ? reference->TimeSamples() : 0;
    source->SetClip(std::move(clip));
    // Follows SetClip so that the position applies to the new clip, and precedes Play so that
    // sound begins there: with the reference at sample 96000, this layer starts at 96000.
    source->SetTimeSamples(position);
    source->Play();
}

// Walks from the scene to the first producer's music, and a missing link anywhere turns the rest
// of the chain to null. The result may be the calling layer's own source.
audio::AudioSource* MusicViewComponentSystem::GetFirstAudioSource(const MusicViewComponent& self) {
    const framework::EntityScene* scene = self.Domain();
    const production::World* world = scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr;
    const auto* lines = world ? world->GetComponent<production::ProductionLineComponent>() : nullptr;
    const production::ProductionLine* line =
        lines ? production::ProductionLineComponentSystem::GetFirstChild(*lines) : nullptr;
    const production::Producer* producer = line ? production::ProducerComponentSystem::GetFirstChild(
                                                      production::ProductionLineSystem::GetProducerComponent(*line))
                                                : nullptr;
    const auto* view = producer ? producer->GetComponent<ProducerView>() : nullptr;
    const auto* music = view ? view->GetComponent<MusicViewComponent>() : nullptr;
    return music && music->hasMusic ? music->audioSource.Get() : nullptr;
}

void MusicViewComponentDestroySystem::Destroy(MusicViewComponent& self) {
    framework::EntityScene* scene = self.Domain();
    // hasMusic is false for an empty path and for a load still under way; Load itself releases the
    // instance in the latter case.
    if (self.hasMusic && scene) AssetManagementHelper::ReleaseInstance(*scene, self.templateObjTransform.Get());
}

} // namespace presentation
