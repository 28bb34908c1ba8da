/*
 * Pins the row layouts of the live-show, gift, emoji and rank tables, then the names and numbers
 * of two enumerations those rows use. Each layout text lists Name:type pairs in file order, and a
 * change to a row has to be matched here.
 */
#include "game/config/LiveConfig.h"

#include "tests/game/config/RowLayoutCheck.h"

#include <gtest/gtest.h>

namespace config {
namespace {

using testing::ExpectEnumNames;
using testing::ExpectRowLayout;

TEST(LiveConfig, EveryRowReadsBackFieldForField) {
    ExpectRowLayout<TbLiveConfig>(
        "LivePeopleMul:float LiveTimeMul:int LivePerSecondGetPeople:int LiveLikeUnlock:int "
        "LiveGiftUnlock:int AverageLiveLikeSecond:int LiveGiftSenderList:list<int> LiveGiftMul:float "
        "LiveGiftMinInterval:long ExtraGiftRewardLastLevelCount:int ExtraGiftRewardCurrentLevelCount:int "
        "ExtraGiftRewardGemCount:int RareGiftPossibility:float ESGiftItemDuration:float "
        "LiveGiftMaxCount:int PerLiveGiftMaxCount:int NumberOneTimerDuration:long "
        "NumberOneExtendDuration:long NumberOneSendGiftInterval:long NumberOneSendGiftCount:int "
        "NumberOneCoolDownDuration:long HighGiftGemReward:int BaseAudienceCountLimit:int");
    // A field may share its type's name, as StarType and CurrencyType do, while the field called
    // Type holds a GiftType.
    ExpectRowLayout<TbLiveGift>(
        "Id:int PreId:int NextId:int FeatureList:list<int> MaxLevel:int BasePrice:int StarType:StarType "
        "StarLevel:int CurrencyType:CurrencyType CostGem:int Type:GiftType AutoUnlock:bool Name:string "
        "Desc:string SpritePath:string GiftPossibility:int");
    ExpectRowLayout<TbLiveGiftLevelExp>("Id:int Exp:float");
    ExpectRowLayout<TbLiveLike>("Id:int PreId:int NextId:int RewardType:CurrencyType RewardValue:int AddLikeValue:int "
                                "NeedLikeUnlock:int");
    ExpectRowLayout<TbGiftSender>("Id:int SenderName:string SenderIconPath:string");
    ExpectRowLayout<TbEmoji>("Id:int Emoji:string FlyEmoji:string");
    ExpectRowLayout<TbRank>("Id:int PreId:int NextId:int");
    // The C++ name carries no prefix, although this table is registered as
    // RankConfig.TbRankConfig.
    ExpectRowLayout<TbRankConfig>(
        "FeatureId:int LikeMul:float ProducerMul:float GiftMul:float AudienceMul:float CatMul:float "
        "SitMul:float ResetMul:float");
}

TEST(LiveConfig, EnumerationsKeepTheirNamesAndNumbers) {
    // Both halves of each pair matter: files store the number and the text form prints the name.
    // Renumbering would silently change the meaning of existing files.
    ExpectEnumNames<GiftType>("Normal=0 HighLevel=1 Precious=2 Special=3");
    ExpectEnumNames<StarType>("Yellow=0 Red=1");
}

} // namespace
} // namespace config
