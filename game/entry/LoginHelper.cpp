#include "game/entry/LoginHelper.h"

#include <stdexcept>
#include <string>

#include "game/economy/RoleComponent.h"
#include "game/entry/StartupProgress.h"
#include "game/entry/StartupSequence.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/SaveIOComponent.h"
#include "game/scene/device/AudioViewComponent.h"
#include "game/ui/framework/core/UIComponent.h"

namespace entry::LoginHelper {
namespace {

// Turns a missing component into an exception naming its type; thrown inside a step, it ends the
// entry with the stage Failed.
template <class T> T& Required(const framework::EntityScene& scene) {
    T* component = scene.GetComponent<T>();
    if (!component) throw std::logic_error("the root scene has no " + std::string(framework::TypeOf<T>().ShortName()));
    return *component;
}

// Takes an entity reference instead of a plain one because the scene may be gone when the task
// resumes; the reference is read again after the await.
async::Task<> EnterGameAsync(framework::EntityRef<framework::EntityScene> root) {
    StartupProgress::Reach(StartupStage::EnteringGame);
    try {
        co_await RunStartupSteps(*root.Get(),
                                 framework::EntityEventSystem::Instance()->Slots<framework::EnterGameSteps>());
        // Only now may the game's own saves write: a start-up that stopped on its way leaves the files alone.
        if (const framework::EntityScene* scene = root.Get())
            Required<framework::SaveIOComponent>(*scene).gameRunning = true;
        StartupProgress::Reach(StartupStage::Running);
        framework::LogPrinter::Info("start-up finished: the game is running");
    } catch (...) {
        StartupProgress::Reach(StartupStage::Failed);
        throw;
    }
}

} // namespace

async::Task<> ShowStartupWindow(ui::UIComponent& windows, ui::UIWindowId windowId) {
    const framework::EntityRef<ui::UIWindow> shown = co_await ui::UIComponentSystem::ShowWindow(windows, windowId);
    // A build without the window goes on without it; a window of the build whose layout did not load (the
    // manager named the file) would leave the game without what it shows.
    if (!shown && ui::UIComponentSystem::GetUIEventHandler(windows, windowId))
        throw std::runtime_error("start-up stopped: the window " + std::string(ui::WindowName(windowId)) +
                                 " could not be loaded");
}

void EnterGame(framework::EntityScene& scene) {
    EnterGameAsync(framework::EntityRef<framework::EntityScene>(scene)).Forget();
}

async::Task<> LinkSave(framework::EntityScene& scene) {
    auto& saves = scene.AddComponent<framework::SaveComponent>();
    auto& io = Required<framework::SaveIOComponent>(scene);
    io.SaveComponent = framework::EntityRef<framework::SaveComponent>(saves);
    // Installed before any save is loaded or created, so the first file written by LoadData
    // already goes through this link.
    io.beforeSave = &economy::RoleComponentSystem::RefreshBeforeSave;
    // Nothing is awaited here; co_return makes the function a coroutine, giving it the task type
    // of a step.
    co_return;
}

async::Task<> LoadDataStep(framework::EntityScene& scene) {
    LoadData(scene);
    co_return;
}

async::Task<> HideLoadingWindow(framework::EntityScene& scene) {
    ui::UIComponentSystem::HideWindow(Required<ui::UIComponent>(scene), ui::UIWindowId::UILoading);
    co_return;
}

async::Task<> ShowMainWindow(framework::EntityScene& scene) {
    co_await ShowStartupWindow(Required<ui::UIComponent>(scene), ui::UIWindowId::UIMain);
}

async::Task<> AddAudioPlayer(framework::EntityScene& scene) {
    scene.AddComponent<presentation::AudioPlayerViewComponent>();
    co_return;
}

void LoadData(framework::EntityScene& scene) {
    auto& saves = Required<framework::SaveComponent>(scene);
    auto& io = Required<framework::SaveIOComponent>(scene);
    const int32_t index = saves.currentIndex;
    // The branch depends only on whether the file exists. A file that fails to load throws out of
    // this function, so the creation below is not reached and cannot replace it.
    if (framework::SaveIOComponentSystem::FileExist(io, index)) {
        // The check is part of the load: a save that fails it is as unreadable as one that does not decode.
        (void)framework::SaveIOComponentSystem::Load(io, framework::SaveIOComponentSystem::GetSaveFilePath(io, index),
                                                     [&scene](framework::Save& save) { CheckSave(scene, save); });
        return;
    }
    // The check comes before the write, so the first file already holds the top-level components.
    // This write happens before EnterGameAsync sets gameRunning.
    CheckSave(scene, framework::SaveComponentSystem::CreateSave(saves, index));
    framework::SaveIOComponentSystem::SaveImmediate(io);
}

void CheckSave(framework::EntityScene& scene, framework::Save& save) {
    framework::EntityEventSystem::Instance()->Slots<framework::TopLevelComponents>().ForEach(
        [&](framework::TopLevelSlot, const framework::EnsureTopLevel* ensure) {
            if (ensure) (*ensure)(scene, save);
        });
    // A row the tables no longer hold would otherwise surface wherever the game first reads it, long after the
    // load, when the file can no longer count as unreadable and its backup is not tried.
    for (const auto& entity : *save.entities)
        framework::ResolveSavedRows(framework::SavedClasses(), *entity.value);
}

} // namespace entry::LoginHelper
