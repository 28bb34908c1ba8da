/*
 * Collects the tween animations on the owner at creation, measures how long they run side by side,
 * and later replays or rewinds them through references that may have gone empty.
 */
#include "game/scene/effects/ShowIncomeText.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/framework/NumericCast.h"

namespace presentation {

void ShowIncomeText::OnCreate() {
    std::vector<tween::TweenAnimation*> animations;
    Owner().GetComponents(animations);
    tweenAnimations_.assign(animations.begin(), animations.end());
    duration = 0;
    // They run in parallel, so the longest counts: 0.25 + 0.5 against 0 + 0.5 gives 0.75 seconds,
    // hence 750 in lDuration.
    for (const tween::TweenAnimation* animation : animations)
        duration = std::max(duration, animation->Delay() + animation->Duration());
    lDuration = framework::SaturatingCast<int64_t>(duration * 1000.0f);
}

void ShowIncomeText::ReStart() {
    for (const scene::Ref<tween::TweenAnimation>& animation : tweenAnimations_)
        if (tween::TweenAnimation* live = animation.Get()) live->ReStart();
}

void ShowIncomeText::ReWind() {
    for (const scene::Ref<tween::TweenAnimation>& animation : tweenAnimations_)
        if (tween::TweenAnimation* live = animation.Get()) live->ReWind();
}

} // namespace presentation
