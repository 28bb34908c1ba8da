/*
 * Holds the game-wide settings as one record and exposes it as a table with a single row. Fields
 * passes the members to a visitor in declaration order, each as a name and a member pointer, so
 * generic code can fill the record without naming its members. The member list and the visit list
 * describe the same sequence and have to change together. Values are kept as stored: no formula,
 * range check or unit conversion is applied here.
 */
#pragma once

// Game-wide tuning constants that belong to no single feature: the start of a new game, the bases of the
// cost and income formulas, the audience, flying-object, diamond-bank and tap-combo settings. Several
// fields are read by nothing; they are still in the file and are read in their place.

#include "game/config/ConfigTable.h"

#include <cstdint>
#include <string_view>

namespace config {

// Numbers start at zero, and texts and lists start empty, so a default-constructed record is well
// defined but holds no usable tuning. A member missing from Fields still compiles and simply keeps
// that default.
struct CommonConfig : ConfigRecordBase<CommonConfig> {
    std::int32_t FirstWorldId = 0;
    std::int32_t OriginMoney = 0;
    // The integer zero is converted to float; a visitor sees the member's declared type, not that
    // of its initialiser.
    float BaseUnlockCost = 0;
    float BaseUnlockCostMul = 0;
    float FloorBalanceMul = 0;
    float BaseUpgradeCost = 0;
    float BaseUpgradeCostMul = 0;
    float BaseIncome = 0;
    float LevelIncomeMul = 0;
    std::int32_t BaseIncomeMul = 0;
    std::int32_t FixIncome = 0;
    std::int32_t UnitResetBottomNumber = 0;
    // A view of characters kept in the table's arena. A copied record still points at them, so the
    // text is valid only while the table lives.
    ConfigString GameShortenedName;
    ConfigString BGM;
    std::int32_t SaleBtnStateOne = 0;
    std::int32_t SaleBtnStateTwo = 0;
    std::int32_t SaleBtnStateThree = 0;
    float MoveSpeed = 0;
    float SpeedVolatility = 0;
    float ProductionOffset = 0;
    float FlyingObjectWaitTime = 0;
    float FlyingObjectMoveDuration = 0;
    float FlyingObjectTotalTime = 0;
    float GenerateLowerLimit = 0;
    float GenerateUpperLimit = 0;
    float TransportConveyorBaseSpeed = 0;
    std::int32_t CustomerCount = 0;
    // An integer, while other speeds in this record are floats. The declared type decides which
    // pointer type the visitor receives, so changing it also changes how the value is read.
    std::int32_t CustomerSpeed = 0;
    float CustomerSpawnDuration = 0;
    float CustomerQueueInterval = 0;
    // When read from a table, the list's storage comes from that table's arena. Copying the record
    // puts the copied list on the heap, while moving it keeps the arena storage and with it the
    // dependence on the table.
    ConfigList<std::int32_t> CustomerWantItemCountRange;
    std::int32_t RareItemHammerCountMul = 0;
    std::int32_t RareItemHammerSpeedMul = 0;
    float HighNoteSpeed = 0;
    float SpecialNoteSpeed = 0;
    // The one double in the record, so a visitor must accept a pointer to double besides float and
    // int32. Narrowing it to float would change the type seen by every visitor and lose precision
    // for large values.
    double AudienceBaseIncome = 0;
    std::int32_t AudienceDiamond = 0;
    float AudienceGemPossibility = 0;
    float AudienceListenBaseTime = 0;
    float AudienceListenFloatMul = 0;
    float RareGiftPossibility = 0;
    float AudienceMoveSpeed = 0;
    float ConductorBaseMul = 0;
    std::int32_t ConductorBaseCost = 0;
    std::int32_t ConductorFixedUpCost = 0;
    float ConductorLevelUpMul = 0;
    float CameraLerpMul = 0;
    ConfigList<std::int32_t> ComboList;
    float ComboInterval = 0;
    // Holds floats where ComboList holds int32 values, so the visitor has to handle both element
    // types. Nothing in the record ties the lengths of the two lists together.
    ConfigList<float> ComboArea;
    std::int32_t FeatureFirstFreeTime = 0;
    std::int32_t PopupSpecialAdMaxInterval = 0;
    std::int32_t DiamondBankMaxCount = 0;
    std::int32_t DiamondBankAddGem = 0;
    std::int32_t DiamondBankInterval = 0;
    std::int32_t AdInterstitialShowUICount = 0;
    std::int32_t AdTicketGemValue = 0;

