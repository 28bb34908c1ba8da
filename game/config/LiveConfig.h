/*
 * Declares the row types and tables of the live stream, two enumerations with their value names,
 * and the weighted choice of a gift. For that choice a caller gathers pointers to candidate rows,
 * takes the bound from TotalGiftPossibility, draws a number from 0 up to but not including it, and
 * gives the draw to PickGift. Both calls must get the same candidates, or the bound does not fit
 * the walk. PickGift returns one of the pointers it was given, so the gift still belongs to its
 * table and is valid only while that table lives.
 */
#pragma once

// The live stream of each world: audience growth and gift pacing, the like levels, the live gifts with
// their levels, the senders and emojis shown on screen, and the gift ranking (loaded, never created; its
// two tables live in the sub-namespace "RankConfig" of the data).

#include "game/config/ChainedTable.h"
#include "game/config/ConfigTable.h"
#include "game/config/SharedRecords.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace config {

// The numbers are written out because configuration files store the number, not the name:
// renumbering a value changes what existing files mean, while reordering the list does not.
enum class GiftType : std::int32_t { Normal = 0, HighLevel = 1, Precious = 2, Special = 3 };

// Has to stay in the namespace of the enumeration, or argument lookup no longer finds it. The
// parameter has no name because only its type matters, to choose the overload.
constexpr auto ConfigEnumNames(GiftType) {
    using E = EnumName<GiftType>;
    // EnumValueName and EnumValueFromName search this array from the front, so "Precious" gives 2
    // and 2 gives "Precious". A value added to the enumeration but not here still works as a
    // number, but has no name: both searches end in nullopt.
    return std::array{E{"Normal", GiftType::Normal}, E{"HighLevel", GiftType::HighLevel},
                      E{"Precious", GiftType::Precious}, E{"Special", GiftType::Special}};
}

// Yellow is 0, so it is also the value of `StarType{}`, which the name searches use merely to pick
// the overload.
enum class StarType : std::int32_t { Yellow = 0, Red = 1 };

constexpr auto ConfigEnumNames(StarType) {
    using E = EnumName<StarType>;
    // The array takes its size from the entries, so a new value needs one more entry and no count
    // to adjust.
    return std::array{E{"Yellow", StarType::Yellow}, E{"Red", StarType::Red}};
}

// Settings from a one-row table: the load fails with ConfigFormatError unless the file's row count
// is exactly 1, so a reader never has to handle a missing row.
struct DocLiveConfig : ConfigRecordBase<DocLiveConfig> {
    float LivePeopleMul = 0;
    std::int32_t LiveTimeMul = 0;
    std::int32_t LivePerSecondGetPeople = 0;
    std::int32_t LiveLikeUnlock = 0;
    std::int32_t LiveGiftUnlock = 0;
    std::int32_t AverageLiveLikeSecond = 0;
    ConfigList<std::int32_t> LiveGiftSenderList;
    float LiveGiftMul = 0;
    // 64 bits wide, as are the NumberOne durations and intervals below, while the counts have 32;
    // keep the result of arithmetic on them in 64 bits too.
    std::int64_t LiveGiftMinInterval = 0;
    std::int32_t ExtraGiftRewardLastLevelCount = 0;
    std::int32_t ExtraGiftRewardCurrentLevelCount = 0;
    std::int32_t ExtraGiftRewardGemCount = 0;
    float RareGiftPossibility = 0;
    // A float, unlike the 64-bit NumberOne durations. The types state no unit, so settle the units
    // before comparing or adding the two kinds.
    float ESGiftItemDuration = 0;
    std::int32_t LiveGiftMaxCount = 0;
    std::int32_t PerLiveGiftMaxCount = 0;
    std::int64_t NumberOneTimerDuration = 0;
    std::int64_t NumberOneExtendDuration = 0;
    std::int64_t NumberOneSendGiftInterval = 0;
    std::int32_t NumberOneSendGiftCount = 0;
    std::int64_t NumberOneCoolDownDuration = 0;
    std::int32_t HighGiftGemReward = 0;
    std::int32_t BaseAudienceCountLimit = 0;

