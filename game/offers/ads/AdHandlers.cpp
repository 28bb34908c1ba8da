/*
 * Passes scene events on to the interstitial view and its loop. The handlers look up their target
 * afresh from the scene's AdComponent through ViewOf or LoopOf and do nothing when a link in that
 * chain is missing. They finish without waiting on anything; the co_return is there to make each a
 * coroutine that returns a task.
 */
#include "game/offers/ads/AdHandlers.h"

#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/ads/AdInterstitialLoopComponent.h"
#include "game/offers/ads/AdInterstitialViewComponent.h"

namespace offers {
namespace {

// Null until the game's entry has added the view, because it is never part of a loaded save.
AdInterstitialViewComponent* ViewOf(const framework::EntityScene& scene) {
    const AdComponent* ad = scene.GetComponent<AdComponent>();
    return ad ? ad->GetComponent<AdInterstitialViewComponent>() : nullptr;
}

// Walks from the ad state through the interstitial component to the loop, and gives null at the
// first missing link.
AdInterstitialLoopComponent* LoopOf(const framework::EntityScene& scene) {
    const AdComponent* ad = scene.GetComponent<AdComponent>();
    const AdInterstitialComponent* interstitial = ad ? AdComponentSystem::GetAdInterstitial(*ad) : nullptr;
    return interstitial ? AdInterstitialComponentSystem::GetAdInterstitialLoop(*interstitial) : nullptr;
}

// RemoveAllAdsPermanently publishes both removal events, so this can run twice in a row; Stop has
// to accept a loop that is already stopped.
void StopLoop(const framework::EntityScene& scene) {
    if (AdInterstitialLoopComponent* loop = LoopOf(scene)) AdInterstitialLoopComponentSystem::Stop(*loop);
}

} // namespace

async::Task<> AdInterstitialShowEventRefresh::Run(framework::EntityScene& scene, AdInterstitialShowEvent) {
    if (AdInterstitialViewComponent* view = ViewOf(scene)) {
        // Set before Show, so the view already counts as prepared when Show runs.
        view->prepareToShow = true;
        AdInterstitialViewComponentSystem::Show(*view);
    }
    co_return;
}

async::Task<> ShowWindowEventEventAdInterstitialShow::Run(framework::EntityScene& scene, economy::ShowWindowEvent a) {
    // A window opened before the view exists is not recorded, so a later hide event may name one
    // that was never added.
    if (AdInterstitialViewComponent* view = ViewOf(scene))
        AdInterstitialViewComponentSystem::AddOpenedUI(*view, a.windowName);
    co_return;
}

async::Task<> HideWindowEventAdInterstitialShow::Run(framework::EntityScene& scene, economy::HideWindowEvent a) {
    if (AdInterstitialViewComponent* view = ViewOf(scene))
        AdInterstitialViewComponentSystem::RemoveOpenedUI(*view, a.windowName);
    co_return;
}

async::Task<> TouchFingerDownEventAdInterstitialRefresh::Run(framework::EntityScene& scene,
                                                             economy::TouchFingerDownEvent) {
    AdInterstitialLoopComponent* loop = LoopOf(scene);
    // The idle component is looked up on each touch, and a touch without one changes nothing.
    if (auto* idle = loop ? loop->GetComponent<AdInterstitialLoopIdleSpeedUpComponent>() : nullptr)
        AdInterstitialLoopIdleSpeedUpComponentSystem::OnAction(*idle);
    co_return;
}

async::Task<> RemoveAdEventAdInterStop::Run(framework::EntityScene& scene, RemoveAdEvent) {
    StopLoop(scene);
    co_return;
}

async::Task<> RemoveInterstitialAdEventAdInterStop::Run(framework::EntityScene& scene, RemoveInterstitialAdEvent) {
    StopLoop(scene);
    co_return;
}

} // namespace offers
