#pragma once

// What the scene's flying gifts will do, for model tests until the scene exists. Every gift the model sends
// (FlyingObjectViews) stays in the air for TbCommonConfig.FlyingObjectTotalTime seconds of the unscaled
// game clock, so it stands still while an ad is on screen. A test taps it while it flies: the flight ends
// and the gift window opens for its bonus (`giftWindow`); the test then plays the window's part. A gift
// left alone leaves the screen untapped: its bonus goes back to the pool and the next flight is scheduled.
// The driver also stands in for the main window's sale collection (SaleCollection), counting each one.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/economy/feature/FeatureClock.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityRef.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/offers/timed/FlyingObject.h"
#include "game/offers/timed/FlyingObjectPorts.h"
#include "game/offers/timed/FlyingObjectSystem.h"

namespace testsupport {

class FlyingObjectDriver {
public:
    FlyingObjectDriver()
        : replacedViews_(offers::FlyingObjectViews::Install(std::make_unique<Views>(*this))),
          replacedSale_(offers::SaleCollection::Install(std::make_unique<Sale>(*this))) {}
    ~FlyingObjectDriver() {
        // Flights still in the air end with the driver.
        ending_.Cancel();
        offers::FlyingObjectViews::Install(std::move(replacedViews_));
        offers::SaleCollection::Install(std::move(replacedSale_));
    }
    FlyingObjectDriver(const FlyingObjectDriver&) = delete;
    FlyingObjectDriver& operator=(const FlyingObjectDriver&) = delete;

    /// The types whose gifts are in the air, in the order they took off.
    [[nodiscard]] std::vector<config::EFlyingObjectType> Flying() const {
        std::vector<config::EFlyingObjectType> types;
        for (const Flight& flight : flights_)
            if (const offers::FlyingObject* bonus = flight.bonus.Get()) types.push_back(bonus->Type());
        return types;
    }

    /// Taps the gift of `type` while it flies: its flight ends and the gift window opens for its bonus.
    /// False when no gift of that type is in the air.
    bool Tap(config::EFlyingObjectType type) {
        const auto flight = std::find_if(flights_.begin(), flights_.end(), [type](const Flight& one) {
            const offers::FlyingObject* bonus = one.bonus.Get();
            return bonus && bonus->Type() == type;
        });
        if (flight == flights_.end()) return false;
        giftWindow = flight->bonus;
        flights_.erase(flight);
        return true;
    }

    framework::EntityRef<offers::FlyingObject> giftWindow; // the bonus of the last tapped gift
    std::vector<std::string> prefabs;                      // every flight's template, in order
    int gone = 0;                                          // gifts that left the screen untapped
    int sales = 0;                                         // sale-pot collections of the main window

private:
    struct Flight {
        framework::EntityRef<offers::FlyingObject> bonus;
        int number = 0;
    };

    struct Views final : offers::FlyingObjectViewPort {
        explicit Views(FlyingObjectDriver& owner) : driver(owner) {}
        void Load(offers::FlyingObject& bonus, std::string_view prefabPath) override {
            driver.prefabs.emplace_back(prefabPath);
            const int number = ++driver.launched_;
            driver.flights_.push_back({bonus, number});
            driver.Fly(number, driver.ending_).Forget();
        }
        [[nodiscard]] bool HasView(const offers::FlyingObject& bonus) const override {
            return std::any_of(driver.flights_.begin(), driver.flights_.end(),
                               [&](const Flight& flight) { return flight.bonus.Get() == &bonus; });
        }
        FlyingObjectDriver& driver;
    };

    struct Sale final : offers::SaleCollectionPort {
        explicit Sale(FlyingObjectDriver& owner) : driver(owner) {}
        void OnSaleMoney() override { ++driver.sales; }
        FlyingObjectDriver& driver;
    };

    async::Task<> Fly(int number, async::CancellationToken ending) {
        const double ms = economy::LoadedTables().Get<config::TbCommonConfig>()->FlyingObjectTotalTime * 1000.0;
        co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(), ms, ending);
        if (ending.IsCancelled()) co_return;
        const auto flight = std::find_if(flights_.begin(), flights_.end(),
                                         [number](const Flight& one) { return one.number == number; });
        if (flight == flights_.end()) co_return; // tapped
        const framework::EntityRef<offers::FlyingObject> bonus = flight->bonus;
        flights_.erase(flight);
        ++gone;
        offers::FlyingObject* live = bonus.Get();
        offers::FlyingObjectComponent* component = live ? offers::FlyingObjectSystem::GetComponent(*live) : nullptr;
        if (!component) co_return;
        offers::FlyingObjectComponentSystem::AddTemp(*component, *live);
        offers::FlyingObjectComponentSystem::StartReappear(*component);
    }

    std::vector<Flight> flights_;
    int launched_ = 0;
    async::CancellationToken ending_;
    std::unique_ptr<offers::FlyingObjectViewPort> replacedViews_;
    std::unique_ptr<offers::SaleCollectionPort> replacedSale_;
};

} // namespace testsupport
