/*
 * Repaints seat views when money, gems, backpack items or seat state change. The wallet and
 * backpack handlers ignore the event's value and walk the whole scene, while the two seat handlers
 * use their event only to find one auditorium. No handler awaits other work or keeps state.
 */
#include "game/scene/views/SitViewHandlers.h"

#include "game/scene/views/SitView.h"

namespace presentation {

async::Task<> GemRefreshEventSitViewRefresh::Run(framework::EntityScene& scene, economy::GemRefreshEvent) {
    RefreshEverySitView(scene, false);
    co_return;
}

async::Task<> MoneyRefreshEventSitViewRefresh::Run(framework::EntityScene& scene, economy::MoneyRefreshEvent) {
    RefreshEverySitView(scene, false);
    co_return;
}

async::Task<> PocketUseEventSitViewRefresh::Run(framework::EntityScene& scene, economy::PocketUseEvent) {
    RefreshEverySitView(scene, false);
    co_return;
}

async::Task<> PocketGainAdTicketEventSitViewRefresh::Run(framework::EntityScene& scene,
                                                         economy::PocketGainAdTicketEvent) {
    RefreshEverySitView(scene, true);
    co_return;
}

async::Task<> SitFeatureActiveEventSitViewRefresh::Run(framework::EntityScene&, production::SitFeatureActiveEvent a) {
    // An empty reference means there is no auditorium to repaint, and the event is dropped.
    if (const production::SitComponent* seats = a.data.Get()) RefreshSitViews(*seats);
    co_return;
}

async::Task<> SitUnlockEventSitViewRefresh::Run(framework::EntityScene&, production::SitUnlockEvent a) {
    const production::Sit* sit = a.data.Get();
    // One seat's unlock repaints its whole auditorium, reached through the seat's parent; a
    // missing seat or parent ends quietly.
    if (const auto* seats = sit ? sit->GetParent<production::SitComponent>() : nullptr) RefreshSitViews(*seats);
    co_return;
}

} // namespace presentation
