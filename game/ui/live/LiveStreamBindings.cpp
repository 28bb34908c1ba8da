/*
 * Passes game events on to the widgets of the main window. Each handler looks up the loaded window
 * and the widget in its slot at the moment the event arrives, and keeps no pointer between events.
 * A missing window or widget is skipped without an error, so events may come before the window is
 * loaded.
 */
#include "game/ui/live/LiveStreamBindings.h"

#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialViewComponent.h"
#include "game/ui/live/ESLiveGiftRank.h"
#include "game/ui/live/LiveGifts.h"
#include "game/ui/live/LiveLikes.h"
#include "game/ui/main/MainBindings.h"

namespace ui {
namespace {

// The main window's widget in `slot`, when the window is loaded and its layout has the widget.
template <class W> W* MainWidget(framework::EntityScene& scene, MainSlot slot) {
    UIMain* main = LoadedMain(scene);
    UIMainViewComponent* view = main ? main->GetComponent<UIMainViewComponent>() : nullptr;
    // The cast gives null for an empty slot as well as for one holding another widget type, so
    // callers need only one test.
    return view ? dynamic_cast<W*>(view->Hosted(slot)) : nullptr;
}

bool OtherWindowOpen(const framework::EntityScene& scene) {
    const auto* ad = scene.GetComponent<offers::AdComponent>();
    const auto* interstitial = ad ? ad->GetComponent<offers::AdInterstitialViewComponent>() : nullptr;
    // Without the ad components this reports no open window, and taps go through to the combo.
    return interstitial && offers::AdInterstitialViewComponentSystem::CheckHasOpenUI(*interstitial);
}

} // namespace

// The event value is unnamed because start and stop are handled alike; only its type tells them
// apart.
template <class T> async::Task<> NumberOneActionRefresh<T>::Run(framework::EntityScene& scene, T) {
    kMainRefresh(scene);
    if (auto* rank = MainWidget<ESLiveGiftRank>(scene, MainSlot::LiveGiftRank)) ESLiveGiftRankSystem::RandomItem(*rank);
    co_return;
}

template class NumberOneActionRefresh<production::NumberOneActionStartEvent>;
template class NumberOneActionRefresh<production::NumberOneActionStopEvent>;

async::Task<> LiveLikeAddEventUIMainRefresh::Run(framework::EntityScene& scene, production::LiveLikeAddEvent a) {
    UIMain* main = LoadedMain(scene);
    if (!main) co_return;
    // The panel is optional: without it the wave is left out, but the main window still gets its
    // effect and its refresh.
    if (auto* panel = MainWidget<ESLiveLike>(scene, MainSlot::LiveLike))
        ESLiveLikeSystem::LikeEffect(*panel, a.addCount);
    UIMainSystem::CreateLiveLikeEffect(*main, a.addCount);
    UIMainSystem::Refresh(*main);
}

async::Task<> SendLiveGiftEventUIMainRefresh::Run(framework::EntityScene& scene, production::SendLiveGiftEvent a) {
    // The event holds a reference to the gift, which may be gone by now; then no bubble is made.
    production::LiveGift* gift = a.data.Get();
    auto* area = gift ? MainWidget<ESLiveGift>(scene, MainSlot::LiveGift) : nullptr;
    if (area) ESLiveGiftSystem::CreateGiftItem(*area, *gift, a.count);
    co_return;
}

async::Task<> TouchFingerDownEventUIMainRefresh::Run(framework::EntityScene& scene, economy::TouchFingerDownEvent a) {
    // A finger-down may land on a window lying over the main one, and such a tap must not count as
    // a like.
    if (OtherWindowOpen(scene)) co_return;
    if (auto* combo = MainWidget<ESLikeCombo>(scene, MainSlot::LikeCombo))
        ESLikeComboSystem::OnCombo(*combo, {a.screenX, a.screenY});
}

} // namespace ui
