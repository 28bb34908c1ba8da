// The audience and live-stream formulas.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/economy/Numeric.h"
#include "game/economy/income/IncomeMath.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/NumericCast.h"
#include "game/framework/RandomGenerator.h"

namespace economy {

namespace NumericalCalculationComponentAudienceSystem {

// Research shortens the stay as a fraction of the base time: 0.25 leaves three quarters of it. The
// result is positive only while the speed is below 1.
float GetAudienceAverageListenTime(Self self, float currentWorldResearchAudienceSpeed) {
    return (1.0f - currentWorldResearchAudienceSpeed) * self.config.common->AudienceListenBaseTime;
}

float GetAudienceListenTimeLength(Self self, float currentWorldResearchAudienceSpeed) {
    const float range = self.config.common->AudienceListenFloatMul;
    // Stretches a draw from 0..1 over -range..+range: with a range of 0.2, a draw of 0.5 gives 0
    // and one of 0.75 gives 0.1.
    const float spread = -range + 2.0f * range * framework::RandomGenerator::RandFloat01();
    return GetAudienceListenTimeLength(self, currentWorldResearchAudienceSpeed, spread);
}

float GetAudienceListenTimeLength(Self self, float currentWorldResearchAudienceSpeed, float spread) {
    return (1.0f + spread) * GetAudienceAverageListenTime(self, currentWorldResearchAudienceSpeed);
}

int32_t GetAudienceMaxRound(Self, float currentWorldResearchExtraRounds) {
    // Truncation drops part rounds, so 1.9 extra gives 2 in all. The sum is 64-bit so that adding
    // 1 to the largest int32_t saturates instead of overflowing.
    return Numeric::SaturateToInt32(int64_t{1} + Numeric::TruncToInt32(currentWorldResearchExtraRounds));
}

double GetAudienceIncome(Self self, double worldMul, float researchTicketValue) {
    return worldMul * (self.config.common->AudienceBaseIncome * (1.0f + researchTicketValue));
}

} // namespace NumericalCalculationComponentAudienceSystem

namespace NumericalCalculationComponentLiveSystem {

int32_t GetAudienceCountLimit(Self self, const LiveIncomeTerms& live) {
    return Numeric::SaturateToInt32(int64_t{self.config.live->BaseAudienceCountLimit} + live.extraAddLimitCount);
}

int32_t GetPerMinLiveAddAudienceCount(Self self, const LiveIncomeTerms& live) {
    const config::DocLiveConfig& c = *self.config.live;
    // Only whole minutes count: 59 seconds give 0 and 150 give 2.
    const int32_t minutes = Numeric::TruncToInt32(std::floor(live.liveTime / 60.0f));
    float audience = IncomeMath::PowF(static_cast<float>(minutes), c.LivePeopleMul) * static_cast<float>(c.LiveTimeMul);
    // The boost applies before the one rounding up: 2.1 times 1.5 is 3.15, so 4; rounding first
    // would give 3, then 4.5, then 5.
    if (live.superAdvertise.running) audience = audience * live.superAdvertise.value;
    return Numeric::TruncToInt32(std::ceil(audience));
}

int32_t GetPerSecondLiveAddAudienceCount(Self self, const LiveIncomeTerms& live) {
    // Integer division drops the remainder, so 59 a minute adds nobody per second and 150 adds 2,
    // up to the configured cap.
    return std::min(self.config.live->LivePerSecondGetPeople, GetPerMinLiveAddAudienceCount(self, live) / 60);
}

double GetGiftItemPrice(Self, int32_t basePrice, int32_t level, double worldMul) {
    // The product is taken in 64 bits, where two int32_t values cannot overflow.
    return static_cast<double>(int64_t{basePrice} * level) * worldMul;
}

// Works as a pair with GetLiveLikeInterval: from 60 likes a minute the interval stays at one
// second and the count grows, below that the count stays 1 and the interval grows. 150 a minute
// gives 2 per second.
int32_t GetAddLiveLike(Self, int32_t likesPerMinute) {
    return likesPerMinute < 60 ? 1 : likesPerMinute / 60;
}

int64_t GetLiveLikeInterval(Self, int32_t likesPerMinute) {
    if (likesPerMinute >= 60) return 1000;
    // Milliseconds between single likes: 20 a minute gives 3000. At 0 the float division yields
    // infinity, which a plain cast to int64_t could not hold.
    return framework::SaturatingCast<int64_t>(60.0f / static_cast<float>(likesPerMinute) * 1000.0f);
}

int64_t GetLiveGiftInterval(Self self, const LiveIncomeTerms& live) {
    const config::DocLiveConfig& c = *self.config.live;
    int64_t audience = live.liveAudienceCount;
    // The boost counts as a whole factor: 2.9 doubles the audience.
    if (live.hotLive.running) audience = audience * Numeric::TruncToInt32(live.hotLive.value);
    const float senders = c.LiveGiftMul * static_cast<float>(audience);
    // No audience (or a gift rate of 0) sends no gift sooner than the floor: never a division by zero.
    if (!(senders > 0.0f)) return c.LiveGiftMinInterval;
    // Seconds are cut to whole ones before becoming milliseconds: 8 senders give 7.5, so 7000.
    // Above 60 senders this is 0 and the configured minimum takes over.
    const int32_t seconds = Numeric::TruncToInt32(60.0f / senders);
    return std::max(c.LiveGiftMinInterval, int64_t{seconds} * 1000);
}

float GetRareGiftPossibility(Self self) {
    return self.config.live->RareGiftPossibility;
}

int32_t GetRandomGiftCount(Self self) {
    const int32_t most = self.config.live->PerLiveGiftMaxCount;
    return most < 2 ? 1 : framework::RandomGenerator::RandomNumber(1, most);
}

float GetESGiftItemDuration(Self self) {
    return self.config.live->ESGiftItemDuration;
}

int64_t GetAutoLikeMachineInterval(Self self, int32_t machineLevel) {
    const config::DocBattlePassConfig& c = *self.config.battlePass;
    // Level 1 has the full base interval; each further level takes off one reduction.
    const float reduced = c.AutoLikeMachineBaseInterval -
                          c.AutoLikeMachineLevelBaseReduce * static_cast<float>(int64_t{machineLevel} - 1);
    // The minimum is applied in seconds, before the conversion to milliseconds: base 5, reduction
    // 0.5 and level 3 give 4000.
    return framework::SaturatingCast<int64_t>(std::max(c.AutoLikeMachineMinInterval, reduced) * 1000.0f);
}

} // namespace NumericalCalculationComponentLiveSystem

} // namespace economy
