/*
 * Turns a configured reward into game state by looking up a function for its kind in a slot table
 * and calling it. RegisterRewardGrants has to fill the table before rewards arrive; GetReward then
 * dispatches one entry, and GetRewards sends a list through it and announces the whole list
 * afterwards. Currencies go to the wallet through NumericHelper, backpack items go into a pocket
 * found on the root scene, and the two gift kinds leave as events for their listeners to carry
 * out.
 */
#include "game/economy/RewardHelper.h"

#include <cstdint>
#include <string>

#include "game/economy/BackpackComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/RewardGrants.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/LogPrinter.h"

namespace economy {
namespace {

using config::DocReward;
using config::ERewardType;

// Occupies the slot of a kind that gives nothing here, so GetReward finds a function to call and
// does not log the kind as an error.
void GrantNothing(framework::EntityScene&, const DocReward&) {}

void GrantMoney(framework::EntityScene&, const DocReward& reward) {
    // Money travels in the double field of the currency entry with the integer field at 0; gems
    // and musical coins do the reverse.
    NumericHelper::AddCurrency({CurrencyType::Money, static_cast<double>(reward.Count), 0});
}

void GrantGem(framework::EntityScene&, const DocReward& reward) {
    NumericHelper::AddCurrency({CurrencyType::Gem, 0, reward.Count});
}

void GrantMusicalCoin(framework::EntityScene&, const DocReward& reward) {
    NumericHelper::AddCurrency({CurrencyType::MusicalCoin, 0, reward.Count});
}

/// A pocket the reward names but the backpack does not have: the reward is logged, not dropped unseen.
void NoPocket(const DocReward& reward, const char* which) {
    framework::LogPrinter::Error(std::string("no backpack pocket for reward ") + which + " " +
                                 std::to_string(reward.Id) + ", count " + std::to_string(reward.Count) +
                                 " not granted");
}

void GrantAdTicket(framework::EntityScene& rootScene, const DocReward& reward) {
    const auto* backpack = rootScene.GetComponent<BackpackComponent>();
    // Found by kind, so the reward's Id plays no part in the choice and appears only in the log. A
    // missing backpack ends the same way as a missing pocket.
    Pocket* pocket = backpack ? BackpackComponentSystem::GetChildByType(*backpack, ERewardType::AdTicket) : nullptr;
    if (!pocket) return NoPocket(reward, "AdTicket");
    PocketSystem::Add(*pocket, reward.Count);
}

void GrantAlarmClock(framework::EntityScene& rootScene, const DocReward& reward) {
    const auto* backpack = rootScene.GetComponent<BackpackComponent>();
    // Found by the reward's Id, unlike the ad ticket, so the Id must be that of an existing
    // pocket.
    Pocket* pocket = backpack ? BackpackComponentSystem::GetChild(*backpack, reward.Id) : nullptr;
    if (!pocket) return NoPocket(reward, "AlarmClock");
    PocketSystem::Add(*pocket, reward.Count);
}

void PublishGift(framework::EntityScene& rootScene, const DocReward& reward) {
    framework::EntityEventSystem::Instance()->Publish(rootScene, GiftRewardEvent{reward});
}

void PublishUnlockGift(framework::EntityScene& rootScene, const DocReward& reward) {
    framework::EntityEventSystem::Instance()->Publish(rootScene, UnlockGiftRewardEvent{reward});
}

} // namespace

void RewardHelper::GetReward(framework::EntityScene& rootScene, const DocReward& data) {
    // The unsigned cast lets one test reject both ends: a value of -1 would become 4294967295. It
    // must come before the lookup and before Name, which both take the kind.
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
    // The event carries its own copy, as the span only borrows the caller's entries. It is
    // published for an empty list too, and it includes entries that were logged instead of
    // granted.
    framework::EntityEventSystem::Instance()->Publish(
        rootScene, RewardsEvent{std::vector<DocReward>(dataList.begin(), dataList.end())});
}

// Star, PassPoints, AudieceLimit and AutoLikeMachine get no slot here; until another subsystem
// fills theirs, GetReward logs them as errors.
void RegisterRewardGrants(framework::ClassList& classes) {
    auto& grants = classes.Slots<RewardGrants>();
    grants.Fill(ERewardType::None, &GrantNothing);
    grants.Fill(ERewardType::Money, &GrantMoney);
    grants.Fill(ERewardType::Gem, &GrantGem);
    grants.Fill(ERewardType::Prop, &GrantNothing);
    grants.Fill(ERewardType::Gift, &PublishGift);
    grants.Fill(ERewardType::AdTicket, &GrantAdTicket);
    grants.Fill(ERewardType::MusicalCoin, &GrantMusicalCoin);
    grants.Fill(ERewardType::AlarmClock, &GrantAlarmClock);
    grants.Fill(ERewardType::GemPig, &GrantNothing);
    grants.Fill(ERewardType::UnlockGift, &PublishUnlockGift);
    grants.Fill(ERewardType::RandomGift, &GrantNothing);
}

} // namespace economy
