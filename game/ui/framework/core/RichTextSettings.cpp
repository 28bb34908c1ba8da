/*
 * Turns the settings JSON into a list of sprite keys, then reads each listed picture through the
 * root scene's resources. Missing or malformed settings end the load with an exception, while a
 * missing picture costs only a warning and the loop goes on.
 */
#include "game/ui/framework/core/RichTextSettings.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>

#include "engine/assets/ContentError.h"
#include "game/framework/LogPrinter.h"
#include "game/scene/assets/AssetManagementHelper.h"

namespace ui {

RichTextSettings RichTextSettings::Decode(std::span<const uint8_t> bytes, const std::string&, std::string_view path) {
    // With exceptions off, malformed text parses to a discarded value, which is not an object, so
    // it ends in the same ContentError as a wrong shape.
    const nlohmann::json document =
        nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    // Only an object is searched; a root such as [1] takes end() and is refused by the check
    // below.
    const auto sprites = document.is_object() ? document.find("sprites") : document.end();
    if (!document.is_object() || sprites == document.end() || !sprites->is_array())
        throw assets::ContentError(std::string(path) + ": the rich-text settings need a list of \"sprites\"");
    RichTextSettings settings;
    for (const nlohmann::json& sprite : *sprites) {
        if (!sprite.is_string()) throw assets::ContentError(std::string(path) + ": a sprite must be a sprite key");
        settings.sprites.push_back(sprite.get<std::string>());
    }
    return settings;
}

async::Task<> RichTextSettingsSystem::Load(framework::EntityScene& rootScene) {
    const std::string key(RichTextSettings::kKey);
    const std::shared_ptr<const RichTextSettings> settings =
        co_await presentation::AssetManagementHelper::LoadAssetAsync<RichTextSettings>(rootScene, 0, key);
    if (!settings) throw std::runtime_error("the rich-text settings '" + key + "' have no file");
    presentation::ResourcesComponent& road = presentation::AssetManagementHelper::Road(rootScene);
    for (const std::string& sprite : settings->sprites) {
        if (!presentation::ResourcesComponentSystem::LoadSprite(road, sprite))
            framework::LogPrinter::Warning("the inline picture '" + sprite + "' has no file");
    }
}

} // namespace ui
