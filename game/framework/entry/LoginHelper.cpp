/*
 * Enters the game on the root scene. EnterGame starts a fire-and-forget task that attaches the
 * save component, wires the save IO to it, loads or creates the save, and then starts the time
 * scale and the save timer. The order matters, because LoadData looks up the save component the
 * task has just added. StartupProgress records how far it got, ending in Running or Failed.
 */
#include "game/framework/entry/LoginHelper.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/async/Task.h"
#include "game/economy/RoleComponent.h"
#include "game/framework/DBComponent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SaveIOComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/entry/StartupProgress.h"

namespace framework::LoginHelper {
namespace {

// Turns a missing component into an exception that names the type, so callers can use the
// reference without a null check.
template <class T> T& Required(const EntityScene& scene) {
    T* component = scene.GetComponent<T>();
    if (!component) throw std::logic_error("the root scene has no " + std::string(TypeOf<T>().ShortName()));
    return *component;
}

async::Task<> EnterGameAsync(EntityRef<EntityScene> root) {
    StartupProgress::Reach(StartupStage::EnteringGame);
    try {
        EntityScene& scene = *root.Get();
        auto& saves = scene.AddComponent<SaveComponent>();
        auto& io = Required<SaveIOComponent>(scene);
        // The IO component is wired before LoadData, whose new-save branch already saves through
        // it.
        io.SaveComponent = EntityRef<SaveComponent>(saves);
        io.beforeSave = &economy::RoleComponentSystem::RefreshBeforeSave;
        LoadData(scene);
        TimeScaleComponentSystem::RefreshTimeScale(Required<TimeScaleComponent>(scene));
        SaveIOComponentSystem::StartSaveTimer(io);
        StartupProgress::Reach(StartupStage::Running);
    } catch (...) {
        StartupProgress::Reach(StartupStage::Failed);
        // Rethrown so that the forgotten task still ends in failure; the Failed stage alone would
        // not carry the cause.
        throw;
    }
    co_return;
}

} // namespace

void EnterGame(EntityScene& scene) {
    EnterGameAsync(EntityRef<EntityScene>(scene)).Forget();
}

void LoadData(EntityScene& scene) {
    auto& saves = Required<SaveComponent>(scene);
    auto& io = Required<SaveIOComponent>(scene);
    const int32_t index = saves.currentIndex;
    if (SaveIOComponentSystem::FileExist(io, index)) {
        const std::shared_ptr<Save> save =
            SaveIOComponentSystem::Load(io, SaveIOComponentSystem::GetSaveFilePath(io, index));
        CheckSave(scene, *save);
        return;
    }
    // With no file for this index, the new save is checked first and then written at once, without
    // waiting for the save timer.
    CheckSave(scene, SaveComponentSystem::CreateSave(saves, index));
    SaveIOComponentSystem::SaveImmediate(io);
}

void CheckSave(EntityScene& scene, Save& save) {
    CheckSaveEntity<DBComponent>(scene, save);
    CheckSaveEntity<economy::RoleComponent>(scene, save);
}

} // namespace framework::LoginHelper
