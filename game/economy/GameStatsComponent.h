#pragma once

// One-shot flags the game keeps for good: that the player has ever owned each currency, and which
// first-use guides are done. A flag goes from absent to false or true, and from false to true, never back.

#include <cstdint>
#include <optional>

#include "engine/async/Task.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntitySave.h"
#include "game/framework/OrderedMap.h"

namespace framework {
class EntityScene;
}

namespace economy {

/// The flags by their saved numbers.
enum class GameStatsType : int32_t {
    HasGotMoney = 0,
    HasGotGem = 1,
    HasGotMusicalCoin = 2,
    HasEnterGame = 3,
    HasWorldProgress = 4,
    HasClickGreat = 5,
    HasClickResearchBtn = 6,
    HasMoneyUpgradeResearch = 7,
    HasClickSaleBtn = 8,
    HasSecondClickSaleBtn = 9,
    HasRate = 10,
    HasClickUnlockFirstChildBtn = 11,
    HasClickOpenUpgradeBtn = 12,
    HasSecondClickOpenUpgradeBtn = 13,
    HasClickRareItem = 14,
    HasClickTurntableBtn = 15,
    HasClickPiggyBankBtn = 16,
    HasClickIllustratedBtn = 17,
    HasClickAchievementBtn = 18,
    HasClickUpgradeProducerBtn = 19,
    HasSecondClickUpgradeProducerBtn = 20,
    HasClickCloseUpgradeBtn = 21,
    HasSecondClickCloseUpgradeBtn = 22,
    FirstTimeProduction = 23,
    HasClickRewardInEnvironmentBtn = 24,
    HasClickFlyingObjectBtn = 25,
    HasClickUnlockProductionLineBtn = 26,
};

/// The flags, a component of the root scene.
class GameStatsComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 9001;

    /// Flag by GameStatsType value, in the order the keys were first added.
    std::optional<framework::OrderedMap<int32_t, bool>> boolDict{std::in_place};
};

namespace GameStatsComponentSystem {

/// Adds the key with false when it is missing; true when it was added.
bool TryAdd(GameStatsComponent& self, GameStatsType type);
/// Sets the flag, adding the key first when needed.
void SetBool(GameStatsComponent& self, GameStatsType type);
/// The flag; false for a key never added. Reading never adds a key.
[[nodiscard]] bool GetBool(const GameStatsComponent& self, GameStatsType type);
/// Adds the key when missing, then sets the flag when `value` > 0 (the currency flags, with the balance).
void CheckValue(GameStatsComponent& self, GameStatsType type, double value);

} // namespace GameStatsComponentSystem

/// Records that the player has had money, from every money change.
class MoneyRefreshEventEventStatsRefresh final : public framework::AEvent<MoneyRefreshEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, MoneyRefreshEvent a) override;
};

} // namespace economy

template <> struct framework::SaveLayout<economy::GameStatsComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &economy::GameStatsComponent::boolDict,
                                               EntityMember::childrenDB, EntityMember::Id};
};
