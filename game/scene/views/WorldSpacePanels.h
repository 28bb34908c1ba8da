#pragma once

// The world-space panels that windows' code puts on the scene's views: the world's reset panel and its
// unlock-first-line panel, a producer's cat-ad button, a seat's unlock panel and a pickup's button. The views
// know where each panel goes (a node of their template's world-space canvas) and when it must refresh; what a
// panel shows and does belongs to its window family, which installs the binder at start-up. The binder
// makes the panel's entity a child of the owning view, so the panel goes when the view goes.
//
//     panel = WorldSpacePanels::Get().Bind(WorldSpacePanelKind::WorldResetInfo, view, node, &world);
//     WorldSpacePanels::Get().Refresh(WorldSpacePanelKind::WorldResetInfo, *panel);

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/economy/Port.h"
#include "game/framework/Entity.h"

namespace presentation {

enum class WorldSpacePanelKind : uint8_t {
    WorldResetInfo,         // a world's reset panel ("ES_WorldResetInfo")
    UnlockFirstChild,       // a world's unlock-first-line panel ("ES_UnlockFirstChild")
    CatAdBtn,               // a producer's button for a cat after an ad
    SitUnlockInfo,          // a seat's unlock panel
    RewardInEnvironmentBtn, // a scene pickup's button
};

inline constexpr std::array<std::string_view, 5> kWorldSpacePanelNames{"WorldResetInfo", "UnlockFirstChild", "CatAdBtn",
                                                                       "SitUnlockInfo", "RewardInEnvironmentBtn"};

[[nodiscard]] constexpr std::string_view PanelName(WorldSpacePanelKind kind) {
    return kWorldSpacePanelNames.at(static_cast<size_t>(kind));
}

class WorldSpacePanelPort {
public:
    virtual ~WorldSpacePanelPort() = default;

    /// Makes the panel of `kind` on `node` a child of `owner`, wires its controls and shows it for `context`
    /// (which it refreshes); returns the panel, or null when this build has no such panel.
    virtual framework::Entity* Bind(WorldSpacePanelKind kind, framework::Entity& owner, scene::SceneObject* node,
                                    framework::Entity* context) = 0;
    /// Shows the panel as its context stands now.
    virtual void Refresh(WorldSpacePanelKind kind, framework::Entity& panel) = 0;
};

/// No panels yet: nothing is bound, and each bind says so in the log.
class NullWorldSpacePanelPort final : public WorldSpacePanelPort {
public:
    framework::Entity* Bind(WorldSpacePanelKind kind, framework::Entity& owner, scene::SceneObject* node,
                            framework::Entity* context) override;
    void Refresh(WorldSpacePanelKind, framework::Entity&) override {}
};

using WorldSpacePanels = economy::Port<WorldSpacePanelPort, NullWorldSpacePanelPort>;

/// Refreshes `panel` through the installed binder when there is one.
void RefreshPanel(WorldSpacePanelKind kind, framework::Entity* panel);

} // namespace presentation
