#include "game/framework/SaveIOComponent.h"

#include "game/framework/EntityScene.h"
#include "game/framework/IdGenerator.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/TimerInvokeType.h"

#include <algorithm>
#include <exception>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace framework {
namespace {

// Reads the Save of slot `index` from the bytes of `file`; every failure names the file.
std::shared_ptr<framework::Save> DecodeSave(std::span<const uint8_t> bytes, const std::filesystem::path& file,
                                            int32_t index) {
    std::shared_ptr<framework::Save> save;
    try {
        save = BinaryPackHelper::Deserialize<framework::Save>(SavedClasses(), bytes);
        SaveSystem::CheckTree(SavedClasses(), *save);
    } catch (const SaveFormatError& failure) {
        throw SaveFormatError(file.string() + ": " + failure.what());
    }
    // A Save filed under another slot would never be found again, so nothing would ever be saved.
    if (save->Index() != index)
        throw SaveFormatError(file.string() + ": the save is for slot " + std::to_string(save->Index()) +
                              ", not slot " + std::to_string(index));
    return save;
}

// What the root scene held before a load, so that a load that fails part way can be taken out again.
class RootSnapshot {
public:
    explicit RootSnapshot(const EntityScene& scene) : scene_(scene) {
        for (const auto& component : scene.Components())
            components_.push_back(component.key);
        for (const auto& child : scene.Children())
            children_.push_back(child.key);
    }

    /// Disposes what joined the root scene since, newest first, as the tree would be torn down.
    void RemoveTheRest() const {
        std::vector<std::shared_ptr<Entity>> added;
        for (const auto& component : scene_.Components()) {
            if (std::find(components_.begin(), components_.end(), component.key) == components_.end())
                added.push_back(component.value);
        }
        for (const auto& child : scene_.Children()) {
            if (std::find(children_.begin(), children_.end(), child.key) == children_.end())
                added.push_back(child.value);
        }
        for (auto entity = added.rbegin(); entity != added.rend(); ++entity)
            (*entity)->Dispose();
    }

private:
    const EntityScene& scene_;
    std::vector<const TypeInfo*> components_;
    std::vector<int64_t> children_;
};

// Puts a Save read from `file` into the tree and runs `check` on it, as one step: a failure anywhere in it,
// thrown or only logged by the guard of a lifecycle system, takes out again what the step added and fails
// naming the file, so the file counts as unreadable and its backup can be tried in its place.
void LoadIntoTree(SaveComponent& saves, const std::shared_ptr<framework::Save>& save,
                  const std::function<void(framework::Save&)>& check, const std::filesystem::path& file) {
    const EntityScene& scene = *EntitySceneHelper::DomainScene(saves);
    const RootSnapshot before(scene);
    std::string failure;
    size_t failures = 0;
    {
        const LogPrinter::ErrorCapture capture;
        try {
            SaveComponentSystem::Load(saves, save);
            if (check) check(*save);
        } catch (const std::exception& thrown) {
            failure = thrown.what();
            ++failures;
        }
        failures += capture.Errors().size();
        if (failure.empty() && !capture.Errors().empty()) failure = capture.Errors().front();
        if (failures == 0) return;
        // What the half-loaded tree says as it goes follows from the failure above.
        before.RemoveTheRest();
        if (const EntityRef<framework::Save>* recorded = saves.saveFiles.Find(save->Index());
            recorded && recorded->Get() == save.get()) {
            saves.saveFiles.Erase(save->Index());
        }
        save->Dispose();
    }
    if (failures > 1) failure += " (and " + std::to_string(failures - 1) + " more failures)";
    throw SaveFormatError(file.string() + ": " + failure);
}

ScaleTimerComponent* UnscaledTimers(const SaveIOComponent& self) {
    const TimeScaleComponent* timeScale = EntitySceneHelper::DomainScene(self)->GetComponent<TimeScaleComponent>();
    return timeScale ? timeScale->UnscaleTimerComponent.Get() : nullptr;
}

} // namespace

std::string SaveIOComponentSystem::GetSaveFileName(int32_t index) {
    std::string name(SaveIOComponent::SaveFileNameFormat);
    name.replace(name.find("{0}"), 3, std::to_string(index));
    return name;
}

std::filesystem::path SaveIOComponentSystem::GetSaveFilePath(const SaveIOComponent& self, int32_t index) {
    return self.storeSettings.fullPath / GetSaveFileName(index);
}

bool SaveIOComponentSystem::FileExist(const SaveIOComponent& self, int32_t index) {
    return platform::SaveDataStore::Exists(GetSaveFilePath(self, index));
}

