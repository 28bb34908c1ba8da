/*
 * Reads the paths of the cameras and window layer roots at construction, and turns them into
 * references when the object wakes. Waking also publishes the object as the static instance, as
 * its last step, so Instance never yields one whose references are still unresolved.
 */
#include "game/scene/assets/SceneGlobal.h"

#include <stdexcept>

namespace presentation {

SceneGlobal::SceneGlobal(const assets::AuthoredValues& values) {
    for (size_t i = 0; i < kCameraFields.size(); ++i)
        cameraPaths_[i] = values.String(kCameraFields[i], "");
    for (size_t i = 0; i < kLayerRootFields.size(); ++i)
        layerRootPaths_[i] = values.String(kLayerRootFields[i], "");
}

// A copy (the scene's clone of the script) is not the instance until it wakes itself.
SceneGlobal::SceneGlobal(const SceneGlobal& other)
    : engine(other.engine), cameraPaths_(other.cameraPaths_), layerRootPaths_(other.layerRootPaths_) {}

SceneGlobal::~SceneGlobal() {
    // A copy that never woke may be destroyed while another object is the instance, and must not
    // clear it.
    if (instance_ == this) instance_ = nullptr;
}

engine::Engine& SceneGlobal::Engine() const {
    if (!engine) throw std::logic_error("the global object was given no engine");
    return *engine;
}

void SceneGlobal::Wake(scene::SceneObject& owner) {
    object = &owner;
    const auto find = [&owner](const std::string& path) { return path.empty() ? nullptr : owner.Find(path); };
    // The order has to match kCameraFields, because the index pairs path and target.
    scene::Ref<camera::Camera>* const cameras[] = {&mainCam, &uiCam};
    for (size_t i = 0; i < cameraPaths_.size(); ++i) {
        scene::SceneObject* found = find(cameraPaths_[i]);
        *cameras[i] = found ? found->GetComponent<camera::Camera>() : nullptr;
    }
    // Same pairing with kLayerRootFields: index 3 is "uiPopupRoot" in both.
    scene::ObjectRef* const roots[] = {&uiUnderRoot, &uiNormalRoot, &uiFixedRoot, &uiPopupRoot, &uiOtherRoot};
    for (size_t i = 0; i < layerRootPaths_.size(); ++i)
        *roots[i] = find(layerRootPaths_[i]);
    instance_ = this;
}

} // namespace presentation
