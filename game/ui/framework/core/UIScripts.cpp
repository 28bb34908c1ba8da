/*
 * Adds two component factories to the engine's registry, each after its own lookup by type name,
 * so a registry that knows just one of them still gets the other.
 */
#include "game/ui/framework/core/UIScripts.h"

#include <memory>

#include "game/ui/framework/TextL10NScript.h"
#include "game/ui/framework/core/LoopVerticalScrollView.h"

namespace ui {

void RegisterScripts(engine::Engine& engine) {
    assets::ComponentRegistry& registry = engine.Components();
    if (!registry.FindComponent(TextL10NScript::kTypeName)) registry.Add<TextL10NScript>(TextL10NScript::kTypeName);
    if (!registry.FindComponent(LoopVerticalScrollView::kTypeName)) {
        // The factory runs later, whenever a layout needs the script, so the engine captured by
        // reference must outlive this registration.
        registry.Add(LoopVerticalScrollView::kTypeName, [&engine](const assets::AuthoredValues& values) {
            return std::make_unique<LoopVerticalScrollView>(values, engine.Time());
        });
    }
}

} // namespace ui
