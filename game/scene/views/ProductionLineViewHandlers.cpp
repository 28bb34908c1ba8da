#include "game/scene/views/ProductionLineViewHandlers.h"

#include "game/config/AdConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/ProductionLineView.h"
#include "game/scene/views/WorldView.h"

namespace presentation {
namespace {

void RefreshCurrentWorldLines(const framework::EntityScene& scene) {
    const production::World* world = production::WorldSystem::GetCurrentWorld(scene);
    if (WorldView* view = world ? world->GetComponent<WorldView>() : nullptr)
        WorldViewSystem::RefreshProductionLine(*view);
}

ProductionLineView* ViewOf(const production::ProductionLine* line) {
    return line ? line->GetComponent<ProductionLineView>() : nullptr;
}

WorldView* WorldViewOf(const production::ProductionLine& line) {
    const production::World* world = production::WorldSystem::FindWorldOf(line);
    return world ? world->GetComponent<WorldView>() : nullptr;
}

const config::DocDesignEventConfig& DesignEvents() {
    return *economy::LoadedTables().Get<config::TbDesignEventConfig>();
}

} // namespace

async::Task<> MoneyRefreshEventProductionLineViewRefresh::Run(framework::EntityScene& scene,
                                                              economy::MoneyRefreshEvent) {
    RefreshCurrentWorldLines(scene);
    co_return;
}

async::Task<> GemRefreshEventProductionLineViewRefresh::Run(framework::EntityScene& scene, economy::GemRefreshEvent) {
    RefreshCurrentWorldLines(scene);
    co_return;
}

async::Task<> RemoveAdEventProductionLineViewRefresh::Run(framework::EntityScene& scene, offers::RemoveAdEvent) {
    RefreshCurrentWorldLines(scene);
    co_return;
}

async::Task<> ProductionLineUnlockEventProductionLineViewRefresh::Run(framework::EntityScene&,
                                                                      production::ProductionLineUnlockEvent a) {
    const production::ProductionLine* line = a.data.Get();
    ProductionLineView* view = ViewOf(line);
    if (!view) co_return;
    ProductionLineViewSystem::Refresh(*view);
    if (const auto* lines = line->GetParent<production::ProductionLineComponent>()) {
        if (auto* linesView = lines->GetComponent<ProductionLineComponentView>())
            ProductionLineComponentViewSystem::RefreshNextUnlockChild(*linesView);
    }
    offers::ADSdkWrapper::TrackCustomEvent(DesignEvents().ProductionLineUnlock, {line->DocData().Id});
}

async::Task<> ProductionLineAvailableFinishEventViewRefresh::Run(framework::EntityScene&,
                                                                 production::ProductionLineAvailableFinishEvent a) {
    const production::ProductionLine* line = a.data.Get();
    ProductionLineView* view = ViewOf(line);
    if (!view) co_return;
    ProductionLineViewSystem::Refresh(*view);
    offers::ADSdkWrapper::TrackCustomEvent(DesignEvents().ProductionLineAvailable, {line->DocData().Id});
}

async::Task<> ProductionLineManuelAvailableEventViewRefresh::Run(framework::EntityScene&,
                                                                 production::ProductionLineManuelAvailableEvent a) {
    const production::ProductionLine* line = a.data.Get();
    ProductionLineView* view = ViewOf(line);
    if (!view) co_return;
    ProductionLineViewSystem::Refresh(*view);
    if (const auto* lines = line->GetParent<production::ProductionLineComponent>()) {
        if (ProductionLineView* next = ViewOf(production::ProductionLineComponentSystem::GetNextUnlockChild(*lines)))
            ProductionLineViewSystem::Refresh(*next);
    }
    // The line's producer views refresh here, once the producers have views.
    if (WorldView* world = WorldViewOf(*line)) WorldViewSystem::RefreshCameraMoveRange(*world);
}

async::Task<> ProducerUnlockEventProductionLineViewRefresh::Run(framework::EntityScene&,
                                                                production::ProducerUnlockEvent a) {
    const production::Producer* producer = a.data.Get();
    const production::ProductionLine* own =
        producer ? production::ProducerSystem::GetProductionLine(*producer) : nullptr;
    const auto* lines = own ? own->GetParent<production::ProductionLineComponent>() : nullptr;
    if (!lines) co_return;
    // The line the rule unlocks, taken before the unlock moves the world's next line on.
    production::ProductionLine* next = production::ProductionLineComponentSystem::GetNextUnlockChild(*lines);
    if (!next || !production::ProductionLineSystem::IsAllChildUnlock(*own)) co_return;
    production::ProductionLineComponentSystem::UnlockNextAfter(*producer);
    if (ProductionLineView* view = ViewOf(next)) ProductionLineViewSystem::Refresh(*view);
    if (WorldView* world = WorldViewOf(*own)) WorldViewSystem::RefreshCameraMoveRange(*world);
}

} // namespace presentation
