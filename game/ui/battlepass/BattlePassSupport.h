#pragma once

// What the battle-pass window, its nodes and its rows share: the scene's windows and pool, sprites, the
// world position of a node, and the pooled widgets they make under a holder.

#include <string>
#include <string_view>
#include <utility>

#include "engine/async/Task.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWidgetHelper.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui::BattlePassSupport {

/// The scene's windows; null outside a scene.
[[nodiscard]] UIComponent* Windows(const framework::Entity& from);
/// Opens `windowId` without context, fire and forget.
void OpenWindow(const framework::Entity& from, UIWindowId windowId);
/// Loads the sprite of `key` on the resources road of the owner's scene and sets it on `image` (nothing for
/// a null image or an empty key).
void SetSprite(const framework::Entity& owner, uikit::Image* image, std::string_view key);
/// The node of a view's rect; null for a missing one.
[[nodiscard]] inline scene::SceneObject* NodeOf(const scene::Transform* transform) {
    return transform ? &transform->Owner() : nullptr;
}

/// The world position of a node of a view; the origin for a missing one.
[[nodiscard]] scene::Vec3 WorldPosition(const scene::SceneObject* node);
[[nodiscard]] scene::Vec3 WorldPosition(const scene::Transform* transform);

/// A pooled widget W of `key`, a child of `holder`, on an object fetched under `parent`; the object goes
/// back to the pool when the widget is disposed. Null when the holder went meanwhile.
template <class W>
async::Task<W*> FetchWidget(framework::Entity& holder, std::string_view key, scene::SceneObject* parent) {
    return UIWidgetHelper::FetchPooledWidgetAsync<W>(holder, key, parent);
}

/// Disposes every live widget of `list` (their objects go back to the pool) and empties it.
template <class List> void DisposeAll(List& list) {
    for (auto& widget : list)
        if (auto* live = widget.Get()) live->Dispose();
    list.clear();
}

} // namespace ui::BattlePassSupport
