/*
 * Forwards named money effects to the scene's ParticleViewComponent through one shared helper. The
 * task is dropped with Forget, so callers get no completion signal, and a null parent ends in
 * PlayAsync without an effect.
 */
#include "game/scene/effects/ParticleUtil.h"

#include "game/scene/effects/CanvasViewComponent.h"

namespace presentation {

namespace {

void Play(framework::EntityScene& scene, std::string_view particle, scene::SceneObject* parent) {
    if (auto* particles = scene.GetComponent<ParticleViewComponent>())
        ParticleViewComponentSystem::PlayAsync(*particles, particle, parent).Forget();
}

} // namespace

void ParticleUtil::PlayMoneyParticle1(framework::EntityScene& scene, scene::SceneObject* parent) {
    Play(scene, kMoneyParticle1, parent);
}

void ParticleUtil::PlayMoneyParticle3(framework::EntityScene& scene, scene::SceneObject* parent) {
    Play(scene, kMoneyParticle3, parent);
}

} // namespace presentation
