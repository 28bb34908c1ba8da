#pragma once

// A world-space panel binder for tests, installed for as long as it lives: every bind makes a small panel
// entity under the owning view and is recorded with the refreshes, as "bind WorldResetInfo 1 ES_WorldResetInfo"
// and "refresh WorldResetInfo 1" (the kind, the config id of the world the panel belongs to, the node).
// `onBind` runs inside each bind, while the view that binds is still being built.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/WorldSpacePanels.h"

namespace testsupport {

class RecordingPanels {
public:
    struct Panel final : framework::Entity {
        presentation::WorldSpacePanelKind kind{};
        framework::EntityRef<framework::Entity> context;
    };

    RecordingPanels() : replaced_(presentation::WorldSpacePanels::Install(std::make_unique<Port>(*this))) {}
    ~RecordingPanels() { presentation::WorldSpacePanels::Install(std::move(replaced_)); }
    RecordingPanels(const RecordingPanels&) = delete;
    RecordingPanels& operator=(const RecordingPanels&) = delete;

    std::vector<std::string> calls;
    std::function<void()> onBind;

private:
    static std::string WorldOf(const framework::Entity* entity) {
        const production::World* world = entity ? production::WorldSystem::FindWorldOf(*entity) : nullptr;
        if (!world && entity && framework::IsA<production::World>(*entity))
            world = static_cast<const production::World*>(entity);
        return world ? std::to_string(production::WorldSystem::GetConfigId(*world)) : "none";
    }

    struct Port final : presentation::WorldSpacePanelPort {
        explicit Port(RecordingPanels& owner) : panels(owner) {}
        framework::Entity* Bind(presentation::WorldSpacePanelKind kind, framework::Entity& owner,
                                scene::SceneObject* node, framework::Entity* context) override {
            auto& panel = owner.AddChild<Panel>();
            panel.kind = kind;
            panel.context = context;
            panels.calls.push_back("bind " + std::string(presentation::PanelName(kind)) + " " + WorldOf(context) + " " +
                                   (node ? node->Name() : "(no node)"));
            if (panels.onBind) panels.onBind();
            return &panel;
        }
        void Refresh(presentation::WorldSpacePanelKind kind, framework::Entity& panel) override {
            panels.calls.push_back("refresh " + std::string(presentation::PanelName(kind)) + " " +
                                   WorldOf(static_cast<Panel&>(panel).context.Get()));
        }
        RecordingPanels& panels;
    };

    std::unique_ptr<presentation::WorldSpacePanelPort> replaced_;
};

} // namespace testsupport
