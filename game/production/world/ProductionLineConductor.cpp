/*
 * Reads and changes a world's conductor: its lock, its level, the terms its price multiplier is
 * made from and its skin. The level and the row id sit in two components that Awake adds, and both
 * must be there before the other functions are used. Each change that can move prices first tells
 * the world that its income inputs changed and then publishes its event, so a listener that asks
 * for a price gets the new one.
 */
#include "game/production/world/ProductionLineConductor.h"

#include <set>
#include <string>

#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureHelpers.h"
#include "game/economy/Numeric.h"
#include "game/economy/WindowPort.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/LogPrinter.h"
#include "game/production/world/Publish.h"
#include "game/production/world/WorldIncome.h"
#include "game/production/world/WorldLookups.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

// The skin of an index: past the list's end its last entry (the row is named in the log once), none for an
// empty list.
std::string_view SkinAt(const config::DocConductor& row, size_t index) {
    // With two skins, index 1 gives the second one and index 2 falls back to that same second one.
    const auto& skins = row.SkinList;
    if (skins.empty()) return {};
    if (index < skins.size()) return skins[index].View();
    // Kept until the process ends and keyed by row alone: another missing index of the same row is
    // not logged again.
    static std::set<int32_t> logged;
    if (logged.insert(row.Id).second)
        framework::LogPrinter::Error("SkinList of conductor row " + std::to_string(row.Id) + " has no entry " +
                                     std::to_string(index) + "; its last one is used");
    return skins.back().View();
}

// Awake adds the level, so its absence is a broken conductor: every level and price function stops
// here with an exception instead of going on with a made-up level.
economy::WrapLevelComponent& Level(const ProductionLineConductor& conductor) {
    auto* level = conductor.GetComponent<economy::WrapLevelComponent>();
    if (!level) throw std::logic_error("a conductor without a level");
    return *level;
}

// The conductor's multiplier is kept with its world's income terms.
void IncomeChanged(const ProductionLineConductor& conductor) {
    // A conductor outside a world has no kept terms to renew.
    if (World* world = WorldSystem::FindWorldOf(conductor)) WorldIncome::InputsChanged(*world);
}

} // namespace

const config::DocConductor& ProductionLineConductor::DocData() const {
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    return economy::LoadedTables().Get<config::TbConductor>().Get(id ? id->configId : 0);
}

