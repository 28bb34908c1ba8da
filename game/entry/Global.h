#pragma once

// The script on the object "Global" of the scene "Game": the values the scene sets for the whole game
// (short name, language, the window layer roots, the content the resources come from), and the entry
// point of the process. Its wake brings the game up; the launcher forwards the engine's frame, late frame
// and quit to it.

#include <array>
#include <string>
#include <string_view>

#include "engine/assets/AuthoredValues.h"
#include "engine/assets/ContentLibrary.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Handle.h"
#include "game/config/L10N.h"
#include "game/entry/ScriptSingleton.h"

namespace entry {

/// The names of the two engine layers the scene presentation uses.
namespace LayerName {
inline constexpr std::string_view ui = "UI";
inline constexpr std::string_view raycastInteractive = "RaycastInteractive";
} // namespace LayerName

class Global final : public ScriptSingleton<Global> {
public:
    /// The component's type name in scenes and templates.
    static constexpr std::string_view kTypeName = "Global";

    /// Reads the scene's values: "gameShortenedName", "languageType" (a LanguageType number, English when
    /// absent) and the paths below the object of the two cameras ("mainCam", "uiCam") and of the five
    /// window layer roots ("uiUnderRoot", ...).
    explicit Global(const assets::AuthoredValues& values);
    Global(const Global&) = default;

    /// The short name; when the scene sets none, logs that it must be configured and gives the empty text.
    [[nodiscard]] const std::string& GameShortenedName() const;

    /// The engine's calls after the wake, forwarded to the singletons.
    void Update();
    void LateUpdate();
    void Quit();

    std::string gameShortenedName;
    config::LanguageType languageType = config::LanguageType::En;
    /// The scene camera and the user-interface camera, found below the object when it wakes (null where the
    /// scene has none).
    scene::Ref<camera::Camera> mainCam;
    scene::Ref<camera::Camera> uiCam;
    /// The window layer roots, found below the object when it wakes (null where the scene has none).
    scene::ObjectRef uiUnderRoot;
    scene::ObjectRef uiNormalRoot;
    scene::ObjectRef uiFixedRoot;
    scene::ObjectRef uiPopupRoot;
    scene::ObjectRef uiOtherRoot;
    /// The content library the resources are loaded from; the launcher sets it on the scene's copy.
    assets::ContentLibrary* resourcesReferenceContainer = nullptr;

protected:
    void OnAwake() override;

private:
    std::array<std::string, 2> cameraPaths_;
    std::array<std::string, 5> layerRootPaths_;
};

} // namespace entry
