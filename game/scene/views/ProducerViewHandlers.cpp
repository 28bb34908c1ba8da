/*
 * Turns economy, advertisement and production events into redraws of the scene's stations.
 * Handlers of producer events resolve the event's entity reference to a live producer and its
 * ProducerView, while the wallet and ad-removal handlers name no producer and go through the
 * current world's view. The model is the source of what is shown: handlers read levels, ids and
 * unlock lists from it when the event arrives and keep nothing between events. No body here awaits
 * anything, so a raw pointer found at the top of a handler is not held across a suspension.
 */
#include "game/scene/views/ProducerViewHandlers.h"

#include "game/config/AdConfig.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/views/PeopleView.h"
#include "game/scene/views/ProducerView.h"
#include "game/scene/views/ProductionLineView.h"
#include "game/scene/views/WorldView.h"
#include "game/ui/framework/core/UIComponent.h"

namespace presentation {
namespace {

// Null stands both for a producer that is gone and for one without a view, so callers test one
// pointer. A handler that must tell the two apart resolves the producer itself first.
ProducerView* ViewOf(const framework::EntityRef<production::Producer>& producer) {
    const production::Producer* live = producer.Get();
    return live ? live->GetComponent<ProducerView>() : nullptr;
}

int32_t IdOf(const ProducerView& view) {
    return ProducerViewSystem::GetProducer(view).DocData().Id;
}

// The lookup is dereferenced unchecked: the tables must be loaded, with this config among them,
// before an event that reports to analytics arrives.
const config::DocDesignEventConfig& DesignEvents() {
    return *economy::LoadedTables().Get<config::TbDesignEventConfig>();
}

// The stations of the world on screen; the gem and ad-removal refreshes test its view as the money one does.
void RefreshCurrentWorldProducers(const framework::EntityScene& scene) {
    // Looked up afresh for each event, so the refresh follows whichever world is current at that
    // moment.
    const production::World* world = production::WorldSystem::GetCurrentWorld(scene);
    if (WorldView* view = world ? world->GetComponent<WorldView>() : nullptr) WorldViewSystem::RefreshProducer(*view);
}

// Whether the window is open is not tested here; that is left to RefreshWindow.
void RefreshOpenWindow(const framework::EntityScene& scene, ui::UIWindowId window) {
    if (auto* windows = scene.GetComponent<ui::UIComponent>()) ui::UIComponentSystem::RefreshWindow(*windows, window);
}

} // namespace

async::Task<> CatAdTimerStartEventProducerViewRefresh::Run(framework::EntityScene&,
                                                           production::CatAdTimerStartEvent a) {
    if (ProducerView* view = ViewOf(a.data)) ProducerViewSystem::Refresh(*view);
    // Needed even as the last statement: without a co_return or co_await the body would be an
    // ordinary function that returns no Task.
    co_return;
}

async::Task<> GemRefreshEventProducerViewRefresh::Run(framework::EntityScene& scene, economy::GemRefreshEvent) {
    // The event's payload is left unnamed because no amount is taken from it.
    RefreshCurrentWorldProducers(scene);
    co_return;
}

async::Task<> MoneyRefreshEventProducerViewRefresh::Run(framework::EntityScene& scene, economy::MoneyRefreshEvent) {
    RefreshCurrentWorldProducers(scene);
    co_return;
}

async::Task<> RemoveAdEventProducerViewRefresh::Run(framework::EntityScene& scene, offers::RemoveAdEvent) {
    RefreshCurrentWorldProducers(scene);
    co_return;
}

async::Task<> ProducerAdAddPeopleEventProducerViewRefresh::Run(framework::EntityScene& scene,
                                                               production::ProducerAdAddPeopleEvent a) {
    ProducerView* view = ViewOf(a.data);
    // Without a view the currency bar is not refreshed either.
    if (!view) co_return;
    ProducerViewProductionProcessSystem::ReloadOperator(*view);
    RefreshOpenWindow(scene, ui::UIWindowId::UICurrencyBar);
}

async::Task<> ProducerAvailableEventViewRefresh::Run(framework::EntityScene&, production::ProducerAvailableEvent a) {
    const production::Producer* producer = a.data.Get();
    // The producer is tested apart from its view because the analytics event needs only the
    // producer: it is sent even when there is no station to refresh.
    if (!producer) co_return;
    if (ProducerView* view = ViewOf(a.data)) ProducerViewSystem::Refresh(*view);
    offers::ADSdkWrapper::TrackCustomEvent(DesignEvents().ProducerAvailable, {producer->DocData().Id});
}

async::Task<> ProducerLevelUpEventProducerViewRefresh::Run(framework::EntityScene&,
                                                           production::ProducerLevelUpEvent a) {
    ProducerView* view = ViewOf(a.data);
    if (!view) co_return;
    // Read once and used twice, so the rare-item check and the analytics event agree: id 7 at
    // level 25 gives both of them 7 and 25. The level comes from the producer, not from the event.
    const int32_t id = IdOf(*view);
    const int32_t level = production::ProducerSystem::GetLevel(ProducerViewSystem::GetProducer(*view));
    ProducerViewProductionProcessSystem::PlayUpgradeStarParticle(*view);
    ProducerViewSystem::Refresh(*view);
    ProducerViewProductionProcessSystem::CheckProduceExtraRareItem(*view, id, level);
    offers::ADSdkWrapper::TrackCustomEvent(DesignEvents().ProducerLevelUp, {id, level});
}

async::Task<> ProducerManualAvailableEventViewRefresh::Run(framework::EntityScene& scene,
                                                           production::ProducerManualAvailableEvent a) {
    ProducerView* view = ViewOf(a.data);
    if (!view) co_return;
    ProducerViewSystem::Refresh(*view);
    ProducerViewProductionProcessSystem::ReloadOperator(*view);
    // Started after the refresh and the reload, so production begins on a station already brought
    // up to date.
    ProducerViewSystem::Start(*view);
    // A scene without a camera component skips just this step; the analytics event still goes out.
    if (auto* camera = scene.GetComponent<CameraViewComponent>()) CameraViewComponentSystem::RefreshCameraData(*camera);
    offers::ADSdkWrapper::TrackCustomEvent(DesignEvents().ProducerManuelAvailable, {IdOf(*view)});
}

async::Task<> ProducerReplaceItemEventProducerViewRefresh::Run(framework::EntityScene& scene,
                                                               production::ProducerReplaceItemEvent a) {
    ProducerView* view = ViewOf(a.data);
    if (!view) co_return;
    ProducerViewSystem::Refresh(*view);
    RefreshOpenWindow(scene, ui::UIWindowId::UICurrencyBar);
    if (auto* windows = scene.GetComponent<ui::UIComponent>())
        ui::UIComponentSystem::ShowWindow(*windows, ui::UIWindowId::UIShowReplaceItem, a.data.Get()).Forget();
}

async::Task<> ProducerResetEventProducerViewRefresh::Run(framework::EntityScene& scene,
                                                         production::ProducerResetEvent a) {
    production::Producer* producer = a.data.Get();
    if (!producer) co_return;
    // The model is reset before the view is looked up, so a producer without a station still gets
    // its stars and cats restarted. The upgrade window follows the restart in order to read the
    // new state.
    production::ProducerSystem::RestartStarsAndCats(*producer);
    RefreshOpenWindow(scene, ui::UIWindowId::UIUpgrade);
    ProducerView* view = producer->GetComponent<ProducerView>();
    if (!view) co_return;
    ProducerViewProductionProcessSystem::ClearOperator(*view);
    ProducerViewProductionProcessSystem::LoadOperator(*view);
    ProducerViewSystem::Refresh(*view);
    // GetReset is read after the restart, so the value sent is the one the producer holds then. A
    // producer without a view has returned above and sends nothing.
    offers::ADSdkWrapper::TrackCustomEvent(DesignEvents().ProducerReset,
                                           {producer->DocData().Id, production::ProducerSystem::GetReset(*producer)});
}

async::Task<> ProducerStarEventProducerViewRefresh::Run(framework::EntityScene&, production::ProducerStarEvent a) {
    // A star changes the operators alone here: there is no full Refresh of the station and no
    // analytics event.
    if (ProducerView* view = ViewOf(a.data)) ProducerViewProductionProcessSystem::ReloadOperator(*view);
    co_return;
}

async::Task<> ProducerUnlockEventProducerViewRefresh::Run(framework::EntityScene&, production::ProducerUnlockEvent a) {
    const production::Producer* producer = a.data.Get();
    if (!producer) co_return;
    // The way leads through the line to the station of its next producer to unlock, since that
    // one's look may depend on this unlock. A missing line or line view skips the refresh but not
    // the analytics event.
    const production::ProductionLine* line = production::ProducerSystem::GetProductionLine(*producer);
    if (auto* view = line ? line->GetComponent<ProductionLineView>() : nullptr)
        ProductionLineViewSystem::RefreshNextUnlockChild(*view);
    offers::ADSdkWrapper::TrackCustomEvent(DesignEvents().ProducerUnlock, {producer->DocData().Id});
}

async::Task<> ShowWorldEventProducerViewPlayAnim::Run(framework::EntityScene&, production::ShowWorldEvent a) {
    const production::World* world = a.data.Get();
    const auto* lines = world ? world->GetComponent<production::ProductionLineComponent>() : nullptr;
    if (!lines) co_return;
    // Walks the unlocked lists at both levels, lines and then producers, so locked ones are not
    // visited.
    for (const auto& lineRef : production::ProductionLineComponentSystem::GetUnlockChildDict(*lines).list) {
        const framework::Entity* line = lineRef.Get();
        // The list holds plain entities and the static_cast below checks nothing, so the type is
        // tested first.
        if (!line || !framework::IsA<production::ProductionLine>(*line)) continue;
        const auto& producers = production::ProductionLineSystem::GetProducerComponent(
            static_cast<const production::ProductionLine&>(*line));
        for (const auto& producerRef : production::ProducerComponentSystem::GetUnlockChildDict(producers).list) {
            const framework::Entity* producer = producerRef.Get();
            auto* view = producer ? producer->GetComponent<ProducerView>() : nullptr;
            // Being unlocked is not enough: of three unlocked producers with one not yet manually
            // available, two have their cats' animations reloaded.
            if (!view || !economy::FeatureGroup::IsManualAvailable(*producer)) continue;
            for (const auto& people : view->operatorList) {
                // Both the cat and its figure may be missing; such an entry is passed over and the
                // rest of the list still plays.
                const production::People* cat = people.Get();
                if (PeopleView* figure = cat ? cat->GetComponent<PeopleView>() : nullptr)
                    PeopleViewSystem::ReloadAnim(*figure);
            }
        }
    }
}

} // namespace presentation
