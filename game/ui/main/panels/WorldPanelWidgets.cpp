/*
 * Turns a panel kind into a live panel by looking up its slot in the running game's table and
 * calling the hooks found there.
 */
#include "game/ui/main/panels/WorldPanelWidgets.h"

#include "game/framework/EntityEventSystem.h"

namespace ui {
namespace {

const HostedWidget* Entry(presentation::WorldSpacePanelKind kind) {
    const framework::EntityEventSystem* events = framework::EntityEventSystem::Instance();
    return events ? events->Slots<WorldPanelWidgets>().Find(kind) : nullptr;
}

} // namespace

framework::Entity* WorldPanelBinder::Bind(presentation::WorldSpacePanelKind kind, framework::Entity& owner,
                                          scene::SceneObject* node, framework::Entity* context) {
    const HostedWidget* entry = Entry(kind);
    // With no running event system or an empty slot, the null port answers instead.
    if (!entry) return none_.Bind(kind, owner, node, context);
    framework::Entity& panel = entry->add(owner, node);
    // Listeners are wired before the context arrives, and either hook may be absent.
    if (entry->registerUIEvent) entry->registerUIEvent(panel);
    if (entry->showWindow) entry->showWindow(panel, context);
    return &panel;
}

void WorldPanelBinder::Refresh(presentation::WorldSpacePanelKind kind, framework::Entity& panel) {
    const HostedWidget* entry = Entry(kind);
    if (entry && entry->refresh) entry->refresh(panel);
}

} // namespace ui
