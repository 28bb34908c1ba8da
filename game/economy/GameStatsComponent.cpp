/*
 * Keeps one-shot flags in a map that may be absent after a load. Writers go through TryAdd, which
 * makes sure that both map and key exist; GetBool copes with either missing and changes nothing.
 * The money event feeds CheckValue with the new balance.
 */
#include "game/economy/GameStatsComponent.h"

#include "game/framework/EntityScene.h"

namespace economy {
namespace {

int32_t Key(GameStatsType type) {
    return static_cast<int32_t>(type);
}

} // namespace

bool GameStatsComponentSystem::TryAdd(GameStatsComponent& self, GameStatsType type) {
    // A save whose map was written as "no collection" starts an empty one on the first flag.
    if (!self.boolDict) self.boolDict.emplace();
    return self.boolDict->Insert(Key(type), false);
}

void GameStatsComponentSystem::SetBool(GameStatsComponent& self, GameStatsType type) {
    // Guarantees the map and the key, so the result of Find can be dereferenced unchecked.
    TryAdd(self, type);
    *self.boolDict->Find(Key(type)) = true;
}

bool GameStatsComponentSystem::GetBool(const GameStatsComponent& self, GameStatsType type) {
    if (!self.boolDict) return false;
    const bool* flag = self.boolDict->Find(Key(type));
    return flag && *flag;
}

void GameStatsComponentSystem::CheckValue(GameStatsComponent& self, GameStatsType type, double value) {
    TryAdd(self, type);
    // Only ever raises the flag: a balance of 5 sets it, and a later 0 leaves it true.
    if (value > 0) *self.boolDict->Find(Key(type)) = true;
}

async::Task<> MoneyRefreshEventEventStatsRefresh::Run(framework::EntityScene& scene, MoneyRefreshEvent a) {
    if (auto* stats = scene.GetComponent<GameStatsComponent>())
        GameStatsComponentSystem::CheckValue(*stats, GameStatsType::HasGotMoney, a.newData);
    co_return;
}

} // namespace economy
