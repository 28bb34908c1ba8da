/*
 * Loads a tutorial finger asynchronously and ties its instance to the life of an entity.
 * RefreshGuide adds or disposes the view as `show` changes; Load picks the template key, awaits
 * the instance and stores it in fingerObject, where the destroy system finds it. When the view is
 * disposed during the wait, Load releases the instance itself.
 */
#include "game/scene/effects/BeginnerGuideFingerView.h"

#include <stdexcept>
#include <string>

#include "engine/ui/Canvas.h"
#include "game/framework/EntityScene.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/effects/WrapCanvas.h"

namespace presentation {

async::Task<> BeginnerGuideFingerViewSystem::Load(BeginnerGuideFingerView& view,
                                                  EBeginnerGuideFingerType eBeginnerGuideFingerType,
                                                  scene::SceneObject* parentTransform) {
    std::string_view key;
    switch (eBeginnerGuideFingerType) {
    case EBeginnerGuideFingerType::UI:
        key = ResourcesPathWrap::GuideUI();
        break;
    case EBeginnerGuideFingerType::UI3D:
        key = ResourcesPathWrap::GuideUIThreeD();
        break;
    default:
        throw std::out_of_range("eBeginnerGuideFingerType is out of range: " +
                                std::to_string(static_cast<int32_t>(eBeginnerGuideFingerType)));
    }
    // Taken before the await because the view may be disposed during it; after resuming, only
    // `self` may be used, and only once tested.
    const framework::EntityRef<BeginnerGuideFingerView> self(view);
    // Fetched now so that the release after the await needs nothing from a view that may be gone.
    framework::EntityScene& scene = *view.Domain();
    scene::SceneObject* finger =
        co_await AssetManagementHelper::InstantiateAsync(scene, std::string(key), parentTransform);
    // A holder that was done with its finger before it arrived must not leave it on screen.
    if (!self) {
        AssetManagementHelper::ReleaseInstance(scene, finger);
        co_return;
    }
    self->fingerObject = finger;
    if (eBeginnerGuideFingerType == EBeginnerGuideFingerType::UI3D)
        self->AddChild<WrapCanvas>(BindNode<uikit::Canvas>(*finger, kGuideThreeDUINodes[0]));
}

void BeginnerGuideFingerViewSystem::RefreshGuide(framework::Entity& holder,
                                                 framework::EntityRef<BeginnerGuideFingerView>& finger, bool show,
                                                 scene::SceneObject* anchor) {
    if (show && !finger) {
        auto& view = holder.AddChild<BeginnerGuideFingerView>();
        // Set before the load starts, so another refresh with `show` true finds the field filled
        // while the instance is still loading and adds no second view.
        finger = view;
        Load(view, EBeginnerGuideFingerType::UI, anchor).Forget();
    } else if (!show && finger) {
        // This may come before the load has finished; Load then finds its view gone and releases
        // the late instance.
        finger->Dispose();
        finger = nullptr;
    }
}

// fingerObject is still null when the view goes during its load; in that case the release that
// matters is the one in Load.
void BeginnerGuideFingerViewDestroySystem::Destroy(BeginnerGuideFingerView& self) {
    if (framework::EntityScene* scene = self.Domain())
        AssetManagementHelper::ReleaseInstance(*scene, self.fingerObject.Get());
}

} // namespace presentation
