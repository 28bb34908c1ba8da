/*
 * Ties the type name of each effect script to a factory, so that a template naming it gets a new
 * instance.
 */
#include "game/scene/effects/Scripts.h"

#include <memory>

#include "game/scene/device/Scripts.h"
#include "game/scene/effects/ShowIncomeText.h"
#include "game/scene/effects/SpriteGhost.h"

namespace presentation {

void RegisterEffectScripts(engine::Engine& engine) {
    assets::ComponentRegistry& registry = engine.Components();
    AddScriptOnce(registry, ShowIncomeText::kTypeName,
                  [](const assets::AuthoredValues&) { return std::make_unique<ShowIncomeText>(); });
    // The lambda keeps a reference to the engine and reads its clock at creation, so the engine
    // must outlive the registered factories.
    AddScriptOnce(registry, SpriteGhost::kTypeName,
                  [&engine](const assets::AuthoredValues&) { return std::make_unique<SpriteGhost>(engine.Time()); });
    AddScriptOnce(registry, SpriteGhostTail::kTypeName, [&engine](const assets::AuthoredValues& values) {
        return std::make_unique<SpriteGhostTail>(engine.Time(), values);
    });
}

} // namespace presentation