    static constexpr std::string_view TypeName = "DocLiveConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("LivePeopleMul", &DocLiveConfig::LivePeopleMul);
        visit("LiveTimeMul", &DocLiveConfig::LiveTimeMul);
        visit("LivePerSecondGetPeople", &DocLiveConfig::LivePerSecondGetPeople);
        visit("LiveLikeUnlock", &DocLiveConfig::LiveLikeUnlock);
        visit("LiveGiftUnlock", &DocLiveConfig::LiveGiftUnlock);
        visit("AverageLiveLikeSecond", &DocLiveConfig::AverageLiveLikeSecond);
        visit("LiveGiftSenderList", &DocLiveConfig::LiveGiftSenderList);
        visit("LiveGiftMul", &DocLiveConfig::LiveGiftMul);
        visit("LiveGiftMinInterval", &DocLiveConfig::LiveGiftMinInterval);
        visit("ExtraGiftRewardLastLevelCount", &DocLiveConfig::ExtraGiftRewardLastLevelCount);
        visit("ExtraGiftRewardCurrentLevelCount", &DocLiveConfig::ExtraGiftRewardCurrentLevelCount);
        visit("ExtraGiftRewardGemCount", &DocLiveConfig::ExtraGiftRewardGemCount);
        visit("RareGiftPossibility", &DocLiveConfig::RareGiftPossibility);
        visit("ESGiftItemDuration", &DocLiveConfig::ESGiftItemDuration);
        visit("LiveGiftMaxCount", &DocLiveConfig::LiveGiftMaxCount);
        visit("PerLiveGiftMaxCount", &DocLiveConfig::PerLiveGiftMaxCount);
        visit("NumberOneTimerDuration", &DocLiveConfig::NumberOneTimerDuration);
        visit("NumberOneExtendDuration", &DocLiveConfig::NumberOneExtendDuration);
        visit("NumberOneSendGiftInterval", &DocLiveConfig::NumberOneSendGiftInterval);
        visit("NumberOneSendGiftCount", &DocLiveConfig::NumberOneSendGiftCount);
        visit("NumberOneCoolDownDuration", &DocLiveConfig::NumberOneCoolDownDuration);
        visit("HighGiftGemReward", &DocLiveConfig::HighGiftGemReward);
        visit("BaseAudienceCountLimit", &DocLiveConfig::BaseAudienceCountLimit);
    }
};

// A link of a chain, joined to its neighbours through PreId and NextId. The draw does not depend
// on the chain: it uses only the candidates handed to it and their GiftPossibility.
struct DocLiveGift : ConfigRecordBase<DocLiveGift> {
    std::int32_t Id = 0;
    std::int32_t PreId = 0;
    std::int32_t NextId = 0;
    ConfigList<std::int32_t> FeatureList;
    std::int32_t MaxLevel = 0;
    std::int32_t BasePrice = 0;
    // Written with `config::` because the member has the same name as its type: inside the struct,
    // a plain StarType would mean the member. CurrencyType below needs the same.
    config::StarType StarType = config::StarType::Yellow;
    std::int32_t StarLevel = 0;
    config::CurrencyType CurrencyType = config::CurrencyType::None;
    std::int32_t CostGem = 0;
    // Needs no `config::`, since the member's name differs from the type's.
    GiftType Type = GiftType::Normal;
    bool AutoUnlock = false;
    ConfigString Name;
    ConfigString Desc;
    ConfigString SpritePath;
    // A relative weight, not a percentage. Two candidates with 10 and 30 total 40, so the draw
    // runs from 0 to 39 and the second is chosen by 30 of the 40 draws. Adding a third with 40
    // doubles the total and halves the chance of both.
    std::int32_t GiftPossibility = 0;

    static constexpr std::string_view TypeName = "DocLiveGift";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocLiveGift::Id);
        visit("PreId", &DocLiveGift::PreId);
        visit("NextId", &DocLiveGift::NextId);
        visit("FeatureList", &DocLiveGift::FeatureList);
        visit("MaxLevel", &DocLiveGift::MaxLevel);
        visit("BasePrice", &DocLiveGift::BasePrice);
        visit("StarType", &DocLiveGift::StarType);
        visit("StarLevel", &DocLiveGift::StarLevel);
        visit("CurrencyType", &DocLiveGift::CurrencyType);
        visit("CostGem", &DocLiveGift::CostGem);
        visit("Type", &DocLiveGift::Type);
        visit("AutoUnlock", &DocLiveGift::AutoUnlock);
        visit("Name", &DocLiveGift::Name);
        visit("Desc", &DocLiveGift::Desc);
        visit("SpritePath", &DocLiveGift::SpritePath);
        visit("GiftPossibility", &DocLiveGift::GiftPossibility);
    }
};

/// The gift that the draw `r` (0 to the candidates' total `GiftPossibility` − 1) chooses, walking the
/// candidates in order; none when nothing is chosen. The candidates are a world's unlocked gifts of one
/// kind for a delivery, or all of a world's gifts for the musical-coin random gift.
[[nodiscard]] const DocLiveGift* PickGift(std::span<const DocLiveGift* const> candidates, std::int64_t r);

/// The sum of the candidates' `GiftPossibility`, the bound of the draw for PickGift.
[[nodiscard]] std::int64_t TotalGiftPossibility(std::span<const DocLiveGift* const> candidates);

// Looked up by Id, not by position: the first row in DataList() is the first in the file, whatever
// its Id.
struct DocLiveGiftLevelExp : ConfigRecordBase<DocLiveGiftLevelExp> {
    std::int32_t Id = 0;
    // A float holds whole numbers exactly only up to 16,777,216; adding 1 to that in float
    // arithmetic changes nothing, so large sums need a wider type.
    float Exp = 0;

