/*
 * Supplies the building blocks that other tables embed or point to. Rewards and costs are nested
 * by value inside larger rows, while features, availability and number units are tables of their
 * own, reached by id. `Fields` lists what is stored in the data; a value worked out afterwards,
 * such as `DocCurrency::Info`, stays out of it and is made by `PostInit`. `TbNumberUnit` works
 * alike at table level: its constructors take in the rows and then index them by symbol, so a
 * finished table answers to both keys.
 */
#pragma once

// Records nested in the rows of many tables (rewards, currency amounts, unlock conditions) and the small
// tables whose ids many rows point to: feature switches, timed availability and number units.

#include "game/config/ConfigTable.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace config {

// None, Money and Gem have the same numbers in `ERewardType`, but MusicalCoin is 3 here and 6
// there, where 3 means Prop. A cast between the two enums is therefore wrong for musical coins.
enum class CurrencyType : std::int32_t { None = 0, Money = 1, Gem = 2, MusicalCoin = 3 };

constexpr auto ConfigEnumNames(CurrencyType) {
    using E = EnumName<CurrencyType>;
    return std::array{E{"None", CurrencyType::None}, E{"Money", CurrencyType::Money}, E{"Gem", CurrencyType::Gem},
                      E{"MusicalCoin", CurrencyType::MusicalCoin}};
}

enum class ERewardType : std::int32_t {
    None = 0,
    Money = 1,
    Gem = 2,
    Prop = 3,
    Gift = 4,
    AdTicket = 5,
    MusicalCoin = 6,
    AlarmClock = 7,
    Star = 8,
    PassPoints = 9,
    GemPig = 10,
    UnlockGift = 11,
    AudieceLimit = 12,
    AutoLikeMachine = 13,
    RandomGift = 14,
};

constexpr auto ConfigEnumNames(ERewardType) {
    using E = EnumName<ERewardType>;
    // Each enumerator needs its pair here, since the array takes its length from the list and a
    // forgotten entry still compiles.
    return std::array{E{"None", ERewardType::None},
                      E{"Money", ERewardType::Money},
                      E{"Gem", ERewardType::Gem},
                      E{"Prop", ERewardType::Prop},
                      E{"Gift", ERewardType::Gift},
                      E{"AdTicket", ERewardType::AdTicket},
                      E{"MusicalCoin", ERewardType::MusicalCoin},
                      E{"AlarmClock", ERewardType::AlarmClock},
                      E{"Star", ERewardType::Star},
                      E{"PassPoints", ERewardType::PassPoints},
                      E{"GemPig", ERewardType::GemPig},
                      E{"UnlockGift", ERewardType::UnlockGift},
                      E{"AudieceLimit", ERewardType::AudieceLimit},
                      E{"AutoLikeMachine", ERewardType::AutoLikeMachine},
                      E{"RandomGift", ERewardType::RandomGift}};
}

/// A wallet amount: money as a double, gems and musical coins as an int. The all-zero record has type None.
struct CurrencyInfo {
    // Tells which amount to read: `doubleValue` for Money, `value` for Gem and MusicalCoin.
    CurrencyType type = CurrencyType::None;
    double doubleValue = 0;
    std::int32_t value = 0;

    // Compares all three members, including the amount that the type does not use: {Gem, 0, 5} and
    // {Gem, 5, 5} are different. Code that fills the record by hand should leave the unused amount
    // at 0, as `DocCurrency::PostInit` does.
    friend bool operator==(const CurrencyInfo&, const CurrencyInfo&) = default;
};

struct DocReward : ConfigRecordBase<DocReward> {
    std::int32_t Id = 0;
    ERewardType Type = ERewardType::None;
    ConfigString Image;
    std::int32_t Count = 0;
    std::int32_t Param = 0;

    static constexpr std::string_view TypeName = "DocReward";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocReward::Id);
        visit("Type", &DocReward::Type);
        visit("Image", &DocReward::Image);
        visit("Count", &DocReward::Count);
        visit("Param", &DocReward::Param);
    }
};

struct DocRewardSet : ConfigRecordBase<DocRewardSet> {
    ConfigString ImagePath;
    ConfigString Desc;
    // The order matters: entry 0 is what `GetFirstReward` returns, so reordering the list changes
    // the reward on show.
    ConfigList<DocReward> RewardList;

    static constexpr std::string_view TypeName = "DocRewardSet";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("ImagePath", &DocRewardSet::ImagePath);
        visit("Desc", &DocRewardSet::Desc);
        visit("RewardList", &DocRewardSet::RewardList);
    }

    /// The reward the offer widgets show for the set; fails with std::out_of_range on an empty set.
    [[nodiscard]] const DocReward& GetFirstReward() const { return RewardList.at(0); }
};

struct DocRewardPack : ConfigRecordBase<DocRewardPack> {
    std::int32_t Id = 0;
    ConfigString Name;
    ConfigList<DocReward> Rewards;

    static constexpr std::string_view TypeName = "DocRewardPack";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocRewardPack::Id);
        visit("Name", &DocRewardPack::Name);
        visit("Rewards", &DocRewardPack::Rewards);
    }
};

struct DocCurrency : ConfigRecordBase<DocCurrency> {
    CurrencyType Type = CurrencyType::None;
    std::int32_t Value = 0;
    // A power of ten that applies to Money only, and only when it is above 0. It lets a 32-bit
    // `Value` express amounts that would not fit in it: 5 with power 12 is 5 * 10^12.
    std::int32_t ValuePower = 0;

    /// Not in the file: the amount as the wallet takes it, made by PostInit.
    CurrencyInfo Info;

