/*
 * Gives the component registry a factory for each script under its type name, checking first so
 * that a repeated call adds nothing.
 */
#include "game/scene/device/Scripts.h"

#include <memory>

#include "game/scene/device/DeviceControl.h"
#include "game/scene/device/InputControl.h"

namespace presentation {

void RegisterScripts(engine::Engine& engine) {
    assets::ComponentRegistry& registry = engine.Components();
    if (!registry.FindComponent(InputControl::kTypeName)) {
        // The factory holds the engine by reference and asks for its touch input only when a
        // script is built, so the engine must outlive the registered factory.
        registry.Add(InputControl::kTypeName, [&engine](const assets::AuthoredValues&) {
            return std::make_unique<InputControl>(engine.Touch());
        });
    }
    if (!registry.FindComponent(DeviceControl::kTypeName)) {
        registry.Add(DeviceControl::kTypeName, [&engine](const assets::AuthoredValues&) {
            return std::make_unique<DeviceControl>(engine.Device());
        });
    }
}

} // namespace presentation
