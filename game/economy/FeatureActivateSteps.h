#pragma once

// The feature activators in the game's fixed order: a producer's progress (its row id and level) is offered
// to every switch of the game, step by step. Each step belongs to the subsystem that owns its switches and
// is filled from that subsystem's registration file; FeatureContext::AllFeatureActivate runs the filled
// steps in order.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/framework/Entity.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SlotTable.h"

namespace economy {

/// What a producer event offers the switches: the producer (to find its world), its row id and its level.
struct ProducerProgress {
    framework::Entity& producer;
    int32_t id;
    int32_t level;
};

enum class FeatureActivateStep : uint8_t {
    InGameStoreFeatureActivate = 1,
    UIUpgradeGetStarsFeatureActivate,
    WorldUnlockFeatureActivate,
    SideBarFeatureActivate,
    RateFeatureActivate,
    ResearchFeatureActivate,
    WorldProgressFeatureActivate,
    AdInterstitialFeatureActivate,
    SideBarInformationFeatureActivate,
    AchievementFeatureActive,
    FlyingObjectFeatureActive,
    ProducerRareItemFeatureActive,
    SideBarSelectiveFeatureActivate,
    IllustratedComponentFeatureActive,
    SitComponentFeatureActive,
    LiveGiftFeatureActive,
    TurntableComponentFeatureActive,
    PiggyBankFeatureActivate,
    RewardInEnvironmentFeatureActivate,
    BattlePassFeatureActivate,
};

struct FeatureActivateStepNames {
    static constexpr FeatureActivateStep kFirst = FeatureActivateStep::InGameStoreFeatureActivate;
    static constexpr std::array<std::string_view, 20> kSlots{
        "InGameStoreFeatureActivate",
        "UIUpgradeGetStarsFeatureActivate",
        "WorldUnlockFeatureActivate",
        "SideBarFeatureActivate",
        "RateFeatureActivate",
        "ResearchFeatureActivate",
        "WorldProgressFeatureActivate",
        "AdInterstitialFeatureActivate",
        "SideBarInformationFeatureActivate",
        "AchievementFeatureActive",
        "FlyingObjectFeatureActive",
        "ProducerRareItemFeatureActive",
        "SideBarSelectiveFeatureActivate",
        "IllustratedComponentFeatureActive",
        "SitComponentFeatureActive",
        "LiveGiftFeatureActive",
        "TurntableComponentFeatureActive",
        "PiggyBankFeatureActivate",
        "RewardInEnvironmentFeatureActivate",
        "BattlePassFeatureActivate",
    };
};

/// One activator: offers `progress` to its switches on the root scene `rootScene`.
using FeatureActivator = void (*)(framework::EntityScene& rootScene, const ProducerProgress& progress);
using FeatureActivateSteps = framework::SlotTable<FeatureActivateStep, FeatureActivator, FeatureActivateStepNames>;

} // namespace economy
