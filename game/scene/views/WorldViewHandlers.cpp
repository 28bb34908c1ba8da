/*
 * Turns world, producer, wallet and music-setting events into calls on the view components that
 * hang off worlds, line components, conductors and producers. The handlers keep no state of their
 * own: each finds its view afresh, from the event's payload or from the scene, and a missing link
 * on that walk ends the work quietly. The reset handler alone awaits anything, so it holds its
 * world and the windows through entity refs and tests them again after its waits. The others run
 * from start to end without suspending.
 */
#include "game/scene/views/WorldViewHandlers.h"

#include "game/config/AdConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/framework/EntityRef.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/ConductorView.h"
#include "game/scene/views/ProducerView.h"
#include "game/scene/views/ProductionLineView.h"
#include "game/scene/views/WorldSpacePanels.h"
#include "game/scene/views/WorldView.h"
#include "game/ui/framework/core/UIComponent.h"

namespace presentation {
namespace {

WorldView* ViewOf(const production::World* world) {
    return world ? world->GetComponent<WorldView>() : nullptr;
}

// The view is a component of the line component, not of the world itself, so the walk takes two
// hops and either can come back null.
ProductionLineComponentView* LinesViewOf(const production::World* world) {
    const auto* lines = world ? world->GetComponent<production::ProductionLineComponent>() : nullptr;
    return lines ? lines->GetComponent<ProductionLineComponentView>() : nullptr;
}

// A null result needs no test at the call site, since RefreshResetInfo and RefreshBothPanels both
// accept it.
WorldView* ViewOfProducersWorld(const framework::EntityRef<production::Producer>& producer) {
    return producer ? ViewOf(production::ProducerSystem::GetWorld(*producer)) : nullptr;
}

void RefreshResetInfo(const WorldView* view) {
    if (view) RefreshPanel(WorldSpacePanelKind::WorldResetInfo, view->esWorldResetInfo.Get());
}

void RefreshBothPanels(const WorldView* view) {
    if (!view) return;
    RefreshPanel(WorldSpacePanelKind::WorldResetInfo, view->esWorldResetInfo.Get());
    RefreshPanel(WorldSpacePanelKind::UnlockFirstChild, view->esUnlockFirstChild.Get());
}

} // namespace

async::Task<> ShowWorldEventViewRefresh::Run(framework::EntityScene&, production::ShowWorldEvent a) {
    if (auto* lines = LinesViewOf(a.data.Get())) ProductionLineComponentViewSystem::Start(*lines);
    const production::World* world = a.data.Get();
    // Looked up apart from the line view above, so a world without that view still gets its
    // conductor's music.
    const auto* conductor = world ? world->GetComponent<production::ProductionLineConductor>() : nullptr;
    if (auto* view = conductor ? conductor->GetComponent<ProductionLineConductorView>() : nullptr)
        ProductionLineConductorViewSystem::PlayMusicByTime(*view);
    co_return;
}

async::Task<> SettingMusicEventMusicRefresh::Run(framework::EntityScene& scene, SettingMusicEvent) {
    const auto* worlds = production::WorldSystem::GetWorldComponent(scene);
    if (!worlds) co_return;
    production::WorldComponentSystem::ForEachWorld(*worlds, [](production::World& world) {
        const auto* lines = world.GetComponent<production::ProductionLineComponent>();
        // Leaves the lambda for this world alone, and the handler itself goes on.
        if (!lines) return;
        production::ProductionLineComponentSystem::ForEachLine(*lines, [](production::ProductionLine& line) {
            production::ProducerComponentSystem::ForEachProducer(
                production::ProductionLineSystem::GetProducerComponent(line), [](production::Producer& producer) {
                    // The event's value is not read: SetMusicMute gets the view and nothing else,
                    // so the mute state is not handed over from here.
                    if (auto* view = producer.GetComponent<ProducerView>())
                        ProducerViewProductionProcessSystem::SetMusicMute(*view);
                });
        });
    });
}

async::Task<> HideWorldEventViewRefresh::Run(framework::EntityScene&, production::HideWorldEvent a) {
    if (auto* lines = LinesViewOf(a.data.Get())) ProductionLineComponentViewSystem::Stop(*lines);
    co_return;
}

async::Task<> MoneyRefreshEventWorldViewRefresh::Run(framework::EntityScene& scene, economy::MoneyRefreshEvent) {
    // The event names no world, so the current one is taken, and a change of money leaves the
    // panels of other worlds as they were.
    RefreshBothPanels(ViewOf(production::WorldSystem::GetCurrentWorld(scene)));
    co_return;
}

async::Task<> ProducerLevelUpEventWorldViewRefresh::Run(framework::EntityScene&, production::ProducerLevelUpEvent a) {
    RefreshResetInfo(ViewOfProducersWorld(a.data));
    co_return;
}

async::Task<> ProducerManualAvailableEventWorldViewRefresh::Run(framework::EntityScene&,
                                                                production::ProducerManualAvailableEvent a) {
    RefreshBothPanels(ViewOfProducersWorld(a.data));
    co_return;
}

async::Task<> ProducerUnlockEventWorldViewRefresh::Run(framework::EntityScene&, production::ProducerUnlockEvent a) {
    RefreshBothPanels(ViewOfProducersWorld(a.data));
    co_return;
}

async::Task<> WorldResetEventWorldViewRefresh::Run(framework::EntityScene& scene, production::WorldResetEvent a) {
    // The world can go away during any wait below, so it is reached through this ref and tested
    // again before it is next used.
    const framework::EntityRef<production::World> world = a.data;
    if (!world) co_return;
    // Sent before the first wait, so the reset is tracked even if the world is gone by the time
    // the loading window is up. The values are the world's Id and then its reset number.
    offers::ADSdkWrapper::TrackCustomEvent(economy::LoadedTables().Get<config::TbDesignEventConfig>()->WorldReset,
                                           {world->DocData().Id, production::WorldSystem::GetReset(*world)});
    // An empty ref is allowed: the view is still rebuilt, only without any change of windows.
    const framework::EntityRef<ui::UIComponent> windows(scene.GetComponent<ui::UIComponent>());
    if (windows) {
        ui::UIComponentSystem::HideWindow(*windows, ui::UIWindowId::UIMain);
        // Awaited, so the old view is not taken down until the loading window's show step has
        // completed.
        co_await ui::UIComponentSystem::ShowWindow(*windows, ui::UIWindowId::UILoading);
    }
    if (!world) co_return;
    // The old component goes before the new one is added, so the two views never stand on the
    // world together.
    world->RemoveComponent<WorldView>();
    co_await WorldViewSystem::Load(world->AddComponent<WorldView>());
    if (!world) co_return;
    // Placed between Load and Show, so the world is shown with its stars already reset.
    if (auto* stars = world->GetComponent<economy::WrapStarComponent>())
        economy::WrapStarComponentSystem::Reset(*stars);
    // The view is looked up again instead of being kept from AddComponent, because it may have
    // been removed or replaced while Load was waiting.
    if (WorldView* view = ViewOf(world.Get())) co_await WorldViewSystem::Show(*view);
    // The windows are tested on each of these lines, since they can also go away while the main
    // window is being shown.
    if (windows) co_await ui::UIComponentSystem::ShowWindow(*windows, ui::UIWindowId::UIMain);
    if (windows) ui::UIComponentSystem::HideWindow(*windows, ui::UIWindowId::UILoading);
}

} // namespace presentation
