#pragma once

// The script on the object "Global" of the scene "Game": the values the scene sets for the whole game
// (short name, language, the content the resources come from; the cameras and window layer roots, which
// the presentation reads through presentation::SceneGlobal), and the entry point of the process. Once the
// scene is loaded (everything in it live, the windows' canvas among it), the launcher starts the game
// through it and forwards the engine's frame, late frame and quit to it.

#include <string>
#include <string_view>

#include "engine/assets/AuthoredValues.h"
#include "engine/assets/ContentLibrary.h"
#include "game/config/L10N.h"
#include "game/entry/ScriptSingleton.h"
#include "game/scene/assets/SceneGlobal.h"

namespace entry {

/// The names of the two engine layers the scene presentation uses.
namespace LayerName {
inline constexpr std::string_view ui = "UI";
inline constexpr std::string_view raycastInteractive = "RaycastInteractive";
} // namespace LayerName

class Global final : public ScriptSingleton<Global>, public presentation::SceneGlobal {
public:
    /// The component's type name in scenes and templates.
    static constexpr std::string_view kTypeName = "Global";

    using ScriptSingleton<Global>::Instance;

    /// Reads the scene's values: "gameShortenedName", "languageType" (a LanguageType number, English when
    /// absent), and those of presentation::SceneGlobal (the paths of the cameras and the layer roots).
    explicit Global(const assets::AuthoredValues& values);
    Global(const Global&) = default;

    /// The short name; when the scene sets none, logs that it must be configured and gives the empty text.
    [[nodiscard]] const std::string& GameShortenedName() const;

    /// Brings the process up (ProcessEntry::Start); a failure marks the start-up failed and is passed on.
    void Start() const;
    /// The engine's calls after the start, forwarded to the singletons.
    void Update();
    void LateUpdate();
    void Quit();

    std::string gameShortenedName;
    config::LanguageType languageType = config::LanguageType::En;
    /// The content library the resources are loaded from; the launcher sets it on the script it makes.
    assets::ContentLibrary* resourcesReferenceContainer = nullptr;

protected:
    void OnAwake() override;
};

} // namespace entry
