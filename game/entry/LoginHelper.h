#pragma once

// The game entry, the start-up sequence's second half: the game-entry steps (framework::EnterGameSteps)
// run in order on a fire-and-forget task. The entry's own steps link the save to the root scene and load
// the save file or create a new save, making sure every saved top-level component exists.

#include "engine/async/Task.h"
#include "game/framework/EntityScene.h"
#include "game/framework/Save.h"
#include "game/framework/TopLevelComponents.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace entry::LoginHelper {

using framework::CheckSaveEntity;

/// Shows a window the start-up needs; fails when the build has the window and its layout did not load.
async::Task<> ShowStartupWindow(ui::UIComponent& windows, ui::UIWindowId windowId);

/// Runs the game-entry steps as a fire-and-forget task; a failure stops them at that step and is logged.
void EnterGame(framework::EntityScene& scene);

/// Adds the SaveComponent and links it, and the role's refresh before every save, to the SaveIOComponent.
async::Task<> LinkSave(framework::EntityScene& scene);
/// LoadData as a step.
async::Task<> LoadDataStep(framework::EntityScene& scene);
/// Hides the loading window once the world views are built.
async::Task<> HideLoadingWindow(framework::EntityScene& scene);
/// Shows the main window; a build without its handler goes on (the log says so at information level).
async::Task<> ShowMainWindow(framework::EntityScene& scene);
/// Adds the root scene's sound front end (nothing plays through it).
async::Task<> AddAudioPlayer(framework::EntityScene& scene);

/// Loads the current slot's save file when there is one (a file that cannot be read fails, and is kept as
/// it is); otherwise creates a new Save and writes it at once, so a first start leaves a file behind.
void LoadData(framework::EntityScene& scene);

/// Ensures the saved top-level components in the order of framework::TopLevelComponents.
void CheckSave(framework::EntityScene& scene, framework::Save& save);

} // namespace entry::LoginHelper