void SaveIOComponentSystem::Save(SaveIOComponent& self) {
    SaveIOComponent::lastSaveFailed = true;
    framework::SaveComponent* saves = self.SaveComponent.Get();
    if (!saves) {
        LogPrinter::Error("nothing saved: no SaveComponent is linked to the SaveIOComponent");
        return;
    }
    const std::filesystem::path path = GetSaveFilePath(self, saves->currentIndex);
    if (self.keepUnreadableFile) {
        SaveIOComponent::lastSaveFailed = false;
        LogPrinter::Warning("not saving: " + path.string() + " could not be read and is kept as it is");
        return;
    }
    framework::Save* save = SaveComponentSystem::GetCurrent(*saves);
    if (!save) {
        LogPrinter::Error("nothing saved to " + path.string() + ": there is no Save for slot " +
                          std::to_string(saves->currentIndex));
        return;
    }
    try {
        if (self.beforeSave) self.beforeSave(*EntitySceneHelper::DomainScene(self));
        // The whole tree is serialized before the store is called, so a failure here leaves the file as it was.
        const std::vector<uint8_t> bytes = BinaryPackHelper::Serialize(SavedClasses(), *save);
        platform::SaveDataStore::WriteAllBytes(path, bytes);
    } catch (const platform::SaveDataError& failure) {
        if (failure.Kind() == platform::SaveDataErrorKind::AccessDenied) {
            LogPrinter::Error(failure.what());
        } else {
            LogPrinter::Error(std::string("IO ") + failure.what());
        }
        throw;
    } catch (const std::exception& failure) {
        LogPrinter::Error("cannot save " + path.string() + ": " + failure.what());
        throw;
    }
    SaveIOComponent::lastSaveFailed = false;
}

void SaveIOComponentSystem::SaveImmediate(SaveIOComponent& self) {
    if (!HasSaveTimer(self)) {
        Save(self);
        return;
    }
    StopSaveTimer(self);
    try {
        Save(self);
    } catch (...) {
        StartSaveTimer(self);
        throw;
    }
    StartSaveTimer(self);
}

bool SaveIOComponentSystem::TrySaveImmediate(SaveIOComponent& self) {
    if (!self.gameRunning) {
        LogPrinter::Warning("not saving: the game did not start up, so its save files stay as they were");
        return true;
    }
    try {
        SaveImmediate(self);
    } catch (const std::exception&) {
        // Save logged it and recorded it in lastSaveFailed.
    }
    return !SaveIOComponent::lastSaveFailed;
}

void SaveIOComponentSystem::StartSaveTimer(SaveIOComponent& self) {
    if (HasSaveTimer(self)) return;
    ScaleTimerComponent* timers = UnscaledTimers(self);
    if (!timers)
        throw std::logic_error("the periodic save runs on the root scene's TimeScaleComponent, and there is none");
    self.saveTimerId = ScaleTimerComponentSystem::NewRepeatedTimer(*timers, static_cast<double>(self.saveInterval),
                                                                   TimerInvokeType::SaveFile, EntityRef<Entity>(self));
}

void SaveIOComponentSystem::StopSaveTimer(SaveIOComponent& self) {
    if (ScaleTimerComponent* timers = UnscaledTimers(self)) {
        ScaleTimerComponentSystem::Remove(*timers, self.saveTimerId);
    }
    self.saveTimerId = 0;
}

bool SaveIOComponentSystem::HasSaveTimer(const SaveIOComponent& self) {
    return self.saveTimerId > 0;
}

void SaveFileTimer::Run(SaveIOComponent* self) {
    if (!self) return;
    try {
        SaveIOComponentSystem::Save(*self);
    } catch (const std::exception&) {
        // Save logged it and recorded it in lastSaveFailed; the next period tries again.
    }
}

std::shared_ptr<framework::Save> SaveIOComponentSystem::Load(SaveIOComponent& self, const std::filesystem::path& path,
                                                             const std::function<void(framework::Save&)>& check) {
    try {
        framework::SaveComponent* saves = self.SaveComponent.Get();
        if (!saves) throw std::logic_error("a save is loaded into the root scene's SaveComponent, and none is linked");
        std::shared_ptr<framework::Save> save;
        platform::SaveDataStore::ReadSave(path, [&](std::span<const uint8_t> bytes, const std::filesystem::path& file) {
            std::shared_ptr<framework::Save> read = DecodeSave(bytes, file, saves->currentIndex);
            // Ids issued later in the run must not repeat a loaded Id, even with the device clock set back.
            if (IdGenerator* ids = IdGenerator::Instance()) {
                ForEachSavedEntity(SavedClasses(), *read,
                                   [ids](const Entity& entity) { ids->NoteSavedId(entity.Id()); });
            }
            LoadIntoTree(*saves, read, check, file);
            save = std::move(read);
        });
        return save;
    } catch (...) {
        self.keepUnreadableFile = true;
        throw;
    }
}

void SaveIOComponentAwakeSystem::Awake(SaveIOComponent& self) {
    SaveIOComponent::Instance = EntityRef<SaveIOComponent>(self);
    SaveIOComponent::lastSaveFailed = false;
    self.storeSettings = platform::DefaultSaveDataSettings();
}

} // namespace framework
