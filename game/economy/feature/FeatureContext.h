#pragma once

// Where producer progress meets the feature switches. AllFeatureActivate offers one producer's row id and
// level to every switch of the game through the activators of FeatureActivateSteps, in their fixed order.
// SelfCheckActivate lets one switch check itself, at creation and after a load, against the producer its
// row names; it finds that producer through the lookup the production model registers (SelfCheckLookups),
// so without one no switch turns itself on.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/config/ProducerConfig.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SlotTable.h"

namespace economy {

/// A producer as the self-check sees it.
struct ProducerStanding {
    int32_t configId; // its TbProducer row id
    int32_t level;    // its WrapLevelComponent level
};

/// Finds on the root scene the producer of the TbProducer row `row`, when its world, its production line and
/// the producer itself are all unlocked; nothing otherwise (also while there is no world list yet).
using UnlockedProducerLookup = std::optional<ProducerStanding> (*)(framework::EntityScene& rootScene,
                                                                   const config::DocProducer& row);

enum class SelfCheckLookup : uint8_t { UnlockedProducer };

struct SelfCheckLookupNames {
    static constexpr std::array<std::string_view, 1> kSlots{"UnlockedProducer"};
};

/// Filled by the production model's registration file.
using SelfCheckLookups = framework::SlotTable<SelfCheckLookup, UnlockedProducerLookup, SelfCheckLookupNames>;

namespace FeatureContext {

/// Runs every filled activation step in order, each in its own guard: a step that fails is logged and the
/// later steps still get the producer.
void AllFeatureActivate(framework::EntityScene& rootScene, const ProducerProgress& progress);

/// Turns `self` on, silently (no event, no owner action), when the producer its row names is unlocked and
/// qualifies. False when it did not turn on (already on, no producer found). A TbFeature row missing for
/// the switch or a TbProducer row missing for its ActiveId fails with the tables' lookup error.
bool SelfCheckActivate(WrapFeatureComponent& self);

} // namespace FeatureContext
} // namespace economy
