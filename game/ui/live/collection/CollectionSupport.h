#pragma once

// What the collection's widgets share: their list items (cards, their stars, the new gift window's cells)
// are pooled nodes, and their groups are shown and hidden whole.

#include <string>
#include <string_view>
#include <utility>

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/ui/framework/core/UIWidgetHelper.h"

namespace ui::collection {

/// A widget W, a child of its holder, on an instance of `key` fetched under `parent`; its node goes back to
/// the pool when the widget is disposed. Null when the scene has no pool or the holder went meanwhile.
template <class W>
async::Task<W*> AddPooledWidget(framework::Entity& holder, std::string_view key, scene::SceneObject* parent) {
    framework::EntityScene* scene = holder.Domain();
    auto* pool = scene ? scene->GetComponent<presentation::SceneObjectPoolContainer>() : nullptr;
    if (!pool) co_return nullptr;
    const framework::EntityRef<presentation::SceneObjectPoolContainer> owner(*pool);
    NodeReturn giveBack = [owner](scene::SceneObject& node) {
        if (auto* container = owner.Get()) presentation::SceneObjectPoolContainerSystem::Recycle(*container, &node);
    };
    async::Task<scene::SceneObject*> fetching =
        presentation::SceneObjectPoolContainerSystem::FetchAsync(*pool, std::string(key), parent);
    co_return co_await UIWidgetHelper::AddPooledWidgetAsync<W>(holder, std::move(fetching), std::move(giveBack));
}

/// Shows or hides a group node with everything under it; nothing for a null group.
inline void ShowGroup(uikit::RectTransform* group, bool shown) {
    framework::ScriptBehaviourExtension::SetActiveEx(group ? &group->Owner() : nullptr, shown);
}

} // namespace ui::collection
