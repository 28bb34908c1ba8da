#include "game/entry/Global.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/entry/ProcessEntry.h"
#include "game/entry/StartupProgress.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/Singleton.h"
#include "game/framework/StringFormat.h"

namespace entry {
namespace {

constexpr std::array<std::string_view, 2> kCameraFields = {"mainCam", "uiCam"};
constexpr std::array<std::string_view, 5> kLayerRootFields = {"uiUnderRoot", "uiNormalRoot", "uiFixedRoot",
                                                              "uiPopupRoot", "uiOtherRoot"};

} // namespace

Global::Global(const assets::AuthoredValues& values)
    : gameShortenedName(values.String("gameShortenedName", "")),
      // Out-of-range numbers stay out of range (and are refused by the language switch), never wrap.
      languageType(static_cast<config::LanguageType>(std::clamp<int64_t>(
          values.Int("languageType", 2), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))) {
    for (size_t i = 0; i < kCameraFields.size(); ++i)
        cameraPaths_[i] = values.String(kCameraFields[i], "");
    for (size_t i = 0; i < kLayerRootFields.size(); ++i)
        layerRootPaths_[i] = values.String(kLayerRootFields[i], "");
}

const std::string& Global::GameShortenedName() const {
    if (gameShortenedName.empty())
        framework::LogPrinter::Error(
            framework::StringFormat::Format("游戏缩写名没有配置，{0}配置正式缩写名", kTypeName));
    return gameShortenedName;
}

void Global::OnAwake() {
    scene::Ref<camera::Camera>* const cameras[] = {&mainCam, &uiCam};
    for (size_t i = 0; i < cameraPaths_.size(); ++i) {
        scene::SceneObject* object = cameraPaths_[i].empty() ? nullptr : Owner().Find(cameraPaths_[i]);
        *cameras[i] = object ? object->GetComponent<camera::Camera>() : nullptr;
    }
    scene::ObjectRef* const roots[] = {&uiUnderRoot, &uiNormalRoot, &uiFixedRoot, &uiPopupRoot, &uiOtherRoot};
    for (size_t i = 0; i < layerRootPaths_.size(); ++i)
        *roots[i] = layerRootPaths_[i].empty() ? nullptr : Owner().Find(layerRootPaths_[i]);
    try {
        ProcessEntry::Start();
    } catch (...) {
        StartupProgress::Reach(StartupStage::Failed);
        throw;
    }
}

void Global::Update() {
    framework::Game::Update();
}

void Global::LateUpdate() {
    framework::Game::LateUpdate();
}

void Global::Quit() {
    framework::Game::Close();
}

} // namespace entry
