#pragma once

// A recording fake of the rewarded-ad road. While it lives it is the installed road: every request is kept
// in order with its placement, and nothing is paid for until the test says the ad was watched. The road
// installed before is put back when it goes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/production/world/RewardedAdPort.h"

namespace testsupport {

class RecordingRewardedAds {
public:
    RecordingRewardedAds() : previous_(production::RewardedAds::Install(std::make_unique<Road>(*this))) {}
    ~RecordingRewardedAds() { production::RewardedAds::Install(std::move(previous_)); }

    RecordingRewardedAds(const RecordingRewardedAds&) = delete;
    RecordingRewardedAds& operator=(const RecordingRewardedAds&) = delete;

    struct Request {
        std::string placement;
        std::function<void()> onRewarded;
    };

    /// Every request, in the order it came; a watched one has run its action and holds none.
    std::vector<Request> requests;

    /// The player watched the ad of request `index` to its reward.
    void Watch(size_t index = 0) {
        std::function<void()> action = std::exchange(requests.at(index).onRewarded, nullptr);
        if (action) action();
    }

private:
    struct Road final : production::RewardedAdPort {
        explicit Road(RecordingRewardedAds& owner) : ads(owner) {}
        void ShowRewarded(std::string_view placement, std::function<void()> onRewarded) override {
            ads.requests.push_back({std::string(placement), std::move(onRewarded)});
        }
        [[nodiscard]] bool IsRewardAdEnable() const override { return true; }
        RecordingRewardedAds& ads;
    };

    std::unique_ptr<production::RewardedAdPort> previous_;
};

} // namespace testsupport
