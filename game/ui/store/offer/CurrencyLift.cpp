/*
 * Keeps a list of holding windows in a component on the scene and publishes only when that list
 * leaves or returns to empty. If the store raises, the battle pass raises and the store lowers,
 * the sizes are 1, 2, 1 and only the first step publishes.
 */
#include "game/ui/store/offer/CurrencyLift.h"

#include <algorithm>

#include "game/framework/EntityEventSystem.h"
#include "game/ui/framework/windows/UICurrencyBar.h"

namespace ui {
namespace {

CurrencyLiftComponent& LiftOf(framework::EntityScene& scene) {
    if (auto* lift = scene.GetComponent<CurrencyLiftComponent>()) return *lift;
    return scene.AddComponent<CurrencyLiftComponent>();
}

template <class Event> void Publish(framework::EntityScene& scene) {
    // Without an event system the list still changes and the event is dropped.
    if (framework::EntityEventSystem* events = framework::EntityEventSystem::Instance())
        events->Publish(scene, Event{});
}

} // namespace

void CurrencyLift::Raise(framework::EntityScene& scene, UIWindowId window) {
    std::vector<UIWindowId>& lifting = LiftOf(scene).lifting;
    if (std::ranges::find(lifting, window) != lifting.end()) return;
    lifting.push_back(window);
    if (lifting.size() == 1) Publish<ShowCurrencyEvent>(scene);
}

void CurrencyLift::Lower(framework::EntityScene& scene, UIWindowId window) {
    std::vector<UIWindowId>& lifting = LiftOf(scene).lifting;
    // Without this return, lowering a window that held nothing would publish a hide for a list
    // that was already empty.
    if (std::erase(lifting, window) == 0) return;
    if (lifting.empty()) Publish<HideCurrencyEvent>(scene);
}

} // namespace ui
