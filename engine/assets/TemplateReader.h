#pragma once

// Reads an object template or a window layout: a JSON tree of named nodes
//   { "name": "World_1", "active": true,
//     "transform": { "type": "Transform", "position": [0, 0, 0], "rotation": [0, 180, 0], "scale": [1, 1, 1] },
//     "components": [ { "type": "SpriteRenderer", "enabled": true, "values": { ... } } ],
//     "children": [ { "name": "3DCanvas", ... } ] }
// into scene objects of a storage scene. Only "name" is required. A malformed node or an unknown type
// throws ContentError with the file, the node path and the reason.

#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace assets {

/// Builds the tree under `parent` of `storage` (null: a root) and returns its root object; on failure
/// nothing is left in the scene.
scene::SceneObject& ReadTemplate(std::string_view json, std::string_view fileName, const ComponentRegistry& registry,
                                 scene::Scene& storage, scene::SceneObject* parent = nullptr);

} // namespace assets