    static constexpr std::string_view TypeName = "CommonConfig";
    // Order matters to a visitor that takes values by position. Swapping the lines for
    // FirstWorldId and OriginMoney would still compile, as both are int32, but such a visitor
    // would then put each value in the other member. Fields that no game code uses must stay for
    // the same reason: removing one would shift the values after it.
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("FirstWorldId", &CommonConfig::FirstWorldId);
        visit("OriginMoney", &CommonConfig::OriginMoney);
        visit("BaseUnlockCost", &CommonConfig::BaseUnlockCost);
        visit("BaseUnlockCostMul", &CommonConfig::BaseUnlockCostMul);
        visit("FloorBalanceMul", &CommonConfig::FloorBalanceMul);
        visit("BaseUpgradeCost", &CommonConfig::BaseUpgradeCost);
        visit("BaseUpgradeCostMul", &CommonConfig::BaseUpgradeCostMul);
        visit("BaseIncome", &CommonConfig::BaseIncome);
        visit("LevelIncomeMul", &CommonConfig::LevelIncomeMul);
        visit("BaseIncomeMul", &CommonConfig::BaseIncomeMul);
        visit("FixIncome", &CommonConfig::FixIncome);
        visit("UnitResetBottomNumber", &CommonConfig::UnitResetBottomNumber);
        // First of the two text fields; a visitor must treat it as a ConfigString and not as a
        // number.
        visit("GameShortenedName", &CommonConfig::GameShortenedName);
        visit("BGM", &CommonConfig::BGM);
        visit("SaleBtnStateOne", &CommonConfig::SaleBtnStateOne);
        visit("SaleBtnStateTwo", &CommonConfig::SaleBtnStateTwo);
        visit("SaleBtnStateThree", &CommonConfig::SaleBtnStateThree);
        visit("MoveSpeed", &CommonConfig::MoveSpeed);
        visit("SpeedVolatility", &CommonConfig::SpeedVolatility);
        visit("ProductionOffset", &CommonConfig::ProductionOffset);
        visit("FlyingObjectWaitTime", &CommonConfig::FlyingObjectWaitTime);
        visit("FlyingObjectMoveDuration", &CommonConfig::FlyingObjectMoveDuration);
        visit("FlyingObjectTotalTime", &CommonConfig::FlyingObjectTotalTime);
        visit("GenerateLowerLimit", &CommonConfig::GenerateLowerLimit);
        visit("GenerateUpperLimit", &CommonConfig::GenerateUpperLimit);
        visit("TransportConveyorBaseSpeed", &CommonConfig::TransportConveyorBaseSpeed);
        visit("CustomerCount", &CommonConfig::CustomerCount);
        visit("CustomerSpeed", &CommonConfig::CustomerSpeed);
        visit("CustomerSpawnDuration", &CommonConfig::CustomerSpawnDuration);
        visit("CustomerQueueInterval", &CommonConfig::CustomerQueueInterval);
        // From here the visitor also meets list members, whose elements it has to read itself.
        visit("CustomerWantItemCountRange", &CommonConfig::CustomerWantItemCountRange);
        visit("RareItemHammerCountMul", &CommonConfig::RareItemHammerCountMul);
        visit("RareItemHammerSpeedMul", &CommonConfig::RareItemHammerSpeedMul);
        visit("HighNoteSpeed", &CommonConfig::HighNoteSpeed);
        visit("SpecialNoteSpeed", &CommonConfig::SpecialNoteSpeed);
        visit("AudienceBaseIncome", &CommonConfig::AudienceBaseIncome);
        visit("AudienceDiamond", &CommonConfig::AudienceDiamond);
        visit("AudienceGemPossibility", &CommonConfig::AudienceGemPossibility);
        visit("AudienceListenBaseTime", &CommonConfig::AudienceListenBaseTime);
        visit("AudienceListenFloatMul", &CommonConfig::AudienceListenFloatMul);
        visit("RareGiftPossibility", &CommonConfig::RareGiftPossibility);
        visit("AudienceMoveSpeed", &CommonConfig::AudienceMoveSpeed);
        visit("ConductorBaseMul", &CommonConfig::ConductorBaseMul);
        visit("ConductorBaseCost", &CommonConfig::ConductorBaseCost);
        visit("ConductorFixedUpCost", &CommonConfig::ConductorFixedUpCost);
        visit("ConductorLevelUpMul", &CommonConfig::ConductorLevelUpMul);
        visit("CameraLerpMul", &CommonConfig::CameraLerpMul);
        visit("ComboList", &CommonConfig::ComboList);
        visit("ComboInterval", &CommonConfig::ComboInterval);
        visit("ComboArea", &CommonConfig::ComboArea);
        visit("FeatureFirstFreeTime", &CommonConfig::FeatureFirstFreeTime);
        visit("PopupSpecialAdMaxInterval", &CommonConfig::PopupSpecialAdMaxInterval);
        visit("DiamondBankMaxCount", &CommonConfig::DiamondBankMaxCount);
        visit("DiamondBankAddGem", &CommonConfig::DiamondBankAddGem);
        visit("DiamondBankInterval", &CommonConfig::DiamondBankInterval);
        visit("AdInterstitialShowUICount", &CommonConfig::AdInterstitialShowUICount);
        // A field added after this one must also be declared last in the struct, so that both
        // lists keep the same order.
        visit("AdTicketGemValue", &CommonConfig::AdTicketGemValue);
    }
};

using TbCommonConfig = SingleRowTable<"TbCommonConfig", CommonConfig>;

} // namespace config
