#include "game/scene/views/WorldSpacePanels.h"

#include <string>

#include "game/framework/LogPrinter.h"

namespace presentation {

framework::Entity* NullWorldSpacePanelPort::Bind(WorldSpacePanelKind kind, framework::Entity& owner,
                                                 scene::SceneObject*, framework::Entity*) {
    framework::LogPrinter::Info("no world-space panels: " + std::string(PanelName(kind)) + " of " +
                                std::string(owner.Type().ShortName()) + " " + std::to_string(owner.Id()));
    return nullptr;
}

void RefreshPanel(WorldSpacePanelKind kind, framework::Entity* panel) {
    if (panel && !panel->IsDisposed()) WorldSpacePanels::Get().Refresh(kind, *panel);
}

} // namespace presentation
