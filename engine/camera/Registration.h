#pragma once

// The component types of the camera layer that templates may name: "Camera".

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/Screen.h"

namespace camera {

/// The cameras made from templates show `screen`, which must outlive them.
void RegisterComponents(assets::ComponentRegistry& registry, const Screen& screen);

} // namespace camera
