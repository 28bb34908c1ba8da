#pragma once

// What the windows and widgets do with their controls and pooled nodes: a button that starts a task on
// each click, and the two ways a widget takes a node from a pool (a list's item, and a widget that loads its
// own node), both handing the node back when the widget goes.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/ui/framework/core/UIView.h"

namespace ui::UIWidgetHelper {

/// Makes `action` the button's only click listener: each click starts it without awaiting it (a failure
/// goes to the task library's failure hook), so a second click may start it again while the first run
/// still waits. Nothing for a null button.
void AddListenerAsync(uikit::Button* button, std::function<async::Task<>()> action);

/// A list item of `holder`: a new widget W, a child of the holder, on the node `fetching` gives (an
/// instance fetched from a pool); disposing the widget (clearing the list, or the holder going) hands the
/// node back through `giveBack`. Null, with the node handed back at once, when the holder went while the
/// node was fetched.
template <class W>
async::Task<W*> AddPooledWidgetAsync(framework::Entity& holder, async::Task<scene::SceneObject*> fetching,
                                     NodeReturn giveBack) {
    const framework::EntityRef<framework::Entity> owner(holder);
    scene::SceneObject* node = co_await std::move(fetching);
    if (!node) co_return nullptr;
    framework::Entity* parent = owner.Get();
    if (!parent) {
        giveBack(*node);
        co_return nullptr;
    }
    W& widget = parent->AddChild<W>();
    widget.template AddComponent<typename W::ViewType>().BindLent(*node, std::move(giveBack));
    co_return &widget;
}

/// A list item of `holder` on an instance of `key` fetched from the scene's pool under `parent`, as
/// AddPooledWidgetAsync makes it, its node recycled into the pool when the widget goes. Null when the scene has
/// no pool or the holder went meanwhile.
template <class W>
async::Task<W*> FetchPooledWidgetAsync(framework::Entity& holder, std::string_view key, scene::SceneObject* parent) {
    framework::EntityScene* scene = holder.Domain();
    auto* pool = scene ? scene->GetComponent<presentation::SceneObjectPoolContainer>() : nullptr;
    if (!pool) co_return nullptr;
    const framework::EntityRef<presentation::SceneObjectPoolContainer> owner(*pool);
    NodeReturn giveBack = [owner](scene::SceneObject& node) {
        if (auto* container = owner.Get()) presentation::SceneObjectPoolContainerSystem::Recycle(*container, &node);
    };
    async::Task<scene::SceneObject*> fetching =
        presentation::SceneObjectPoolContainerSystem::FetchAsync(*pool, std::string(key), parent);
    co_return co_await AddPooledWidgetAsync<W>(holder, std::move(fetching), std::move(giveBack));
}

/// A widget that loads its own node: its view is added to it, bound to the node `fetching` gives; when the
/// widget is disposed the node goes back through `giveBack`. False, with the node handed back at once, when
/// the widget was disposed while the node was fetched.
///
/// Callers build `giveBack` as a named value before their co_await: GCC 12 destroys a capturing lambda
/// written inside a co_await expression twice, which releases its captured handles twice.
template <class W>
async::Task<bool> LoadOwnNodeAsync(W& widget, async::Task<scene::SceneObject*> fetching, NodeReturn giveBack) {
    const framework::EntityRef<W> self(widget);
    scene::SceneObject* node = co_await std::move(fetching);
    if (!node) co_return false;
    W* loaded = self.Get();
    if (!loaded) {
        giveBack(*node);
        co_return false;
    }
    loaded->template AddOrGetComponent<typename W::ViewType>().BindLent(*node, std::move(giveBack));
    co_return true;
}

} // namespace ui::UIWidgetHelper
