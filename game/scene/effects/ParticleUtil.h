#pragma once

// The particles the windows play at their controls, by name, through the root scene's particle service.

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/framework/EntityScene.h"
#include "game/scene/assets/ResourcesPathWrap.h"

namespace presentation::ParticleUtil {

inline constexpr std::string_view kMoneyParticle1 = ResourcesPathWrap::MoneyParticle1();
inline constexpr std::string_view kMoneyParticle3 = ResourcesPathWrap::MoneyParticle3();

/// The money burst "钱特效1" under `parent`, fire and forget; nothing on a scene without the particle service.
void PlayMoneyParticle1(framework::EntityScene& scene, scene::SceneObject* parent);
/// The level-up burst "钱特效3" under `parent`, in the same way.
void PlayMoneyParticle3(framework::EntityScene& scene, scene::SceneObject* parent);

} // namespace presentation::ParticleUtil
