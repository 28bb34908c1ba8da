#pragma once

// Reward rows as a test writes them out: one reward, and a set of rewards as a row holds it.

#include <cstdint>
#include <vector>

#include "game/config/SharedRecords.h"

namespace testsupport {

inline config::DocReward Reward(config::ERewardType type, int32_t count, int32_t id = 0) {
    config::DocReward reward;
    reward.Id = id;
    reward.Type = type;
    reward.Count = count;
    return reward;
}

inline config::DocRewardSet Rewards(std::vector<config::DocReward> rewards) {
    config::DocRewardSet set;
    set.RewardList.assign(rewards.begin(), rewards.end());
    return set;
}

} // namespace testsupport
