#include "game/economy/RewardHelper.h"

#include <cstdint>
#include <string>

#include "game/economy/RewardGrants.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/LogPrinter.h"

namespace economy {
namespace {

using config::DocReward;
using config::ERewardType;

void GrantNothing(framework::EntityScene&, const DocReward&) {}

void PublishGift(framework::EntityScene& rootScene, const DocReward& reward) {
    framework::EntityEventSystem::Instance()->Publish(rootScene, GiftRewardEvent{reward});
}

void PublishUnlockGift(framework::EntityScene& rootScene, const DocReward& reward) {
    framework::EntityEventSystem::Instance()->Publish(rootScene, UnlockGiftRewardEvent{reward});
}

} // namespace

void RewardHelper::GetReward(framework::EntityScene& rootScene, const DocReward& data) {
    if (static_cast<uint32_t>(data.Type) >= RewardGrants::kSize) return;
    const RewardGrant* grant = framework::EntityEventSystem::Instance()->Slots<RewardGrants>().Find(data.Type);
    if (!grant) {
        framework::LogPrinter::Error("no grant for reward type " + std::string(RewardGrants::Name(data.Type)) +
                                     ", count " + std::to_string(data.Count) + " not granted");
        return;
    }
    (*grant)(rootScene, data);
}

void RewardHelper::GetRewards(framework::EntityScene& rootScene, std::span<const DocReward> dataList) {
    for (const DocReward& data : dataList)
        GetReward(rootScene, data);
    framework::EntityEventSystem::Instance()->Publish(
        rootScene, RewardsEvent{std::vector<DocReward>(dataList.begin(), dataList.end())});
}

void RegisterRewardGrants(framework::ClassList& classes) {
    auto& grants = classes.Slots<RewardGrants>();
    grants.Fill(ERewardType::None, &GrantNothing);
    grants.Fill(ERewardType::Prop, &GrantNothing);
    grants.Fill(ERewardType::Gift, &PublishGift);
    grants.Fill(ERewardType::GemPig, &GrantNothing);
    grants.Fill(ERewardType::UnlockGift, &PublishUnlockGift);
    grants.Fill(ERewardType::RandomGift, &GrantNothing);
}

} // namespace economy
