#pragma once

// The frame time that animation components advance by: the engine sets it at the start of each frame to
// the scaled frame time, so skeletons and animators stand still while the time scale is 0.

namespace anim {

struct AnimationClock {
    float deltaTime = 0.0f;
};

} // namespace anim
