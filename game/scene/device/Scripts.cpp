#include "game/scene/device/Scripts.h"

#include <memory>

#include "game/scene/device/CameraMove.h"
#include "game/scene/device/DeviceControl.h"
#include "game/scene/device/InputControl.h"

namespace presentation {

void AddScriptOnce(assets::ComponentRegistry& registry, std::string_view typeName,
                   assets::ComponentRegistry::ComponentFactory factory) {
    if (!registry.FindComponent(typeName)) registry.Add(std::string(typeName), std::move(factory));
}

void RegisterScripts(engine::Engine& engine) {
    assets::ComponentRegistry& registry = engine.Components();
    AddScriptOnce(registry, InputControl::kTypeName,
                  [&engine](const assets::AuthoredValues&) { return std::make_unique<InputControl>(engine.Touch()); });
    AddScriptOnce(registry, DeviceControl::kTypeName, [&engine](const assets::AuthoredValues&) {
        return std::make_unique<DeviceControl>(engine.Device());
    });
    AddScriptOnce(registry, CameraMove::kTypeName, [&engine](const assets::AuthoredValues& values) {
        return std::make_unique<CameraMove>(engine.Screen(), values);
    });
}

} // namespace presentation
