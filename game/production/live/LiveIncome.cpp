/*
 * Gathers the inputs of the live-stream formulas from entities and hands them to the shared
 * calculation component. Stream formulas go through Terms, which is built anew on each call, so a
 * result reflects the audience, running time and boosts of that moment only. Like, gift and
 * machine formulas take their few inputs directly.
 */
#include "game/production/live/LiveIncome.h"

#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/production/live/LiveViewPort.h"
#include "game/production/world/WorldLookups.h"
#include "game/production/world/WorldSystem.h"

namespace production::LiveIncome {
namespace {

namespace Live = economy::NumericalCalculationComponentLiveSystem;

const economy::NumericalCalculationComponent& Calculation() {
    return economy::NumericalCalculationComponent::Required();
}

// An entity without a level component counts as level 1, which keeps a level factor from turning a
// price into 0.
int32_t LevelOf(const framework::Entity& entity) {
    const auto* level = entity.GetComponent<economy::WrapLevelComponent>();
    return level ? level->level : 1;
}

} // namespace

economy::LiveIncomeTerms Terms(const LiveComponent& live) {
    economy::LiveIncomeTerms terms;
    terms.liveTime = LiveViews::Get().GetLiveTime(live);
    terms.liveAudienceCount = live.liveAudienceCount;
    terms.extraAddLimitCount = live.extraAddLimitCount;
    // The special ads of the stream's world (a super advertisement, a hot live) set their own terms.
    if (const World* world = WorldSystem::FindWorldOf(live)) {
        // The plain values are filled in before this loop because the boosts edit the same terms
        // in turn, each seeing what earlier ones changed. A stream outside any world keeps the
        // plain values.
        ForEachIncomeBoost([&](const IncomeBoost& boost) {
            if (boost.live) boost.live(*world, terms);
        });
    }
    return terms;
}

int32_t GetAudienceCountLimit(const LiveComponent& live) {
    return Live::GetAudienceCountLimit(Calculation(), Terms(live));
}

int32_t GetPerMinLiveAddAudienceCount(const LiveComponent& live) {
    return Live::GetPerMinLiveAddAudienceCount(Calculation(), Terms(live));
}

int32_t GetPerSecondLiveAddAudienceCount(const LiveComponent& live) {
    return Live::GetPerSecondLiveAddAudienceCount(Calculation(), Terms(live));
}

int64_t GetLiveGiftInterval(const LiveComponent& live) {
    return Live::GetLiveGiftInterval(Calculation(), Terms(live));
}

int32_t GetAddLiveLike(const LiveLikeComponent& likes) {
    // Only the total likes per minute goes in, so changes that boosts make to Terms do not reach
    // the like formulas here.
    return Live::GetAddLiveLike(Calculation(), LiveLikeComponentSystem::GetTotalPerMinLike(likes));
}

int64_t GetLiveLikeInterval(const LiveLikeComponent& likes) {
    return Live::GetLiveLikeInterval(Calculation(), LiveLikeComponentSystem::GetTotalPerMinLike(likes));
}

double GetGiftItemPrice(const LiveGift& gift) {
    const World* world = WorldSystem::FindWorldOf(gift);
    // With BasePrice 10, level 3 and a world multiplier of 2 the price is 10 x 3 x 2 = 60; outside
    // a world the multiplier is 1.
    return Live::GetGiftItemPrice(Calculation(), gift.DocData().BasePrice, LevelOf(gift),
                                  world ? WorldSystem::GetMulValue(*world) : 1);
}

int64_t GetAutoLikeMachineInterval(const AutoLikeComponent& machine) {
    return Live::GetAutoLikeMachineInterval(Calculation(), LevelOf(machine));
}

} // namespace production::LiveIncome
