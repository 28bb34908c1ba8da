#pragma once

// The world-space panels of the main screen's families, one slot per kind of panel the scene's views place
// (WorldSpacePanelKind): each family fills the slots of its own panels from its registration file, and the
// binder installed here makes, wires, shows and refreshes the panel of a filled slot when a view asks. An
// empty slot makes no panel, as before any family came (the log says so).
//
//     panels.Fill(WorldSpacePanelKind::UnlockFirstChild,
//                 HostWidget<ESUnlockFirstChild>({.registerUIEvent = &ESUnlockFirstChildSystem::RegisterUIEvent,
//                 ...}));

#include "game/framework/SlotTable.h"
#include "game/scene/views/WorldSpacePanels.h"
#include "game/ui/main/MainHostedWidgets.h"

namespace ui {

struct WorldPanelNames {
    static constexpr auto kSlots = presentation::kWorldSpacePanelNames;
};

using WorldPanelWidgets = framework::SlotTable<presentation::WorldSpacePanelKind, HostedWidget, WorldPanelNames>;

/// Binds the panels of the filled slots of the running game's table.
class WorldPanelBinder final : public presentation::WorldSpacePanelPort {
public:
    framework::Entity* Bind(presentation::WorldSpacePanelKind kind, framework::Entity& owner, scene::SceneObject* node,
                            framework::Entity* context) override;
    void Refresh(presentation::WorldSpacePanelKind kind, framework::Entity& panel) override;

private:
    presentation::NullWorldSpacePanelPort none_;
};

} // namespace ui
