/*
 * Pins the field layout of the common configuration row, one long run of "Name:type" pairs in
 * field order. A field added to the row, moved or given another type needs the same change in this
 * string.
 */
#include "game/config/CommonConfig.h"

#include "tests/game/config/RowLayoutCheck.h"

#include <gtest/gtest.h>

namespace config {
namespace {

using testing::ExpectRowLayout;

// Similar names don't imply the same type: LevelIncomeMul is a float but BaseIncomeMul an int, and
// AudienceBaseIncome is the only double. Two fields are list<int> and one, ComboArea, is
// list<float>. A list type is written without a space inside, because spaces separate the pairs,
// and each literal but the last ends in one for the same reason.
TEST(CommonConfig, TheRowReadsBackFieldForField) {
    ExpectRowLayout<TbCommonConfig>(
        "FirstWorldId:int OriginMoney:int BaseUnlockCost:float BaseUnlockCostMul:float FloorBalanceMul:float "
        "BaseUpgradeCost:float BaseUpgradeCostMul:float BaseIncome:float LevelIncomeMul:float BaseIncomeMul:int "
        "FixIncome:int UnitResetBottomNumber:int GameShortenedName:string BGM:string SaleBtnStateOne:int "
        "SaleBtnStateTwo:int SaleBtnStateThree:int MoveSpeed:float SpeedVolatility:float ProductionOffset:float "
        "FlyingObjectWaitTime:float FlyingObjectMoveDuration:float FlyingObjectTotalTime:float "
        "GenerateLowerLimit:float GenerateUpperLimit:float TransportConveyorBaseSpeed:float CustomerCount:int "
        "CustomerSpeed:int CustomerSpawnDuration:float CustomerQueueInterval:float "
        "CustomerWantItemCountRange:list<int> RareItemHammerCountMul:int RareItemHammerSpeedMul:int "
        "HighNoteSpeed:float SpecialNoteSpeed:float AudienceBaseIncome:double AudienceDiamond:int "
        "AudienceGemPossibility:float AudienceListenBaseTime:float AudienceListenFloatMul:float "
        "RareGiftPossibility:float AudienceMoveSpeed:float ConductorBaseMul:float ConductorBaseCost:int "
        "ConductorFixedUpCost:int ConductorLevelUpMul:float CameraLerpMul:float ComboList:list<int> "
        "ComboInterval:float ComboArea:list<float> FeatureFirstFreeTime:int PopupSpecialAdMaxInterval:int "
        "DiamondBankMaxCount:int DiamondBankAddGem:int DiamondBankInterval:int AdInterstitialShowUICount:int "
        "AdTicketGemValue:int");
}

} // namespace
} // namespace config
