#pragma once

// What the ad windows will do, for model tests until the ad windows exist: a window port that tells the
// model of every window shown and hidden (ShowWindowEvent, HideWindowEvent), as the window manager will,
// and plays the ad windows' part on the unscaled game clock:
// - UIAdInterstitialTip hides itself after its countdown (AdInterstitialViewComponent.uiTipDuration);
// - UIRest stops the interstitial loop when it opens; after TbAdConfig.HaveARestDuration it shows an
//   interstitial (when one is loaded and interstitials are on), adds HaveARestRewardValue gems, restarts
//   the loop and hides itself;
// - UIAdNotReady hides itself after 2000 ms.
// Other windows go on to the port the driver replaced (the window manager, where there is one): a window it
// shows is its; the rest the driver keeps open until the test hides them. Every request is recorded
// ("ShowWindow UIRest").

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/WindowPort.h"
#include "game/economy/feature/FeatureClock.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/ads/AdInterstitialLoopComponent.h"
#include "game/offers/ads/AdInterstitialViewComponent.h"

namespace testsupport {

class AdWindowsDriver {
public:
    explicit AdWindowsDriver(framework::EntityScene& rootScene)
        : scene_(rootScene), previous_(economy::Windows::Install(std::make_unique<Port>(*this))) {}
    ~AdWindowsDriver() { economy::Windows::Install(std::move(previous_)); }
    AdWindowsDriver(const AdWindowsDriver&) = delete;
    AdWindowsDriver& operator=(const AdWindowsDriver&) = delete;

    /// Opens a window as the player would (the store, say): the model hears of it.
    void Open(economy::WindowType type) { Show(type); }
    void Close(economy::WindowType type) { Hide(type); }
    [[nodiscard]] bool IsOpen(economy::WindowType type) const { return open_.contains(type); }

    std::vector<std::string> calls;

private:
    struct Port final : economy::WindowPort {
        explicit Port(AdWindowsDriver& owner) : driver(owner) {}
        async::Task<> ShowWindow(economy::WindowType type, framework::Entity* context) override {
            if (driver.Forwards(type)) {
                co_await driver.previous_->ShowWindow(type, context);
                if (driver.previous_->IsWindowOpen(type)) {
                    driver.calls.push_back("ShowWindow " + std::string(economy::WindowName(type)));
                    co_return;
                }
            }
            driver.Show(type);
        }
        void HideWindow(economy::WindowType type) override {
            if (driver.Forwards(type)) driver.previous_->HideWindow(type);
            driver.Hide(type);
        }
        [[nodiscard]] bool IsWindowOpen(economy::WindowType type) const override {
            return driver.IsOpen(type) || (driver.Forwards(type) && driver.previous_->IsWindowOpen(type));
        }
        void RefreshWindow(economy::WindowType type) override {
            if (driver.Forwards(type)) driver.previous_->RefreshWindow(type);
        }
        AdWindowsDriver& driver;
    };

    // The windows whose part the driver plays itself; the others go on to the replaced port, when there is one.
    [[nodiscard]] bool Forwards(economy::WindowType type) const {
        const bool plays = type == economy::WindowType::UIAdInterstitialTip || type == economy::WindowType::UIRest ||
                           type == economy::WindowType::UIAdNotReady;
        return !plays && previous_;
    }

    template <class Event> void Tell(economy::WindowType type) {
        framework::EntityEventSystem::Instance()->Publish(scene_, Event{std::string(economy::WindowName(type))});
    }

    void Show(economy::WindowType type) {
        calls.push_back("ShowWindow " + std::string(economy::WindowName(type)));
        if (!open_.insert(type).second) return;
        ++shown_[type];
        Tell<economy::ShowWindowEvent>(type);
        switch (type) {
        case economy::WindowType::UIAdInterstitialTip:
            HideAfter(type, InterstitialView() ? InterstitialView()->uiTipDuration : 0).Forget();
            break;
        case economy::WindowType::UIRest:
            if (auto* loop = Loop()) offers::AdInterstitialLoopComponentSystem::Stop(*loop);
            RestBreak().Forget();
            break;
        case economy::WindowType::UIAdNotReady:
            HideAfter(type, 2000).Forget();
            break;
        default:
            break;
        }
    }

    void Hide(economy::WindowType type) {
        calls.push_back("HideWindow " + std::string(economy::WindowName(type)));
        if (open_.erase(type) == 0) return;
        Tell<economy::HideWindowEvent>(type);
    }

    // A window that hides itself: unless it was hidden (and perhaps shown again) meanwhile.
    async::Task<> HideAfter(economy::WindowType type, double ms) {
        const int showing = shown_[type];
        co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(), ms);
        if (IsOpen(type) && shown_[type] == showing) Hide(type);
    }

    async::Task<> RestBreak() {
        const config::DocAdConfig& config = *economy::LoadedTables().Get<config::TbAdConfig>();
        co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(),
                                                                 static_cast<double>(config.HaveARestDuration));
        const offers::AdComponent* ad = scene_.GetComponent<offers::AdComponent>();
        if (offers::ADSdkWrapper::IsInterstitialADReady() && ad &&
            offers::AdComponentSystem::IsInterstitialAdEnable(*ad))
            if (auto* view = InterstitialView()) offers::AdInterstitialViewComponentSystem::RealShowInterstitial(*view);
        economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, config.HaveARestRewardValue});
        if (auto* loop = Loop()) offers::AdInterstitialLoopComponentSystem::ReStart(*loop);
        Hide(economy::WindowType::UIRest);
    }

    [[nodiscard]] offers::AdInterstitialViewComponent* InterstitialView() const {
        const offers::AdComponent* ad = scene_.GetComponent<offers::AdComponent>();
        return ad ? ad->GetComponent<offers::AdInterstitialViewComponent>() : nullptr;
    }
    [[nodiscard]] offers::AdInterstitialLoopComponent* Loop() const {
        const offers::AdComponent* ad = scene_.GetComponent<offers::AdComponent>();
        const offers::AdInterstitialComponent* interstitial =
            ad ? offers::AdComponentSystem::GetAdInterstitial(*ad) : nullptr;
        return interstitial ? offers::AdInterstitialComponentSystem::GetAdInterstitialLoop(*interstitial) : nullptr;
    }

    framework::EntityScene& scene_;
    std::set<economy::WindowType> open_;
    std::map<economy::WindowType, int> shown_; // how often each window was shown
    std::unique_ptr<economy::WindowPort> previous_;
};

} // namespace testsupport
