/*
 * Registers a factory that builds each "Camera" from its authored values and captures the screen
 * by reference, not by copy.
 */
#include "engine/camera/Registration.h"

#include <memory>

#include "engine/camera/Camera.h"

namespace camera {

void RegisterComponents(assets::ComponentRegistry& registry, const Screen& screen) {
    registry.Add("Camera",
                 [&screen](const assets::AuthoredValues& values) { return std::make_unique<Camera>(screen, values); });
}

} // namespace camera
