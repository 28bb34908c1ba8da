#include "game/ui/store/offer/PackPurchase.h"

#include "game/ui/framework/widgets/RewardItems.h"

namespace ui {

std::shared_ptr<framework::Entity> PackPurchase::RewardPopupData(framework::Entity& owner,
                                                                 const config::DocRewardSet& set, bool isDouble,
                                                                 int32_t bonusGems) {
    UIRewardImportData& data = UIRewardImportDataFactory::New(owner, set, isDouble);
    if (bonusGems <= 0) return data.shared_from_this();
    // The list is the record's child, so the rows the record points at live as long as it does and go with it.
    auto& list = data.AddChild<PopupRewardList>();
    list.rewards.assign(set.RewardList.begin(), set.RewardList.end());
    config::DocReward gems;
    gems.Type = config::ERewardType::Gem;
    gems.Image = "T_Reward_Gem";
    gems.Count = bonusGems;
    list.rewards.push_back(gems);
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
