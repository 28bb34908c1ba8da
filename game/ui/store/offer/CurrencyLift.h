#pragma once

// The currency bar stands above the windows that sell for currency (the store, the battle pass) while any
// of them is shown. Each such window raises the lift when it shows and lowers it when it hides; the bar
// hears ShowCurrencyEvent when the first of them raises it and HideCurrencyEvent when the last lowers it,
// so that closing one of two stacked windows leaves the bar above the other.

#include <vector>

#include "game/framework/Entity.h"
#include "game/framework/EntityScene.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui {

/// On the root scene: the windows holding the bar up now, each once.
class CurrencyLiftComponent final : public framework::Entity {
public:
    std::vector<UIWindowId> lifting;
};

namespace CurrencyLift {

/// `window` holds the bar up; the first holder publishes ShowCurrencyEvent. A holder already counted changes
/// nothing.
void Raise(framework::EntityScene& scene, UIWindowId window);
/// `window` lets go; the last holder publishes HideCurrencyEvent. A window that held nothing changes nothing.
void Lower(framework::EntityScene& scene, UIWindowId window);

} // namespace CurrencyLift
} // namespace ui
