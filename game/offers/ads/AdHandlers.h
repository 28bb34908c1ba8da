#pragma once

// The ads family's event handlers: the rest break on the loop's event, the open windows that hold a break
// back, the touches that end the idle speed-up, and the removals that stop the loop.

#include "engine/async/Task.h"
#include "game/economy/ViewPort.h"
#include "game/economy/WindowPort.h"
#include "game/framework/AEvent.h"
#include "game/offers/ads/AdEvents.h"

namespace offers {

class AdInterstitialShowEventRefresh final : public framework::AEvent<AdInterstitialShowEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, AdInterstitialShowEvent a) override;
};

class ShowWindowEventEventAdInterstitialShow final : public framework::AEvent<economy::ShowWindowEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::ShowWindowEvent a) override;
};

class HideWindowEventAdInterstitialShow final : public framework::AEvent<economy::HideWindowEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::HideWindowEvent a) override;
};

class TouchFingerDownEventAdInterstitialRefresh final : public framework::AEvent<economy::TouchFingerDownEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::TouchFingerDownEvent a) override;
};

class RemoveAdEventAdInterStop final : public framework::AEvent<RemoveAdEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, RemoveAdEvent a) override;
};

class RemoveInterstitialAdEventAdInterStop final : public framework::AEvent<RemoveInterstitialAdEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, RemoveInterstitialAdEvent a) override;
};

} // namespace offers
