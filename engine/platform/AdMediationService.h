#pragma once

// The ad mediation service: rewarded and interstitial ad units that are loaded, asked whether they are ready
// and shown. Everything the service has to tell (initialised, loaded, load failed, displayed, hidden, failed
// to display, reward earned) reaches its one listener on the main thread, from Update, which the frame loop
// calls once per frame with the engine frame's duration. A desktop or headless build runs the local service
// (LocalAdMediationService.h) in place of a network one.

#include <string_view>

namespace platform {

enum class AdFormat : unsigned char { Rewarded, Interstitial };

[[nodiscard]] constexpr std::string_view AdFormatName(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

/// Hears the service's notices, each for the ad unit it concerns.
class AdMediationListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnAdLoaded(AdFormat format, std::string_view unitId) = 0;
    virtual void OnAdLoadFailed(AdFormat format, std::string_view unitId) = 0;
    virtual void OnAdDisplayed(AdFormat format, std::string_view unitId) = 0;
    virtual void OnAdHidden(AdFormat format, std::string_view unitId) = 0;
    virtual void OnAdDisplayFailed(AdFormat format, std::string_view unitId) = 0;
    /// A rewarded ad earned its reward; it may come before or after the ad is hidden.
    virtual void OnRewardEarned(std::string_view unitId) = 0;

protected:
    ~AdMediationListener() = default;
};

/// The ad that the service itself has on screen, for a backend that draws it: the local service shows no
/// picture of its own, so a window backend draws a full-screen placeholder with the seconds left. A
/// service that draws its ads itself reports none.
struct AdPlayback {
    bool showing = false;
    AdFormat format = AdFormat::Rewarded;
    double secondsLeft = 0;
};

class AdMediationService {
public:
    virtual ~AdMediationService() = default;

    /// Starts the service with the SDK key (never logged); OnInitialized follows. `listener` must outlive
    /// the service or the next Initialize.
    virtual void Initialize(std::string_view sdkKey, AdMediationListener& listener) = 0;
    /// Asks for an ad of the unit; OnAdLoaded or OnAdLoadFailed follows. Nothing happens while the unit has
    /// an ad or one is on its way.
    virtual void Load(AdFormat format, std::string_view unitId) = 0;
    [[nodiscard]] virtual bool IsReady(AdFormat format, std::string_view unitId) const = 0;
    /// Shows the unit's loaded ad (OnAdDisplayed, later OnAdHidden), or fails (OnAdDisplayFailed).
    virtual void Show(AdFormat format, std::string_view unitId) = 0;
    /// Delivers the notices that are due after `deltaSeconds` more of engine frame time.
    virtual void Update(double deltaSeconds) = 0;
    [[nodiscard]] virtual const AdPlayback& Playback() const = 0;
};

/// The service the running game uses, for readers such as a window backend; null while none runs.
[[nodiscard]] AdMediationService* AdMediation();
/// Installs the running service (null: none). The caller keeps ownership and keeps it alive while installed.
void InstallAdMediation(AdMediationService* service);

} // namespace platform
