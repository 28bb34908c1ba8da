#pragma once

// The templates the configuration rows name (a world's, a line's, ...), kind by kind: the nodes the views
// bind in every template of the kind, the key of each row's template, and where needed a rule on where the
// template stands. The views bind their nodes from these tables and content-check reads the same ones, so
// a template that lacks a node, or a world whose lines do not stand at its origin, fails the content check,
// not the player.
// Each view family fills the slots of its kinds from its registration file.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/config/Tables.h"
#include "game/framework/SlotTable.h"
#include "game/scene/assets/NodePath.h"

namespace presentation {

enum class RowTemplate : uint8_t {
    World,
    Line,
    Producer,
    Conductor,
    Sit,
    People,
    Audience,
    Item,
    FlyingObject,
    RewardInEnvironment,
    Emoji
};

struct RowTemplateNames {
    static constexpr std::array<std::string_view, 11> kSlots{
        "World",    "Line", "Producer",     "Conductor",           "Sit",  "People",
        "Audience", "Item", "FlyingObject", "RewardInEnvironment", "Emoji"};
};

/// The template of one row: the row as messages name it ("tbproductionline row 3"), its id and its key.
struct RowTemplateKey {
    std::string row;
    int32_t id = 0;
    std::string key;
};

struct RowTemplateKind {
    std::span<const NodePath> nodes;
    /// The template of every row of the kind.
    std::vector<RowTemplateKey> (*keys)(const config::Tables& tables) = nullptr;
    /// What is wrong with where the template of row `id` stands; empty when nothing is. Null: it may stand
    /// anywhere.
    std::string (*placement)(const config::Tables& tables, int32_t id, const scene::SceneObject& root) = nullptr;
};

using RowTemplates = framework::SlotTable<RowTemplate, RowTemplateKind, RowTemplateNames>;

/// The node `node` names below an instance's `root`; throws std::runtime_error naming the instance and the
/// node when it is missing or lacks its component, which fails the build of the view that binds it.
scene::SceneObject& RequireNode(scene::SceneObject& root, const NodePath& node);

} // namespace presentation
