/*
 * Routes game events to the conductor's view. The lookups go from the event's conductor, world or
 * ad to the view and pass a null along, so a handler needs one test before its call. The handlers
 * keep no state and await nothing, so a view found by a lookup is used before anything can
 * suspend; the cat's loading, once started, runs on by itself.
 */
#include "game/scene/views/ConductorViewHandlers.h"

#include <stdexcept>
#include <string>

#include "game/production/world/WorldSystem.h"
#include "game/scene/views/ConductorView.h"
#include "game/scene/views/PeopleView.h"

namespace presentation {
namespace {

namespace System = ProductionLineConductorViewSystem;

ProductionLineConductorView* ViewOf(const production::ProductionLineConductor* conductor) {
    return conductor ? conductor->GetComponent<ProductionLineConductorView>() : nullptr;
}

ProductionLineConductorView* ViewOfWorld(const production::World* world) {
    // Two steps, world to conductor and conductor to view; a null at either one comes out as null.
    return world ? ViewOf(world->GetComponent<production::ProductionLineConductor>()) : nullptr;
}

// The view of the conductor of the special ad's world, when the ad is the senior conductor's; types
// outside the table fail.
ProductionLineConductorView* SeniorConductorViewOf(const offers::SpecialAd* ad) {
    if (!ad) return nullptr;
    // There is no default label, so a compiler can warn when an enumerator is added without a
    // case.
    switch (ad->DocData().Type) {
    case config::ESpecialAdType::SuperAdvertise:
    case config::ESpecialAdType::EasyLike:
    case config::ESpecialAdType::HotLive:
        return nullptr;
    case config::ESpecialAdType::SeniorConductor:
        return ViewOfWorld(production::WorldSystem::FindWorldOf(*ad));
    }
    // Reached only by a value that matches none of the four cases, since each of them returns.
    throw std::out_of_range("special ad type " + std::to_string(static_cast<int32_t>(ad->DocData().Type)) +
                            " is out of range");
}

} // namespace

async::Task<> ConductorUnlockEventViewRefresh::Run(framework::EntityScene&, production::ConductorUnlockEvent a) {
    // An unlock before the view exists loses nothing, because Load ends with the same call. A
    // repeated event is stopped by LoadOperator's own test.
    if (auto* view = ViewOf(a.data.Get())) System::LoadOperator(*view);
    co_return;
}

async::Task<> ConductorLevelUpEventPlayUpgradeParticle::Run(framework::EntityScene&,
                                                            production::ConductorLevelUpEvent a) {
    // A star that finds no view is dropped and not played later.
    if (auto* view = ViewOf(a.data.Get())) System::PlayUpgradeStarParticle(*view);
    co_return;
}

async::Task<> ShowWorldEventConductorViewPlayAnim::Run(framework::EntityScene&, production::ShowWorldEvent a) {
    const auto* view = ViewOfWorld(a.data.Get());
    const production::People* cat = view ? view->people.Get() : nullptr;
    // A cat placed after the show still gets this animation, since PlaceCat reloads it as well.
    if (auto* catView = cat ? cat->GetComponent<PeopleView>() : nullptr) PeopleViewSystem::ReloadAnim(*catView);
    co_return;
}

// The event's content is unused; it only signals that the mute state is to be applied again.
async::Task<> SettingMusicEventConductorMusicRefresh::Run(framework::EntityScene& scene, SettingMusicEvent) {
    if (const auto* worlds = production::WorldSystem::GetWorldComponent(scene)) {
        production::WorldComponentSystem::ForEachWorld(*worlds, [](production::World& world) {
            // A world without a conductor view is skipped and the walk goes on to the next.
            if (auto* view = ViewOfWorld(&world)) System::SetMusicMute(*view);
        });
    }
    co_return;
}

async::Task<> SpecialProductionLinePurchaseEventViewRefresh::Run(framework::EntityScene&,
                                                                 production::SpecialProductionLinePurchaseEvent a) {
    auto* view = ViewOf(a.data.Get());
    // Without a cat there is nothing to dress; one placed later takes the current skin in
    // PlaceCat.
    if (view && view->people) System::RefreshSkin(*view);
    co_return;
}

async::Task<> SpecialAdActionStartEventConductorViewRefresh::Run(framework::EntityScene&,
                                                                 offers::SpecialAdActionStartEvent a) {
    // For an EasyLike ad the lookup gives null and the skin stays; for a SeniorConductor ad it
    // leads through the ad's world to that world's conductor.
    auto* view = SeniorConductorViewOf(a.data.Get());
    if (view && view->people) System::RefreshSkin(*view);
    co_return;
}

async::Task<> SpecialAdActionStopEventConductorViewRefresh::Run(framework::EntityScene&,
                                                                offers::SpecialAdActionStopEvent a) {
    if (auto* view = SeniorConductorViewOf(a.data.Get())) System::StopSeniorConductorAction(*view);
    co_return;
}

} // namespace presentation
