#pragma once

// The publisher's ad and analytics bundle: it holds the deployment settings, the ad mediation service and
// the device preferences, and runs the ad handler and the ad manager. It is a process-wide singleton that
// comes up with the process, apart from the game's own start-up: it initialises on its first frame (there
// is no consent step to wait for here) and then lives until the process ends. Each frame it moves the ad
// manager, the ad handler's load retries and the mediation service on by the engine frame time, which runs
// on while the game's clocks are paused for an ad. It also forwards custom analytics events.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/AdMediationService.h"
#include "engine/platform/DevicePreferences.h"
#include "game/framework/Singleton.h"
#include "game/offers/ads/AdCoordinator.h"
#include "game/offers/ads/AdsHandler.h"
#include "game/offers/ads/PublisherSettings.h"

namespace offers::publisher {

/// One parameter of an analytics event, in its ordinary text form: an integer in decimal digits, a text
/// as it is (an enumeration value goes as its member name).
class AnalyticsParameter {
public:
    AnalyticsParameter(std::string_view text) : text_(text) {}
    AnalyticsParameter(const char* text) : text_(text) {}
    AnalyticsParameter(const std::string& text) : text_(text) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) AnalyticsParameter(T value) : text_(std::to_string(value)) {}

    [[nodiscard]] const std::string& Text() const { return text_; }

private:
    std::string text_;
};

class PublisherBundle final : public framework::Singleton<PublisherBundle>, public framework::ISingletonUpdate {
public:
    /// The number of parameters an analytics event is meant to carry.
    static constexpr size_t maxEventCount = 4;
    /// The analytics event every ad event of the bundle goes out as, with the ad event's text.
    static constexpr std::string_view kAdEvent = "ad_aa_Total_Event";

    PublisherBundle(PublisherSettings settings, std::unique_ptr<platform::AdMediationService> ads,
                    std::unique_ptr<platform::DevicePreferences> preferences);

    /// Sends the design event `eventName` followed by ":" and each parameter's text. More than
    /// `maxEventCount` parameters are logged as an error and sent all the same.
    static void TrackCustomEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters);
    static void TrackCustomEvent(std::string_view eventName, std::initializer_list<AnalyticsParameter> parameters);
    /// An ad event of the bundle: `kAdEvent` with `text`. A display also goes to the ad report and to the
    /// attribution services.
    static void TrackAdEvent(std::string_view text);
    static void TrackAdDisplay(std::string_view text);

    [[nodiscard]] const PublisherSettings& Settings() const { return settings_; }
    [[nodiscard]] platform::AdMediationService& Ads() const { return *ads_; }
    [[nodiscard]] platform::DevicePreferences& Preferences() const { return *preferences_; }
    [[nodiscard]] AdsHandler& Handler() { return handler_; }
    [[nodiscard]] AdCoordinator& Coordinator() { return coordinator_; }
    /// Whole minutes of engine frame time since the bundle initialised.
    [[nodiscard]] int64_t PlayMinutes() const { return static_cast<int64_t>(playSeconds_ / 60); }

    void Update() override;
    void Dispose() override;

private:
    PublisherSettings settings_;
    std::unique_ptr<platform::AdMediationService> ads_;
    std::unique_ptr<platform::DevicePreferences> preferences_;
    AdsHandler handler_{*this};
    AdCoordinator coordinator_{*this};
    bool initialized_ = false;
    double playSeconds_ = 0;
};

/// The platform's app-rating prompt, as the bundle offers it.
namespace RatingPromptManager {

void ShowRate();

} // namespace RatingPromptManager

} // namespace offers::publisher
