#pragma once

// What the flying objects ask of the scene and of the main window: the flight of a gift across the screen,
// and the main window's collection of the sale pot. The scene installs the flight, the main window its
// collection; until they do, nothing flies and nothing is collected.

#include <string>
#include <string_view>

#include "game/economy/Port.h"
#include "game/framework/LogPrinter.h"

namespace offers {

class FlyingObject;

class FlyingObjectViewPort {
public:
    virtual ~FlyingObjectViewPort() = default;

    /// Sends the bonus's gift across the screen, made from `prefabPath`. A tap opens the gift window for the
    /// bonus and ends the flight; a gift that leaves the screen untapped goes back to the pool
    /// (FlyingObjectComponentSystem::AddTemp, then StartReappear).
    virtual void Load(FlyingObject& bonus, std::string_view prefabPath) = 0;
    /// The bonus's gift is in the air.
    [[nodiscard]] virtual bool HasView(const FlyingObject& bonus) const = 0;
};

/// No scene: no gift flies.
class NullFlyingObjectViewPort final : public FlyingObjectViewPort {
public:
    void Load(FlyingObject&, std::string_view prefabPath) override {
        framework::LogPrinter::Info("no scene views: FlyingObjectView " + std::string(prefabPath));
    }
    [[nodiscard]] bool HasView(const FlyingObject&) const override { return false; }
};

using FlyingObjectViews = economy::Port<FlyingObjectViewPort, NullFlyingObjectViewPort>;

class SaleCollectionPort {
public:
    virtual ~SaleCollectionPort() = default;

    /// What the main window's sale button does: the current world's pot into the wallet.
    virtual void OnSaleMoney() = 0;
};

/// No main window: nothing is collected.
class NullSaleCollectionPort final : public SaleCollectionPort {
public:
    void OnSaleMoney() override { framework::LogPrinter::Info("no main window: OnSaleMoney"); }
};

using SaleCollection = economy::Port<SaleCollectionPort, NullSaleCollectionPort>;

} // namespace offers
