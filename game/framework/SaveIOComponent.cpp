#include "game/framework/SaveIOComponent.h"

#include "game/framework/EntityScene.h"
#include "game/framework/IdGenerator.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/TimerInvokeType.h"

#include <exception>
#include <stdexcept>

namespace framework {
namespace {

// Ids issued later in the run must not repeat a loaded child's Id, even with the device clock set back.
void NoteSavedIds(const Entity& entity, IdGenerator& ids) {
    ids.NoteSavedId(entity.Id());
    for (const EntitySet* set : {entity.ComponentsDB(), entity.ChildrenDB()}) {
        if (!set) continue;
        for (const auto& entry : *set)
            NoteSavedIds(*entry.value, ids);
    }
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
    framework::SaveComponent* saves = self.SaveComponent.Get();
    if (!saves) return;
    framework::Save* save = SaveComponentSystem::GetCurrent(*saves);
    if (!save) return;
    const std::filesystem::path path = GetSaveFilePath(self, save->Index());
    if (self.keepUnreadableFile) {
        LogPrinter::Warning("not saving: " + path.string() + " could not be read and is kept as it is");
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
        LogPrinter::Error(failure.what());
        throw;
    }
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
    if (self) SaveIOComponentSystem::Save(*self);
}

std::shared_ptr<framework::Save> SaveIOComponentSystem::Load(SaveIOComponent& self, const std::filesystem::path& path) {
    try {
        std::vector<uint8_t> bytes;
        try {
            bytes = platform::SaveDataStore::ReadAllBytes(path);
        } catch (const platform::SaveDataError& failure) {
            LogPrinter::Error(failure.what());
            throw;
        }
        std::shared_ptr<framework::Save> save = BinaryPackHelper::Deserialize<framework::Save>(SavedClasses(), bytes);
        if (IdGenerator* ids = IdGenerator::Instance()) {
            NoteSavedIds(*save, *ids);
            if (save->entities) {
                for (const auto& entry : *save->entities)
                    NoteSavedIds(*entry.value, *ids);
            }
        }
        framework::SaveComponent* saves = self.SaveComponent.Get();
        if (!saves) throw std::logic_error("a save is loaded into the root scene's SaveComponent, and none is linked");
        SaveComponentSystem::Load(*saves, save);
        return save;
    } catch (...) {
        self.keepUnreadableFile = true;
        throw;
    }
}

void SaveIOComponentAwakeSystem::Awake(SaveIOComponent& self) {
    SaveIOComponent::Instance = EntityRef<SaveIOComponent>(self);
    self.storeSettings = platform::DefaultSaveDataSettings();
}

} // namespace framework
