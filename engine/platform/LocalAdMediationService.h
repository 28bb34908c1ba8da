#pragma once

// The ad mediation service of a desktop or headless build: no network, ads that exist only in time. It
// runs on the engine frame time it is given: the service is ready at once, a load succeeds after a short
// delay, and a shown ad lasts a set time, then earns its reward (a rewarded one) and closes. Tests script
// what the next loads and shows of a format do; what is not scripted behaves as above.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AdMediationService.h"

namespace platform {

struct LocalAdSettings {
    double loadSeconds = 0.5;
    /// How long a shown ad lasts before it closes.
    double adSeconds = 5;
};

enum class LocalLoadOutcome : unsigned char { Loads, Fails };

enum class LocalShowOutcome : unsigned char {
    RewardThenClose, // plays to its end, earns its reward (a rewarded ad), then closes
    CloseThenReward, // plays to its end, closes, then earns its reward
    ClosedEarly,     // the player closes it halfway through: no reward
    FailsToShow,
};

class LocalAdMediationService final : public AdMediationService {
public:
    explicit LocalAdMediationService(LocalAdSettings settings = {});

    /// The outcome of the next load of `format` not yet scripted.
    void ScriptLoad(AdFormat format, LocalLoadOutcome outcome);
    /// The outcome of the next show of `format` not yet scripted.
    void ScriptShow(AdFormat format, LocalShowOutcome outcome);

    void Initialize(std::string_view sdkKey, AdMediationListener& listener) override;
    void Load(AdFormat format, std::string_view unitId) override;
    [[nodiscard]] bool IsReady(AdFormat format, std::string_view unitId) const override;
    void Show(AdFormat format, std::string_view unitId) override;
    void Update(double deltaSeconds) override;
    [[nodiscard]] const AdPlayback& Playback() const override { return playback_; }

private:
    enum class Notice : unsigned char { Initialized, Loaded, LoadFailed, Displayed, Hidden, DisplayFailed, Reward };

    struct Pending {
        double due;
        uint64_t order;
        Notice notice;
        AdFormat format;
        std::string unitId;
    };

    struct Unit {
        AdFormat format;
        std::string id;
        bool loading = false;
        bool loaded = false;
    };

    struct Script {
        std::deque<LocalLoadOutcome> loads;
        std::deque<LocalShowOutcome> shows;
    };

    Unit& UnitOf(AdFormat format, std::string_view unitId);
    [[nodiscard]] const Unit* FindUnit(AdFormat format, std::string_view unitId) const;
    Script& ScriptOf(AdFormat format) { return scripts_[format == AdFormat::Rewarded ? 0 : 1]; }
    void Schedule(double afterSeconds, Notice notice, AdFormat format, std::string_view unitId);
    void Deliver(const Pending& pending);

    LocalAdSettings settings_;
    AdMediationListener* listener_ = nullptr;
    double now_ = 0;
    uint64_t nextOrder_ = 0;
    std::vector<Pending> pending_; // by due time, then by the order they were scheduled
    std::vector<Unit> units_;
    Script scripts_[2];
    bool inShow_ = false; // from a show that succeeds until its ad is hidden
    double playbackEnd_ = 0;
    AdPlayback playback_;
};

} // namespace platform
