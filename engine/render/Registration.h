#pragma once

// The component types of the render layer that templates may name: "SpriteRenderer", "MeshRenderer".

#include "engine/assets/ComponentRegistry.h"

namespace render {

void RegisterComponents(assets::ComponentRegistry& registry);

} // namespace render
