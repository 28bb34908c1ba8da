#include "game/entry/CodeLoadCompleteLoading.h"

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "game/config/TableConfigComponent.h"
#include "game/entry/GlobalComponent.h"
#include "game/entry/LoginHelper.h"
#include "game/entry/StartupProgress.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/TimeScaleComponent.h"

namespace entry {
namespace {

// The scene's values, or a failure that names what is missing.
const Global& SceneGlobal() {
    const GlobalComponent* component = GlobalComponent::Instance.Get();
    const Global* global = component ? component->Global.Get() : nullptr;
    if (!global) throw std::runtime_error("the global script is gone");
    return *global;
}

config::ByteAssetFolderLoader ResourcesFolderLoader(const Global& global) {
    const assets::ContentLibrary* content = global.resourcesReferenceContainer;
    if (!content) throw std::runtime_error("the global script has no content to load resources from");
    return [content](std::string_view folder) {
        std::vector<assets::RawAsset> raw = content->LoadFolder(folder);
        std::vector<config::ByteAsset> assets;
        assets.reserve(raw.size());
        for (assets::RawAsset& asset : raw)
            assets.push_back({std::move(asset.name), std::move(asset.bytes)});
        return assets;
    };
}

} // namespace

async::Task<> CodeLoadCompleteLoading::Run(framework::EntityScene& scene, CodeLoadCompleteEvent) {
    StartupProgress::Reach(StartupStage::LoadingConfig);
    try {
        const framework::EntityRef<framework::EntityScene> root(scene);
        auto& tables = scene.AddComponent<config::TableConfigComponent>();
        const framework::EntityRef<config::TableConfigComponent> tablesRef(tables);
        co_await tables.Load(ResourcesFolderLoader(SceneGlobal()));
        // The load may span frames in which the game quits.
        if (!root || !tablesRef) throw std::runtime_error("the root scene went while the configuration loaded");

        tablesRef->SwitchLanguage(SceneGlobal().languageType);
        root->AddComponent<framework::TimeScaleComponent>();
        LoginHelper::EnterGame(*root.Get());
    } catch (...) {
        StartupProgress::Reach(StartupStage::Failed);
        throw;
    }
}

} // namespace entry