    static constexpr std::string_view TypeName = "DocLiveGiftLevelExp";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocLiveGiftLevelExp::Id);
        visit("Exp", &DocLiveGiftLevelExp::Exp);
    }
};

// A link of a chain. To put a new row 5 between rows 2 and 3, set NextId of 2 and PreId of 3 to 5,
// and give row 5 PreId 2 and NextId 3; its place in the file does not link it.
struct DocLiveLike : ConfigRecordBase<DocLiveLike> {
    std::int32_t Id = 0;
    std::int32_t PreId = 0;
    std::int32_t NextId = 0;
    CurrencyType RewardType = CurrencyType::None;
    std::int32_t RewardValue = 0;
    std::int32_t AddLikeValue = 0;
    std::int32_t NeedLikeUnlock = 0;

    static constexpr std::string_view TypeName = "DocLiveLike";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocLiveLike::Id);
        visit("PreId", &DocLiveLike::PreId);
        visit("NextId", &DocLiveLike::NextId);
        visit("RewardType", &DocLiveLike::RewardType);
        visit("RewardValue", &DocLiveLike::RewardValue);
        visit("AddLikeValue", &DocLiveLike::AddLikeValue);
        visit("NeedLikeUnlock", &DocLiveLike::NeedLikeUnlock);
    }
};

// Id must be unique within the file: a repeated 3 ends the load with "duplicate key 3 in
// TbGiftSender".
struct DocGiftSender : ConfigRecordBase<DocGiftSender> {
    std::int32_t Id = 0;
    ConfigString SenderName;
    ConfigString SenderIconPath;

    static constexpr std::string_view TypeName = "DocGiftSender";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocGiftSender::Id);
        visit("SenderName", &DocGiftSender::SenderName);
        visit("SenderIconPath", &DocGiftSender::SenderIconPath);
    }
};

// To choose a row at random, draw an index into DataList(); the Ids are free to have gaps, so a
// drawn Id may have no row.
struct DocEmoji : ConfigRecordBase<DocEmoji> {
    std::int32_t Id = 0;
    ConfigString Emoji;
    ConfigString FlyEmoji;

    static constexpr std::string_view TypeName = "DocEmoji";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocEmoji::Id);
        visit("Emoji", &DocEmoji::Emoji);
        visit("FlyEmoji", &DocEmoji::FlyEmoji);
    }
};

// Carries nothing but its Id and links, so a walk along the chain yields an order of Ids and no
// further data.
struct DocRank : ConfigRecordBase<DocRank> {
    std::int32_t Id = 0;
    std::int32_t PreId = 0;
    std::int32_t NextId = 0;

    // Includes the sub-namespace with its dot. The file name does not come from this text but from
    // the table's registration name: "RankConfig.TbRank" becomes "rankconfig_tbrank".
    static constexpr std::string_view TypeName = "RankConfig.DocRank";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocRank::Id);
        visit("PreId", &DocRank::PreId);
        visit("NextId", &DocRank::NextId);
    }
};

// A one-row record. Each number starts at 0, so a row made in code rather than read from a file
// must set every value that should count.
struct DocRankConfig : ConfigRecordBase<DocRankConfig> {
    std::int32_t FeatureId = 0;
    float LikeMul = 0;
    float ProducerMul = 0;
    float GiftMul = 0;
    float AudienceMul = 0;
    float CatMul = 0;
    float SitMul = 0;
    float ResetMul = 0;

    static constexpr std::string_view TypeName = "RankConfig.DocRankConfig";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("FeatureId", &DocRankConfig::FeatureId);
        visit("LikeMul", &DocRankConfig::LikeMul);
        visit("ProducerMul", &DocRankConfig::ProducerMul);
        visit("GiftMul", &DocRankConfig::GiftMul);
        visit("AudienceMul", &DocRankConfig::AudienceMul);
        visit("CatMul", &DocRankConfig::CatMul);
        visit("SitMul", &DocRankConfig::SitMul);
        visit("ResetMul", &DocRankConfig::ResetMul);
    }
};

using TbLiveConfig = SingleRowTable<"TbLiveConfig", DocLiveConfig>;
/// A world's gifts are the chain from its `LiveGiftId`.
using TbLiveGift = ChainedTable<"TbLiveGift", DocLiveGift>;
using TbLiveGiftLevelExp = KeyedTable<"TbLiveGiftLevelExp", DocLiveGiftLevelExp, &DocLiveGiftLevelExp::Id>;
/// A world's like levels are the chain from its `LiveLikeId`.
using TbLiveLike = ChainedTable<"TbLiveLike", DocLiveLike>;
using TbGiftSender = KeyedTable<"TbGiftSender", DocGiftSender, &DocGiftSender::Id>;
using TbEmoji = KeyedTable<"TbEmoji", DocEmoji, &DocEmoji::Id>;
/// The ranking's chain starts at id 1.
using TbRank = ChainedTable<"RankConfig.TbRank", DocRank>;
using TbRankConfig = SingleRowTable<"RankConfig.TbRankConfig", DocRankConfig>;

} // namespace config
