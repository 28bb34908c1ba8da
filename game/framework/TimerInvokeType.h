/*
 * Gives timer keys as compile-time constants and turns a key back into its name for logs. Code
 * passes a constant when it makes a timer; the lookup later searches the table for that number.
 * The table repeats the constants by hand, so a key added only as a constant has no name.
 * Everything is constexpr, so the table depends on no start-up order and can be read from any
 * thread.
 */
#pragma once

// The integer keys that bind timers to their handlers. Every key lies in 100..10000 and is unique; the
// handler classes are listed with their key in each subsystem's registration list.

#include <array>
#include <cstdint>
#include <string_view>

namespace framework::TimerInvokeType {

// Plain int32_t constants rather than an enum, so they pass as the type of a timer without a cast.
inline constexpr int32_t SaveFile = 100;
inline constexpr int32_t DailyMidnightCycle = 200;
inline constexpr int32_t AdInterstitialLoopSpawn = 1001;
inline constexpr int32_t AdInterstitialLoopSpeedUp = 1002;
// From here the values run without a gap up to 1267, while 201 to 1000 and 1003 to 1228 have no
// constant.
inline constexpr int32_t CoolDown = 1229;
inline constexpr int32_t UnitAI = 1230;
inline constexpr int32_t StatusEffectTimer = 1231;
inline constexpr int32_t SideBarAdStart = 1232;
inline constexpr int32_t SideBarAdReappear = 1233;
inline constexpr int32_t SideBarInformationSpawn = 1234;
inline constexpr int32_t FlyingObjectStart = 1235;
inline constexpr int32_t FlyingObjectReappear = 1236;
inline constexpr int32_t SideBarSelectiveFeatureStart = 1237;
inline constexpr int32_t SideBarSelectiveFeatureReappear = 1238;
inline constexpr int32_t ProducerAvailable = 1239;
inline constexpr int32_t ProductionLineAvailable = 1240;
inline constexpr int32_t ProductionOnce = 1241;
inline constexpr int32_t AccumulateSecond = 1242;
inline constexpr int32_t FirstChargePackageForDaysAction = 1243;
inline constexpr int32_t ESTimeImg = 1244;
inline constexpr int32_t StoreProfitBoostAction = 1245;
inline constexpr int32_t ESUpgradeBarFiveUpgrade = 1246;
inline constexpr int32_t ESUpgradeBarCatAd = 1247;
inline constexpr int32_t Audience = 1248;
inline constexpr int32_t Live = 1249;
inline constexpr int32_t LiveLike = 1250;
inline constexpr int32_t LiveGift = 1251;
inline constexpr int32_t SpecialAdStart = 1252;
inline constexpr int32_t SpecialAdReappear = 1253;
inline constexpr int32_t SpecialAdSpawn = 1254;
inline constexpr int32_t NumberOneAction = 1255;
inline constexpr int32_t NumberOneSendGiftTimer = 1256;
inline constexpr int32_t NumberOneCoolDown = 1257;
inline constexpr int32_t ESTurntableTipTimer = 1258;
inline constexpr int32_t ESResearchTipTimer = 1259;
inline constexpr int32_t PiggyBankComponentSpawn = 1260;
inline constexpr int32_t GemTradeAdItemTimer = 1261;
inline constexpr int32_t RewardInEnvironmentSpawn = 1262;
inline constexpr int32_t CommonSideBarInformationSpawn = 1263;
inline constexpr int32_t AddScoreTimer = 1264;
inline constexpr int32_t DiamondBankComponentSpawn = 1265;
inline constexpr int32_t AutoLikeMachineSpawn = 1266;
// The highest key, so 1268 is the next number that cannot clash. A new constant also needs a row
// in All and a larger array size there: one row too many for the size does not compile, and a size
// too large leaves rows with key 0 and an empty name.
inline constexpr int32_t GetStarsTimer = 1267;

struct Entry {
    int32_t key;
    // A view of a string literal, which lives for the whole run, so a name may be kept after the
    // lookup returns.
    std::string_view name;
};

/// Every key with its name, in key order (for logs and for checking the registration lists).
inline constexpr std::array<Entry, 43> All{{
    {SaveFile, "SaveFile"},
    {DailyMidnightCycle, "DailyMidnightCycle"},
    {AdInterstitialLoopSpawn, "AdInterstitialLoopSpawn"},
    {AdInterstitialLoopSpeedUp, "AdInterstitialLoopSpeedUp"},
    {CoolDown, "CoolDown"},
    {UnitAI, "UnitAI"},
    {StatusEffectTimer, "StatusEffectTimer"},
    {SideBarAdStart, "SideBarAdStart"},
    {SideBarAdReappear, "SideBarAdReappear"},
    {SideBarInformationSpawn, "SideBarInformationSpawn"},
    {FlyingObjectStart, "FlyingObjectStart"},
    {FlyingObjectReappear, "FlyingObjectReappear"},
    {SideBarSelectiveFeatureStart, "SideBarSelectiveFeatureStart"},
    {SideBarSelectiveFeatureReappear, "SideBarSelectiveFeatureReappear"},
    {ProducerAvailable, "ProducerAvailable"},
    {ProductionLineAvailable, "ProductionLineAvailable"},
    {ProductionOnce, "ProductionOnce"},
    {AccumulateSecond, "AccumulateSecond"},
    {FirstChargePackageForDaysAction, "FirstChargePackageForDaysAction"},
    {ESTimeImg, "ESTimeImg"},
    {StoreProfitBoostAction, "StoreProfitBoostAction"},
    {ESUpgradeBarFiveUpgrade, "ESUpgradeBarFiveUpgrade"},
    {ESUpgradeBarCatAd, "ESUpgradeBarCatAd"},
    {Audience, "Audience"},
    {Live, "Live"},
    {LiveLike, "LiveLike"},
    {LiveGift, "LiveGift"},
    {SpecialAdStart, "SpecialAdStart"},
    {SpecialAdReappear, "SpecialAdReappear"},
    {SpecialAdSpawn, "SpecialAdSpawn"},
    {NumberOneAction, "NumberOneAction"},
    {NumberOneSendGiftTimer, "NumberOneSendGiftTimer"},
    {NumberOneCoolDown, "NumberOneCoolDown"},
    {ESTurntableTipTimer, "ESTurntableTipTimer"},
    {ESResearchTipTimer, "ESResearchTipTimer"},
    {PiggyBankComponentSpawn, "PiggyBankComponentSpawn"},
    {GemTradeAdItemTimer, "GemTradeAdItemTimer"},
    {RewardInEnvironmentSpawn, "RewardInEnvironmentSpawn"},
    {CommonSideBarInformationSpawn, "CommonSideBarInformationSpawn"},
    {AddScoreTimer, "AddScoreTimer"},
    {DiamondBankComponentSpawn, "DiamondBankComponentSpawn"},
    {AutoLikeMachineSpawn, "AutoLikeMachineSpawn"},
    {GetStarsTimer, "GetStarsTimer"},
}};

/// The name of a key, or "" when no constant has it.
[[nodiscard]] constexpr std::string_view NameOf(int32_t key) {
    // A linear scan of at most 43 rows: 1230 matches the sixth row and gives UnitAI, while 1000
    // passes every row and falls through.
    for (const Entry& entry : All) {
        if (entry.key == key) return entry.name;
    }
    // An empty view, not an error, so a log may pass a number that is no key, such as the type 0
    // TimerQueue gives its wait timers.
    return {};
}

} // namespace framework::TimerInvokeType
