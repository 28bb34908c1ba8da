#pragma once

// The asset keys no configuration row names: one getter per asset, each its key as the reference map knows
// it, and the table of all of them with the road each is used on, from which content-check proves that
// every key leads to the kind of asset its road needs. The keys are case-sensitive and used exactly as
// written ("GuideThreeDUI" and "UIFlyBPPoint" differ from their getters' names).

#include <array>
#include <cstdint>
#include <string_view>

namespace presentation {

/// How the game uses one of its own keys, and so what the key's asset must be.
enum class AssetRoad : uint8_t {
    Pool,        // a template fetched from and recycled into the scene-object pool
    Instantiate, // a template instantiated by its owner and released when the owner goes
    Sprite,      // a sprite loaded by key
    Settings,    // a settings asset loaded by key
    Sound,       // a one-shot sound: a template with an audio source and its clip
    Node,        // the name of a child node, not an asset
};

struct ResourcesPathWrap {
    static constexpr std::string_view RichTextSettings() { return "RichTextSettings"; }
    static constexpr std::string_view ItemClickParticle() { return "ItemClickParticle"; }
    static constexpr std::string_view ItemPriceText() { return "ItemPriceText"; }
    static constexpr std::string_view GuideUI() { return "GuideUI"; }
    static constexpr std::string_view GuideUIThreeD() { return "GuideThreeDUI"; }
    static constexpr std::string_view ThreeDCanvas() { return "3DCanvas"; }
    static constexpr std::string_view MoneySound() { return "钱音效"; }
    static constexpr std::string_view UpgradeSound() { return "升级音效"; }
    static constexpr std::string_view TurnTableRedArea() { return "转盘界面_红色区域"; }
    static constexpr std::string_view TurnTableYellowArea() { return "转盘界面_黄色区域"; }
    static constexpr std::string_view PopGem() { return "PopGem"; }
    static constexpr std::string_view PopMoney() { return "PopMoney"; }
    static constexpr std::string_view ESUpgradeItem() { return "ES_UpgradeItem"; }
    static constexpr std::string_view ESConductorInfo() { return "ES_ConductorInfo"; }
    static constexpr std::string_view ESBattlePassRewardItem() { return "ES_BattlePassRewardItem"; }
    static constexpr std::string_view ESBattlePassTaskItem() { return "ES_BattlePassTaskItem"; }
    static constexpr std::string_view ESBattlePassTaskRewardItem() { return "ES_BattlePassTaskRewardItem"; }
    static constexpr std::string_view ESRewardItem() { return "ES_RewardItem"; }
    static constexpr std::string_view ESRewardItem1() { return "ES_RewardItem1"; }
    static constexpr std::string_view UIFlyMoney() { return "UIFlyMoney"; }
    static constexpr std::string_view UIFlyGem() { return "UIFlyGem"; }
    static constexpr std::string_view UIFlyYueQiBi() { return "UIFlyYueQiBi"; }
    static constexpr std::string_view UIFlyBpPoint() { return "UIFlyBPPoint"; }
    static constexpr std::string_view ESIllustratedItem() { return "ES_IllustratedItem"; }
    static constexpr std::string_view ESStarIllustrated() { return "ES_StarIllustrated"; }
    static constexpr std::string_view ESSitUnlockInfo() { return "ES_SitUnlockInfo"; }
    static constexpr std::string_view ESBackPackItem() { return "ES_BackPackItem"; }
    static constexpr std::string_view ESBackPackGiftItem() { return "ES_BackPackGiftItem"; }
    static constexpr std::string_view ESLiveLikeTipBtn() { return "ES_LiveLikeTipBtn"; }
    static constexpr std::string_view ESLiveGiftTipBtn() { return "ES_LiveGiftTipBtn"; }
    static constexpr std::string_view ESNewGiftTipBtn() { return "ES_NewGiftTipBtn"; }
    static constexpr std::string_view ESLiveTipBtn() { return "ES_LiveTipBtn"; }
    static constexpr std::string_view ESFlyObj() { return "ES_FlyObj"; }
    static constexpr std::string_view ESGiftItem() { return "ES_GiftItem"; }
    static constexpr std::string_view ESHighGiftItem() { return "ES_HighGiftItem"; }
    static constexpr std::string_view ESExtraGiftItem() { return "ES_ExtraGiftItem"; }
    static constexpr std::string_view ESLiveLikeItem() { return "ES_LiveLikeItem"; }
    static constexpr std::string_view ESSelectiveFeatureItem() { return "ES_SelectiveFeatureItem"; }
    static constexpr std::string_view LikeCombo() { return "点赞Combo信息"; }
    static constexpr std::string_view MoneyParticle1() { return "钱特效1"; }
    static constexpr std::string_view MoneyParticle3() { return "钱特效3"; }
};

struct AssetKey {
    std::string_view key;
    AssetRoad road;
};

/// Every key of ResourcesPathWrap, in the order of its getters.
inline constexpr std::array<AssetKey, 41> kAssetKeys{{
    {ResourcesPathWrap::RichTextSettings(), AssetRoad::Settings},
    {ResourcesPathWrap::ItemClickParticle(), AssetRoad::Pool},
    {ResourcesPathWrap::ItemPriceText(), AssetRoad::Pool},
    {ResourcesPathWrap::GuideUI(), AssetRoad::Instantiate},
    {ResourcesPathWrap::GuideUIThreeD(), AssetRoad::Instantiate},
    {ResourcesPathWrap::ThreeDCanvas(), AssetRoad::Instantiate},
    {ResourcesPathWrap::MoneySound(), AssetRoad::Sound},
    {ResourcesPathWrap::UpgradeSound(), AssetRoad::Sound},
    {ResourcesPathWrap::TurnTableRedArea(), AssetRoad::Sprite},
    {ResourcesPathWrap::TurnTableYellowArea(), AssetRoad::Sprite},
    {ResourcesPathWrap::PopGem(), AssetRoad::Pool},
    {ResourcesPathWrap::PopMoney(), AssetRoad::Pool},
    {ResourcesPathWrap::ESUpgradeItem(), AssetRoad::Pool},
    {ResourcesPathWrap::ESConductorInfo(), AssetRoad::Pool},
    {ResourcesPathWrap::ESBattlePassRewardItem(), AssetRoad::Pool},
    {ResourcesPathWrap::ESBattlePassTaskItem(), AssetRoad::Pool},
    {ResourcesPathWrap::ESBattlePassTaskRewardItem(), AssetRoad::Pool},
    {ResourcesPathWrap::ESRewardItem(), AssetRoad::Pool},
    {ResourcesPathWrap::ESRewardItem1(), AssetRoad::Pool},
    {ResourcesPathWrap::UIFlyMoney(), AssetRoad::Pool},
    {ResourcesPathWrap::UIFlyGem(), AssetRoad::Pool},
    {ResourcesPathWrap::UIFlyYueQiBi(), AssetRoad::Pool},
    {ResourcesPathWrap::UIFlyBpPoint(), AssetRoad::Pool},
    {ResourcesPathWrap::ESIllustratedItem(), AssetRoad::Pool},
    {ResourcesPathWrap::ESStarIllustrated(), AssetRoad::Pool},
    {ResourcesPathWrap::ESSitUnlockInfo(), AssetRoad::Node},
    {ResourcesPathWrap::ESBackPackItem(), AssetRoad::Pool},
    {ResourcesPathWrap::ESBackPackGiftItem(), AssetRoad::Pool},
    {ResourcesPathWrap::ESLiveLikeTipBtn(), AssetRoad::Instantiate},
    {ResourcesPathWrap::ESLiveGiftTipBtn(), AssetRoad::Instantiate},
    {ResourcesPathWrap::ESNewGiftTipBtn(), AssetRoad::Instantiate},
    {ResourcesPathWrap::ESLiveTipBtn(), AssetRoad::Instantiate},
    {ResourcesPathWrap::ESFlyObj(), AssetRoad::Pool},
    {ResourcesPathWrap::ESGiftItem(), AssetRoad::Pool},
    {ResourcesPathWrap::ESHighGiftItem(), AssetRoad::Pool},
    {ResourcesPathWrap::ESExtraGiftItem(), AssetRoad::Pool},
    {ResourcesPathWrap::ESLiveLikeItem(), AssetRoad::Instantiate},
    {ResourcesPathWrap::ESSelectiveFeatureItem(), AssetRoad::Instantiate},
    {ResourcesPathWrap::LikeCombo(), AssetRoad::Pool},
    {ResourcesPathWrap::MoneyParticle1(), AssetRoad::Pool},
    {ResourcesPathWrap::MoneyParticle3(), AssetRoad::Pool},
}};

} // namespace presentation
