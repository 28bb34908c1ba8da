// The asset graph of a content folder: every reference of the map leads to a file inside the folder, every
// window this build registers has its layout, and every layout and template the code binds nodes of has
// those nodes with their components (the tables the code reads: the window handler table and the fixed
// templates), and the rich-text settings name mapped pictures.

#include "tools/content-check/ContentCheck.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <system_error>

#include "engine/app/Engine.h"
#include "engine/assets/ContentError.h"
#include "game/entry/CodeLoader.h"
#include "game/scene/assets/NodePath.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/RichTextSettings.h"

namespace contentcheck {
namespace {

namespace fs = std::filesystem;

void CheckReferences(const assets::ContentLibrary& content, std::vector<std::string>& problems) {
    std::ifstream file(content.Root() / assets::ContentLibrary::kReferenceFile);
    const nlohmann::json references = nlohmann::json::parse(file, nullptr, false);
    // The library has read the file already; its keys are walked here in the file's (sorted) order.
    for (const auto& [key, path] : references.items()) {
        try {
            std::error_code error;
            if (!fs::is_regular_file(content.ResolveKey(key), error))
                problems.push_back("references.json key '" + key + "': no file at '" + path.get<std::string>() + "'");
        } catch (const assets::ContentError& e) {
            problems.push_back(std::string("references.json: ") + e.what());
        }
    }
}

// The nodes `nodes` below the template of `key`; `owner` names who binds them.
void CheckTemplate(assets::ContentLibrary& content, std::string_view owner, std::string_view key,
                   std::span<const presentation::NodePath> nodes, std::vector<std::string>& problems) {
    const std::string where = std::string(owner) + ": ";
    if (!content.References().Find(key)) {
        problems.push_back(where + "no '" + std::string(key) + "' in references.json");
        return;
    }
    const scene::SceneObject* root = nullptr;
    try {
        root = &content.LoadTemplate(key);
    } catch (const assets::ContentError& e) {
        problems.push_back(where + e.what());
        return;
    }
    for (const presentation::NodePath& node : nodes) {
        if (!presentation::BindNode(*root, node))
            problems.push_back(where + "'" + std::string(key) + "' has no node '" + std::string(node.path) +
                               "' with a " + std::string(node.componentName));
    }
}

void CheckRichTextSettings(const assets::ContentLibrary& content, std::vector<std::string>& problems) {
    const std::string key(ui::RichTextSettings::kKey);
    try {
        const std::vector<uint8_t> bytes = content.LoadBytes(key);
        for (const std::string& sprite : ui::RichTextSettings::Decode(bytes, key, key).sprites) {
            if (!content.References().Find(sprite))
                problems.push_back(key + ": the picture '" + sprite + "' is not in references.json");
        }
    } catch (const assets::ContentError& e) {
        problems.push_back(key + ": " + e.what());
    }
}

} // namespace

std::vector<std::string> CheckAssets(const fs::path& contentDir) {
    std::vector<std::string> problems;
    // The engine knows every component type a template may carry.
    engine::Engine engine(engine::ScreenSize{1080, 1920});
    try {
        engine.OpenContent(contentDir);
    } catch (const assets::ContentError& e) {
        return {e.what()};
    }
    assets::ContentLibrary& content = engine.Content();
    CheckReferences(content, problems);
    CheckRichTextSettings(content, problems);

    framework::SaveTagTable tags;
    const framework::ClassList classes = entry::CodeLoader::GetAssemblyTypes(tags);
    if (const auto* windows = classes.FindSlots<ui::WindowHandlers>()) {
        windows->ForEach([&](ui::UIWindowId id, const ui::WindowRegistration* registration) {
            if (registration)
                CheckTemplate(content, "window " + std::string(ui::WindowName(id)), ui::LayoutKey(id),
                              registration->nodes, problems);
        });
    }
    if (const auto* templates = classes.FindSlots<presentation::FixedTemplates>()) {
        templates->ForEach([&](presentation::FixedTemplate slot, const presentation::TemplateNodes* nodes) {
            if (nodes)
                CheckTemplate(content, "template " + std::string(presentation::FixedTemplates::Name(slot)), nodes->key,
                              nodes->nodes, problems);
        });
    }
    return problems;
}

} // namespace contentcheck
