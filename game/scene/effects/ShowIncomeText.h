#pragma once

// A floating text whose tween animations (authored on its own object, side by side) can be replayed and
// timed: its duration is the longest delay plus duration among them. The like-combo text restarts them,
// waits the duration in milliseconds, rewinds them and goes back to the pool.

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenAnimation.h"

namespace presentation {

class ShowIncomeText final : public scene::ComponentOf<ShowIncomeText, scene::Behaviour> {
public:
    static constexpr const char* kTypeName = "ShowIncomeText";

    ShowIncomeText() = default;
    ShowIncomeText(const ShowIncomeText& other) : ComponentOf(other) {}

    /// Restarts every tween animation from its beginning.
    void ReStart();
    /// Puts every tween animation back to its start without playing it.
    void ReWind();
    [[nodiscard]] int64_t GetLDuration() const { return lDuration; }

    /// Seconds: the longest delay plus duration among the animations.
    float duration = 0;
    /// `duration` in milliseconds, truncated.
    int64_t lDuration = 0;

protected:
    /// Collects the tween animations of its object and times them.
    void OnCreate() override;

private:
    std::vector<scene::Ref<tween::TweenAnimation>> tweenAnimations_;
};

} // namespace presentation
