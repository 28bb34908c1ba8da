#pragma once

// The settings of the rich text: the inline pictures a text may name (<sprite name=T_钱>), each a sprite
// key of the reference map. Start-up loads them through the resources road and stops when they are
// missing; installing them reads every picture once, so no text decodes one on the frame it first shows it.
// The file is one JSON object: {"sprites": ["T_钱", "T_钻石", ...]}.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "game/framework/EntityScene.h"

namespace ui {

struct RichTextSettings {
    /// The asset key of the game's settings.
    static constexpr std::string_view kKey = "RichTextSettings";

    std::vector<std::string> sprites;

    /// Throws assets::ContentError naming `path` for a file that is not such an object.
    [[nodiscard]] static RichTextSettings Decode(std::span<const uint8_t> bytes, const std::string& key,
                                                 std::string_view path);
};

namespace RichTextSettingsSystem {

/// Loads the settings of `kKey` and installs them; fails naming the key when they are missing.
async::Task<> Load(framework::EntityScene& rootScene);

} // namespace RichTextSettingsSystem
} // namespace ui
