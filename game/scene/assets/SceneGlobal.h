#pragma once

// The scene's global object as the presentation reads it: the engine's services, which the launcher hands
// over when it registers the object's script, and what the scene sets on the object: its main and
// user-interface cameras and the five window layer roots, found below the object when it wakes. The game's
// global script is one (entry::Global); the presentation reaches it through Instance, so nothing below the
// entry depends on the entry.

#include <array>
#include <string>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/assets/AuthoredValues.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace presentation {

class SceneGlobal {
public:
    /// The names of the values that place the cameras and the layer roots (paths below the object).
    static constexpr std::array<std::string_view, 2> kCameraFields = {"mainCam", "uiCam"};
    static constexpr std::array<std::string_view, 5> kLayerRootFields = {"uiUnderRoot", "uiNormalRoot", "uiFixedRoot",
                                                                         "uiPopupRoot", "uiOtherRoot"};

    /// The global object that has woken, or null before it wakes and once it is gone.
    [[nodiscard]] static SceneGlobal* Instance() { return instance_; }

    /// Reads the paths of the cameras and the layer roots.
    explicit SceneGlobal(const assets::AuthoredValues& values);
    SceneGlobal(const SceneGlobal& other);
    SceneGlobal& operator=(const SceneGlobal&) = delete;
    virtual ~SceneGlobal();

    /// The engine's services; throws std::logic_error when none were handed over.
    [[nodiscard]] engine::Engine& Engine() const;

    /// Set by the launcher on the script it makes.
    engine::Engine* engine = nullptr;
    /// The object itself; the touch and device scripts sit on it.
    scene::ObjectRef object;
    /// The scene camera and the user-interface camera (null where the scene has none).
    scene::Ref<camera::Camera> mainCam;
    scene::Ref<camera::Camera> uiCam;
    /// The window layer roots, Under to Other (null where the scene has none).
    scene::ObjectRef uiUnderRoot;
    scene::ObjectRef uiNormalRoot;
    scene::ObjectRef uiFixedRoot;
    scene::ObjectRef uiPopupRoot;
    scene::ObjectRef uiOtherRoot;

protected:
    /// Finds the cameras and the roots below `owner` and makes this the instance.
    void Wake(scene::SceneObject& owner);

private:
    std::array<std::string, 2> cameraPaths_;
    std::array<std::string, 5> layerRootPaths_;
    static inline SceneGlobal* instance_ = nullptr;
};

} // namespace presentation
