/*
 * Gives the offer families their shared lookups, with two ways to fail: a missing component
 * throws, since the entity was built wrongly, while an empty reward set is logged and answered
 * with null.
 */
#include "game/offers/store/StoreItemHelper.h"

#include <stdexcept>
#include <string>

#include "game/framework/LogPrinter.h"

namespace offers::StoreItemHelper {

int32_t ConfigIdOf(const framework::Entity& item) {
    const auto* id = item.GetComponent<economy::ConfigIdComponent>();
    if (!id) throw std::logic_error("a store item without its row id: " + std::string(item.Type().ShortName()));
    return id->configId;
}

economy::ConfigIdChildDictComponent& ChildDictOf(const framework::Entity& family) {
    auto* dict = family.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("a store family without its offers: " + std::string(family.Type().ShortName()));
    return *dict;
}

const config::DocReward* CheckedFirstReward(const config::DocRewardSet& set, std::string_view offer) {
    // Points into `set` itself, so the result is good only while the set lives and its list stays
    // unchanged.
    if (!set.RewardList.empty()) return &set.RewardList.front();
    framework::LogPrinter::Error("the reward set of " + std::string(offer) + " is empty; nothing was taken or granted");
    return nullptr;
}

} // namespace offers::StoreItemHelper
