#include "game/scene/views/ProductionLineViewHandlers.h"

#include "game/config/AdConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/ProducerView.h"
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

// The line the next-line rule would unlock now that `own` may be complete: the one after it (taken before an
// unlock moves the world's latest line on), or null while `own` lacks a producer or is not the world's most
// recently unlocked line. The wallet's rule can unlock that line while the unlock of `own`'s last producer
// is still paying, before the producer's own rule runs: that one must not go on to the line after.
production::ProductionLine* NextLineDue(const production::ProductionLine& own) {
    const auto* lines = own.GetParent<production::ProductionLineComponent>();
    if (!lines || production::ProductionLineComponentSystem::GetLastUnlockChild(*lines) != &own) return nullptr;
    production::ProductionLine* next = production::ProductionLineComponentSystem::GetNextUnlockChild(*lines);
    return next && production::ProductionLineSystem::IsAllChildUnlock(own) ? next : nullptr;
}

// The rule applied to the line of `producer`: the unlock if the wallet can pay, and the refreshes of the next
// line's view and of the camera's range. With `onlyWhenPaid` nothing is refreshed unless the line unlocked.
void ApplyNextLineRule(const production::Producer& producer, bool onlyWhenPaid) {
    const production::ProductionLine* own = production::ProducerSystem::GetProductionLine(producer);
    production::ProductionLine* next = own ? NextLineDue(*own) : nullptr;
    if (!next) return;
    const bool unlocked = production::ProductionLineComponentSystem::UnlockNextAfter(producer);
    if (onlyWhenPaid && !unlocked) return;
    if (ProductionLineView* view = ViewOf(next)) ProductionLineViewSystem::Refresh(*view);
    if (WorldView* world = WorldViewOf(*own)) WorldViewSystem::RefreshCameraMoveRange(*world);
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
    production::ProducerComponentSystem::ForEachProducer(production::ProductionLineSystem::GetProducerComponent(*line),
                                                         [](production::Producer& producer) {
                                                             if (auto* station = producer.GetComponent<ProducerView>())
                                                                 ProducerViewSystem::Refresh(*station);
                                                         });
    if (WorldView* world = WorldViewOf(*line)) WorldViewSystem::RefreshCameraMoveRange(*world);
}

async::Task<> ProducerUnlockEventProductionLineViewRefresh::Run(framework::EntityScene&,
                                                                production::ProducerUnlockEvent a) {
    if (const production::Producer* producer = a.data.Get()) ApplyNextLineRule(*producer, false);
    co_return;
}

async::Task<> MoneyRefreshEventProductionLineUnlockNext::Run(framework::EntityScene& scene,
                                                             economy::MoneyRefreshEvent a) {
    // Money changes many times a second: nothing is looked up past the first answer that rules it out.
    const production::World* world = production::WorldSystem::GetCurrentWorld(scene);
    const auto* lines = world ? world->GetComponent<production::ProductionLineComponent>() : nullptr;
    const production::ProductionLine* last =
        lines ? production::ProductionLineComponentSystem::GetLastUnlockChild(*lines) : nullptr;
    const production::ProductionLine* next = last ? NextLineDue(*last) : nullptr;
    if (!next || a.newData < production::ProductionLineSystem::GetUnlockCost(*next).doubleValue) co_return;
    // Every producer of the completed line stands for it.
    if (const production::Producer* any = production::ProducerComponentSystem::GetFirstChild(
            production::ProductionLineSystem::GetProducerComponent(*last)))
        ApplyNextLineRule(*any, true);
}

} // namespace presentation
