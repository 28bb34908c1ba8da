/*
 * Moves a finger one way, from None to Shown to Retired; calls that match neither step change
 * nothing, so Refresh can be repeated freely.
 */
#include "game/ui/main/GuideFinger.h"

namespace ui {

void GuideFingerSystem::Refresh(framework::Entity& holder, GuideFinger& finger, bool show, scene::SceneObject* anchor) {
    using State = GuideFinger::State;
    if (show && finger.state == State::None) {
        auto& view = holder.AddChild<presentation::BeginnerGuideFingerView>();
        finger.view = view;
        finger.state = State::Shown;
        presentation::BeginnerGuideFingerViewSystem::Load(view, presentation::EBeginnerGuideFingerType::UI, anchor)
            .Forget();
    } else if (!show && finger.state == State::Shown) {
        // The view may already be gone; the finger is retired all the same.
        if (auto* view = finger.view.Get()) view->Dispose();
        finger.view = {};
        finger.state = State::Retired;
    }
}

} // namespace ui
