/*
 * Stands in for a panel binder by logging each bind and returning no panel, and forwards refreshes
 * only for panels that exist and are not disposed.
 */
#include "game/scene/views/WorldSpacePanels.h"

#include <string>

#include "game/framework/LogPrinter.h"

namespace presentation {

framework::Entity* NullWorldSpacePanelPort::Bind(WorldSpacePanelKind kind, framework::Entity& owner,
                                                 scene::SceneObject*, framework::Entity* context) {
    // The log names what the panel is about: a reset panel's context is the World, its owner only
    // the WorldView.
    const framework::Entity& subject = context ? *context : owner;
    framework::LogPrinter::Info("no world-space panels: " + std::string(PanelName(kind)) + " of " +
                                std::string(subject.Type().ShortName()) + " " + std::to_string(subject.Id()));
    return nullptr;
}

void RefreshPanel(WorldSpacePanelKind kind, framework::Entity* panel) {
    if (panel && !panel->IsDisposed()) WorldSpacePanels::Get().Refresh(kind, *panel);
}

} // namespace presentation
