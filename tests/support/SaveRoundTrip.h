#pragma once

// Save bytes for model tests, through the game's own writer and reader and its table of saved classes
// (framework::SavedClasses, filled once per test binary by the classes the test host registers).

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "game/framework/EntitySave.h"
#include "game/framework/EntityScene.h"
#include "game/framework/Save.h"

namespace testsupport {

/// `entity` as a saved set holds it: the union header with its class's tag, then its record.
inline std::vector<uint8_t> SavedEntityBytes(const framework::Entity& entity) {
    framework::SaveWriter writer(&framework::SavedClasses());
    framework::WriteSavedEntity(writer, &entity);
    return writer.Take();
}

/// The entity those bytes hold, as read from a file: not attached, no deserialize system run.
inline std::shared_ptr<framework::Entity> ReadSavedEntityBytes(std::span<const uint8_t> bytes) {
    framework::SaveReader reader(bytes, &framework::SavedClasses());
    return framework::ReadSavedEntity(reader);
}

/// The bytes of a save file listing `entities`, top-level components of the root scene.
inline std::vector<uint8_t> SaveFileBytes(std::initializer_list<framework::Entity*> entities) {
    auto save = framework::Entity::Create<framework::Save>();
    for (framework::Entity* entity : entities)
        framework::SaveSystem::AddEntity(*save, *entity);
    return framework::BinaryPackHelper::Serialize(framework::SavedClasses(), *save);
}

/// Loads a save file's bytes into the root scene, as the game's entry does: every listed component is put
/// back and its subtree's deserialize systems run.
inline void LoadSaveFile(framework::EntityScene& scene, std::span<const uint8_t> bytes) {
    auto& saves = scene.AddOrGetComponent<framework::SaveComponent>();
    framework::SaveComponentSystem::Load(
        saves, framework::BinaryPackHelper::Deserialize<framework::Save>(framework::SavedClasses(), bytes));
}

} // namespace testsupport
