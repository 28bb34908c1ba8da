#include "game/framework/SaveIOComponent.h"

#include "game/framework/EntityScene.h"
#include "game/framework/IdGenerator.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/TimerInvokeType.h"

#include <algorithm>
#include <exception>
#include <optional>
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

void LogWriteFailure(const platform::SaveDataError& failure) {
    if (failure.Kind() == platform::SaveDataErrorKind::AccessDenied) {
        LogPrinter::Error(failure.what());
    } else {
        LogPrinter::Error(std::string("IO ") + failure.what());
    }
}

// Hands the current Save to the writer; false when there is nothing to write (said, and recorded in
// lastSaveFailed). A failure to serialize is logged, recorded and thrown; the file stays as it was.
bool HandOver(SaveIOComponent& self) {
    framework::SaveComponent* saves = self.SaveComponent.Get();
    if (!saves) {
        SaveIOComponent::lastSaveFailed = true;
        LogPrinter::Error("nothing saved: no SaveComponent is linked to the SaveIOComponent");
        return false;
    }
    const std::filesystem::path path = SaveIOComponentSystem::GetSaveFilePath(self, saves->currentIndex);
    if (self.keepUnreadableFile) {
        SaveIOComponent::lastSaveFailed = false;
        LogPrinter::Warning("not saving: " + path.string() + " could not be read and is kept as it is");
        return false;
    }
    framework::Save* save = SaveComponentSystem::GetCurrent(*saves);
    if (!save) {
        SaveIOComponent::lastSaveFailed = true;
        LogPrinter::Error("nothing saved to " + path.string() + ": there is no Save for slot " +
                          std::to_string(saves->currentIndex));
        return false;
    }
    std::vector<uint8_t> bytes;
    try {
        if (self.beforeSave) self.beforeSave(*EntitySceneHelper::DomainScene(self));
        // The whole tree is serialized here, on the main thread, so no game state changes while it is.
        bytes = BinaryPackHelper::Serialize(SavedClasses(), *save);
    } catch (const std::exception& failure) {
        SaveIOComponent::lastSaveFailed = true;
        LogPrinter::Error("cannot save " + path.string() + ": " + failure.what());
        throw;
    }
    self.writer->Write(path, std::move(bytes));
    return true;
}

// Hands the save over and waits until it, and every write before it, is on disk: the moments that may be
// the game's last need it there. The failure of this save is thrown once reported.
void SaveAndWait(SaveIOComponent& self) {
    if (!HandOver(self)) {
        const bool failed = SaveIOComponent::lastSaveFailed;
        (void)SaveIOComponentSystem::FinishWrites(self);
        SaveIOComponent::lastSaveFailed = failed;
        return;
    }
    if (std::optional<platform::SaveDataError> failure = SaveIOComponentSystem::FinishWrites(self)) throw *failure;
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
    (void)HandOver(self);
}

void SaveIOComponentSystem::SaveImmediate(SaveIOComponent& self) {
    if (!HasSaveTimer(self)) {
        SaveAndWait(self);
        return;
    }
    StopSaveTimer(self);
    try {
        SaveAndWait(self);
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
        // Logged and recorded in lastSaveFailed where it happened.
    }
    return !SaveIOComponent::lastSaveFailed;
}

std::optional<platform::SaveDataError>
SaveIOComponentSystem::ReportWrites(std::vector<platform::SaveWriteResult> results) {
    std::optional<platform::SaveDataError> last;
    for (platform::SaveWriteResult& result : results) {
        if (result.warning) LogPrinter::Warning(*result.warning);
        last = std::move(result.failure);
        if (last) LogWriteFailure(*last);
        SaveIOComponent::lastSaveFailed = last.has_value();
    }
    return last;
}

std::optional<platform::SaveDataError> SaveIOComponentSystem::FinishWrites(SaveIOComponent& self) {
    return ReportWrites(self.writer->Wait());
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
    self.writer = std::make_unique<platform::SaveFileWriter>();
}

void SaveIOComponentUpdateSystem::Update(SaveIOComponent& self) {
    if (self.writer) (void)SaveIOComponentSystem::ReportWrites(self.writer->TakeResults());
}

} // namespace framework
