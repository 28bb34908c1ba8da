#pragma once

// The main window's bindings that drive the live stream's widgets themselves: each like batch plays the
// like panel's wave and the window's rising emoji, each sent gift makes one bubble, the start and the stop
// of the Number One action give the top gifters new faces, and each finger-down on the bare game screen is
// offered to the tap combo. Like the window's other bindings they look the loaded main window up on every
// event and do nothing without it; they are registered after those, so that the backpack button's binding
// of a sent gift runs before the bubble's.

#include "engine/async/Task.h"
#include "game/economy/ViewPort.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntityScene.h"
#include "game/production/live/LiveEvents.h"

namespace ui {

template <class T> class NumberOneActionRefresh : public framework::AEvent<T> {
protected:
    async::Task<> Run(framework::EntityScene& scene, T) override;
};
class NumberOneActionStartEventUIMainRefresh final
    : public NumberOneActionRefresh<production::NumberOneActionStartEvent> {};
class NumberOneActionStopEventUIMainRefresh final
    : public NumberOneActionRefresh<production::NumberOneActionStopEvent> {};

class LiveLikeAddEventUIMainRefresh final : public framework::AEvent<production::LiveLikeAddEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::LiveLikeAddEvent a) override;
};

class SendLiveGiftEventUIMainRefresh final : public framework::AEvent<production::SendLiveGiftEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::SendLiveGiftEvent a) override;
};

/// Only while no window but the main window, the currency bar and the rest break's tip is open.
class TouchFingerDownEventUIMainRefresh final : public framework::AEvent<economy::TouchFingerDownEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::TouchFingerDownEvent a) override;
};

} // namespace ui
