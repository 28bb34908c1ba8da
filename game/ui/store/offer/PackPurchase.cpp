/*
 * Builds the context entity that the reward popup reads, as a child of the owner or of a list
 * under it. Without bonus gems the set's own rewards serve as they are; with them, the rewards are
 * copied first, so that a row can be added without changing the shared configuration.
 */
#include "game/ui/store/offer/PackPurchase.h"

#include "game/ui/framework/widgets/RewardItems.h"

namespace ui {

std::shared_ptr<framework::Entity> PackPurchase::RewardPopupData(framework::Entity& owner,
                                                                 const config::DocRewardSet& set, bool isDouble,
                                                                 int32_t bonusGems) {
    if (bonusGems <= 0) return UIRewardImportDataFactory::New(owner, set, isDouble).shared_from_this();
    auto& list = owner.AddChild<PopupRewardList>();
    list.rewards.assign(set.RewardList.begin(), set.RewardList.end());
    config::DocReward gems;
    gems.Type = config::ERewardType::Gem;
    gems.Image = "T_Reward_Gem";
    gems.Count = bonusGems;
    // A set of three rewards with bonusGems 50 gives four rows, the last one 50 gems.
    list.rewards.push_back(gems);
    // The record is the list's child, so the rows it points at live as long as it does.
    UIRewardImportData& data = UIRewardImportDataFactory::New(list, set, isDouble);
    // Assigned after the last push_back, since growing the vector could move the rows.
    data.RewardList = list.rewards;
    return data.shared_from_this();
}

std::shared_ptr<framework::Entity> PackPurchase::PictureOnlyPopupData(framework::Entity& owner,
                                                                      const config::DocRewardSet& set) {
    UIRewardImportData& data = UIRewardImportDataFactory::New(owner, set, false);
    data.RewardList = {};
    return data.shared_from_this();
}

} // namespace ui