namespace ProductionLineConductorSystem {

void Unlock(ProductionLineConductor& self) {
    // The flag is set before the inputs change, since the multiplier tests it. Nothing here tests
    // for an earlier unlock: a second call would publish again, so CheckResearchUnlock does the
    // test.
    self.isUnlock = true;
    IncomeChanged(self);
    PublishAbout<ConductorUnlockEvent>(self);
}

int32_t GetLevel(const ProductionLineConductor& self) {
    return Level(self).level;
}

config::CurrencyInfo GetLevelUpCost(const ProductionLineConductor& self) {
    // Priced from the current level and the store grant, whether or not the conductor is unlocked.
    // A price of 1234.9 costs 1234 gems.
    const double price = economy::NumericalCalculationComponentConductorSystem::GetConductorUpgrade(
        economy::NumericalCalculationComponent::Required(), GetIncomeTerms(self));
    return {config::CurrencyType::Gem, 0, economy::Numeric::TruncToInt32(price)};
}

bool CanLevelUp(const ProductionLineConductor& self) {
    return economy::LevelHelper::CanLevelUp(Level(self), GetLevelUpCost(self));
}

bool IsMax(const ProductionLineConductor& self) {
    return economy::WrapLevelComponentSystem::IsMax(Level(self));
}

bool LevelUp(ProductionLineConductor& self) {
    // The cost is worked out before the level rises, so the player pays the price shown for the
    // current level. A refusal leaves before prices are renewed or an event goes out.
    if (!economy::LevelHelper::LevelUp(Level(self), GetLevelUpCost(self))) return false;
    IncomeChanged(self);
    PublishAbout<ConductorLevelUpEvent>(self);
    return true;
}

void AdUpgradeLevel(ProductionLineConductor& self) {
    // Free, but never past the maximum the paid level-up stops at.
    if (!economy::WrapLevelComponentSystem::LevelUp(Level(self))) return;
    IncomeChanged(self);
    PublishAbout<ConductorLevelUpEvent>(self);
}

float GetAdditionalConductMultiplier(const ProductionLineConductor& self) {
    // A locked conductor adds 0, which makes the price factor 0 + 1 = 1.
    if (!self.isUnlock) return 0;
    return economy::NumericalCalculationComponentConductorSystem::GetConductorAdditionalMultiplier(
        economy::NumericalCalculationComponent::Required(), GetIncomeTerms(self));
}

// The lock is not part of the terms: whoever turns them into a multiplier must test isUnlock
// first.
economy::ConductorIncomeTerms GetIncomeTerms(const ProductionLineConductor& self) {
    return {Level(self).level, IsPurchase(self)};
}

bool IsPurchase(const ProductionLineConductor& self) {
    // Looked up at each call and not stored on the conductor, so there is no flag to save or to
    // keep in step. Outside a scene the answer is false.
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    return scene && IsStoreGranted(StoreGrantSlot::SpecialProductionLine, *scene, self.DocData().Id);
}

std::string_view GetSkinName(const ProductionLineConductor& self) {
    const config::DocConductor& row = self.DocData();
    // The store's line wins over the running ad, so the boosts are not even asked once it is
    // granted.
    if (IsPurchase(self)) return SkinAt(row, 2);
    economy::WorldIncomeTerms terms;
    if (const World* world = WorldSystem::FindWorldOf(self)) {
        // Each boost with a world part writes into the local terms; only the senior-conductor ad's
        // state is read from them.
        ForEachIncomeBoost([&](const IncomeBoost& boost) {
            if (boost.world) boost.world(*world, terms);
        });
    }
    return SkinAt(row, terms.seniorConductor.running ? 1 : 0);
}

// Sets nothing itself: IsPurchase reads the grant. The grant must be recorded before this call, or
// the terms could be made again, and kept, without it.
void Purchase(ProductionLineConductor& self) {
    IncomeChanged(self);
    PublishAbout<SpecialProductionLinePurchaseEvent>(self);
}

void CheckResearchUnlock(framework::EntityScene& rootScene, int32_t researchItemType) {
    if (researchItemType != static_cast<int32_t>(config::ResearchItemType::SpecialConductor)) return;
    World* current = WorldSystem::GetCurrentWorld(rootScene);
    ProductionLineConductor* conductor = current ? current->GetComponent<ProductionLineConductor>() : nullptr;
    // The lock test keeps a later research of the same kind from unlocking, and opening the
    // window, a second time.
    if (!conductor || conductor->isUnlock) return;
    Unlock(*conductor);
    economy::Windows::Get().ShowWindow(economy::WindowType::UIUnlockConductor, conductor).Forget();
}

void RefreshSpecialProductionLine(framework::EntityScene& rootScene, int32_t worldId) {
    const WorldComponent* worlds = WorldSystem::GetWorldComponent(rootScene);
    World* world = worlds ? WorldComponentSystem::GetChild(*worlds, worldId) : nullptr;
    // The world need not be the current one. When it or its conductor is not found, no event is
    // published, but IsPurchase still sees the grant when next asked.
    if (auto* conductor = world ? world->GetComponent<ProductionLineConductor>() : nullptr) Purchase(*conductor);
}

} // namespace ProductionLineConductorSystem

void ProductionLineConductorAwakeSystem::Awake(ProductionLineConductor& self, const int32_t& configId) {
    self.isUnlock = false;
    // The id goes in first: DocData needs it to find the row that gives the maximum level.
    self.AddComponent<economy::ConfigIdComponent>(configId);
    auto& level = self.AddComponent<economy::WrapLevelComponent>();
    economy::WrapLevelComponentSystem::SetMaxLevel(level, self.DocData().MaxLevel);
}

void ProductionLineConductorDeserializeSystem::Deserialize(ProductionLineConductor& self) {
    // The maximum is taken from the row again, so a loaded conductor follows the table the game
    // now runs with.
    if (auto* level = self.GetComponent<economy::WrapLevelComponent>())
        economy::WrapLevelComponentSystem::SetMaxLevel(*level, self.DocData().MaxLevel);
}

} // namespace production
