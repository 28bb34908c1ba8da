#pragma once

// The game entry, the start-up sequence's second half: links the save to the root scene, loads the save
// file or creates a new save, makes sure every saved top-level component exists, refreshes the time scale
// and starts the periodic save.

#include "game/framework/EntityScene.h"
#include "game/framework/Save.h"

namespace entry::LoginHelper {

/// Runs the game entry as a fire-and-forget task; a failure stops it at that step and is logged.
void EnterGame(framework::EntityScene& scene);

/// Loads the current slot's save file when there is one (a file that cannot be read fails, and is kept as
/// it is); otherwise creates a new framework::Save and writes it at once, so a first start leaves a file behind.
void LoadData(framework::EntityScene& scene);

/// Ensures the saved top-level components, in this order: framework::DBComponent, RoleComponent.
void CheckSave(framework::EntityScene& scene, framework::Save& save);

/// Adds a new `T` (running its awake systems) and lists it in the save, unless the scene has one already.
template <class T> void CheckSaveEntity(framework::EntityScene& scene, framework::Save& save) {
    if (scene.GetComponent<T>()) return;
    framework::SaveSystem::AddEntity(save, scene.AddComponent<T>());
}

} // namespace entry::LoginHelper
