#include "game/scene/effects/ParticleUtil.h"

#include "game/scene/effects/CanvasViewComponent.h"

namespace presentation {

void ParticleUtil::PlayMoneyParticle1(framework::EntityScene& scene, scene::SceneObject* parent) {
    if (auto* particles = scene.GetComponent<ParticleViewComponent>())
        ParticleViewComponentSystem::PlayAsync(*particles, kMoneyParticle1, parent).Forget();
}

} // namespace presentation
