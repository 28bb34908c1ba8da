/*
 * Binds the names used in templates to the renderer classes that they create.
 */
#include "engine/render/Registration.h"

#include "engine/render/Renderers.h"

namespace render {

void RegisterComponents(assets::ComponentRegistry& registry) {
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<MeshRenderer>("MeshRenderer");
}

} // namespace render