    static constexpr std::string_view TypeName = "DocCurrency";
    // `Info` is left out on purpose of the format: it has no stored counterpart, so a visit line
    // for it would ask for a value that the data does not hold.
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Type", &DocCurrency::Type);
        visit("Value", &DocCurrency::Value);
        visit("ValuePower", &DocCurrency::ValuePower);
    }

    // Needs the three stored fields filled first; until it runs, `Info` has type None. Changing
    // `Value` later leaves `Info` at the old amount until this is called again, which is harmless
    // because each call sets the whole of `Info` anew.
    void PostInit();
};

struct DocAdBool : ConfigRecordBase<DocAdBool> {
    bool IsAd = false;

    static constexpr std::string_view TypeName = "DocAdBool";
    template <class Visit> static constexpr void Fields(Visit&& visit) { visit("IsAd", &DocAdBool::IsAd); }
};

// The flags, the cost and the ad setting are independent fields. The record does not say which
// wins when several are set, so the code that reads it has to decide.
struct DocUnlockCondition : ConfigRecordBase<DocUnlockCondition> {
    std::int32_t PreUnlockId = 0;
    bool IsSelfUnlock = false;
    bool IsFree = false;
    // A nested record with a `PostInit` of its own; read `Cost.Info` only after that has run.
    DocCurrency Cost;
    DocAdBool AdBool;
    ConfigList<std::int32_t> Params;

    static constexpr std::string_view TypeName = "DocUnlockCondition";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("PreUnlockId", &DocUnlockCondition::PreUnlockId);
        visit("IsSelfUnlock", &DocUnlockCondition::IsSelfUnlock);
        visit("IsFree", &DocUnlockCondition::IsFree);
        visit("Cost", &DocUnlockCondition::Cost);
        visit("AdBool", &DocUnlockCondition::AdBool);
        visit("Params", &DocUnlockCondition::Params);
    }
};

struct DocFeature : ConfigRecordBase<DocFeature> {
    std::int32_t Id = 0;
    std::int32_t ActiveId = 0;
    std::int32_t ActiveValue = 0;

    static constexpr std::string_view TypeName = "DocFeature";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocFeature::Id);
        visit("ActiveId", &DocFeature::ActiveId);
        visit("ActiveValue", &DocFeature::ActiveValue);
    }
};

struct DocAvailable : ConfigRecordBase<DocAvailable> {
    std::int32_t Id = 0;
    std::int32_t CostTime = 0;
    CurrencyType CostType = CurrencyType::None;
    // An integer with no power of ten beside it, unlike `DocCurrency`, so it cannot exceed
    // 2,147,483,647.
    std::int32_t Cost = 0;
    std::int32_t CostReduce = 0;

    static constexpr std::string_view TypeName = "DocAvailable";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocAvailable::Id);
        visit("CostTime", &DocAvailable::CostTime);
        visit("CostType", &DocAvailable::CostType);
        visit("Cost", &DocAvailable::Cost);
        visit("CostReduce", &DocAvailable::CostReduce);
    }
};

struct DocNumberUnit : ConfigRecordBase<DocNumberUnit> {
    std::int32_t Id = 0;
    // A second key next to `Id`: no two rows may share a symbol, or building the table fails.
    ConfigString Symbol;

    static constexpr std::string_view TypeName = "DocNumberUnit";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocNumberUnit::Id);
        visit("Symbol", &DocNumberUnit::Symbol);
    }
};

using TbFeature = KeyedTable<"TbFeature", DocFeature, &DocFeature::Id>;
using TbAvailable = KeyedTable<"TbAvailable", DocAvailable, &DocAvailable::Id>;
using TbRewardRewardPack = KeyedTable<"TbRewardRewardPack", DocRewardPack, &DocRewardPack::Id>;

/// Number units, by index and by symbol.
class TbNumberUnit : public KeyedTable<"TbNumberUnit", DocNumberUnit, &DocNumberUnit::Id> {
    using Base = KeyedTable<"TbNumberUnit", DocNumberUnit, &DocNumberUnit::Id>;

public:
    // The base has to take in the rows first, because `PostInit` reads them through `DataList()`.
    // `bySymbol_` is constructed after the base and before this body, so the index is ready to be
    // filled here and would not be inside the base's constructor.
    explicit TbNumberUnit(ConfigByteReader& reader) : Base(reader) { PostInit(); }
    explicit TbNumberUnit(std::vector<DocNumberUnit> rows, ConfigArena arena = {})
        : Base(std::move(rows), std::move(arena)) {
        PostInit();
    }

    using Base::Get;
    using Base::GetOrDefault;
    // Declaring `Get` and `GetOrDefault` in this class hides the base's versions by id, so the two
    // using lines above must stay. This one throws `ConfigKeyNotFoundError` for an unknown symbol,
    // while `GetOrDefault` returns null.
    [[nodiscard]] const DocNumberUnit& Get(std::string_view symbol) const;
    [[nodiscard]] const DocNumberUnit* GetOrDefault(std::string_view symbol) const;

private:
    // Throws `ConfigDuplicateKeyError` at the second row with the same symbol. As it runs inside
    // the constructors, no table with an ambiguous symbol comes into being.
    void PostInit();
    // Gives the index a way to read the symbol of a row, since the index stores row numbers and no
    // keys. The written-out return type hands back a reference; without it the lambda would copy
    // each symbol it compares.
    [[nodiscard]] auto SymbolOf() const {
        return [this](std::uint32_t row) -> const ConfigString& { return DataList()[row].Symbol; };
    }

    // Holds positions in `DataList()`, so the rows must keep their order and their symbols once
    // the index is built.
    RowIndex<ConfigString> bySymbol_;
};

} // namespace config
