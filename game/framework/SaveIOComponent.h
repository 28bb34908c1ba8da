#pragma once

// The owner of the save file on the root scene: where it lies ("SaveFile1.data" in the save-data folder),
// writing the current Save to it, reading it back into the tree, and the moments the game saves: every
// 60000 ms of unscaled game time (so never while the time scale is paused), when the application loses
// focus and when it is paused (SaveEvents.h), and when it quits.
//
// A save is serialized on the main thread and written by the store's writer thread (SaveFileWriter.h), so no
// frame waits for the disk; the frame after a write ended reports it. The saves that may be the game's last
// (focus loss, pause, quit, and the first save of a new game) wait for the write and report it at once.

#include "engine/platform/SaveDataStore.h"
#include "engine/platform/SaveFileWriter.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/Save.h"
#include "game/framework/SystemTypes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class EntityScene;

class SaveIOComponent final : public Entity {
public:
    static constexpr std::string_view SaveFileNameFormat = "SaveFile{0}.data";
    /// The one SaveIOComponent, set by its awake system.
    static inline EntityRef<SaveIOComponent> Instance;

    platform::SaveDataSettings storeSettings;
    /// Writes the save files off the main thread; made by the awake system.
    std::unique_ptr<platform::SaveFileWriter> writer;
    /// The running periodic save timer, 0 when none runs.
    int64_t saveTimerId = 0;
    int64_t saveInterval = 60000;
    /// The root scene's SaveComponent, linked by the start-up sequence.
    EntityRef<framework::SaveComponent> SaveComponent;
    /// Runs on the root scene right before every save is serialized, so each save carries the time it was
    /// written; the economy's role record installs it at start-up (the framework cannot call up into it).
    void (*beforeSave)(EntityScene& scene) = nullptr;
    /// Set once the save file failed to load: it is kept as it is and no later save writes over it.
    bool keepUnreadableFile = false;
    /// Set by the start-up once it reached the running game. Until then the saves the game makes on its own
    /// (focus loss, pause, quit) write nothing, so a start-up that stopped leaves the files it found as they
    /// were.
    bool gameRunning = false;
    /// Whether the last save request of the run failed: it wrote nothing, or found nothing to write. Kept
    /// after the component is gone, so the process can report a quit save that failed.
    static inline bool lastSaveFailed = false;
};

namespace SaveIOComponentSystem {

[[nodiscard]] std::string GetSaveFileName(int32_t index);
[[nodiscard]] std::filesystem::path GetSaveFilePath(const SaveIOComponent& self, int32_t index);
/// Whether there is a save to load for the slot: its file, or the backup of an interrupted write.
[[nodiscard]] bool FileExist(const SaveIOComponent& self, int32_t index);

/// Serializes the current Save and hands it to the writer, without waiting for the disk. A failure to
/// serialize is logged, recorded in lastSaveFailed and passed on to the caller; a failed write is logged
/// once, naming the file ("IO {0}" for the disk, "{0}" for anything else), and recorded when it ends
/// (ReportWrites). Without a linked SaveComponent or a current Save nothing is written, which is logged and
/// recorded as a failure too.
void Save(SaveIOComponent& self);
/// Saves now and waits until the save is on disk; its failure is logged, recorded and passed on to the
/// caller. A running periodic save starts its interval again from this moment, whether the save succeeded
/// or not, so saves never come in pairs and a failed save does not end the periodic ones.
void SaveImmediate(SaveIOComponent& self);
/// SaveImmediate for the moments the game saves on its own (focus loss, pause, quit): the failure Save
/// logged and recorded goes no further. Before the game runs it writes nothing. Returns whether no save
/// failed.
bool TrySaveImmediate(SaveIOComponent& self);
/// Reads the file at `path`, puts its Save into the tree, runs `check` on it (the start-up's save check) and
/// returns it. The Save must be the one of the SaveComponent's current slot. A file that cannot be read,
/// decoded or put into the tree, or whose check fails, is unreadable: what it added to the tree is taken out
/// again and its backup is tried in its place (SaveDataStore::ReadSave). Every failure names its file and
/// passes on unlogged, for the caller to report once (the start-up's failure hook), and marks the file as
/// one never to overwrite.
std::shared_ptr<framework::Save> Load(SaveIOComponent& self, const std::filesystem::path& path,
                                      const std::function<void(framework::Save&)>& check = {});

/// Logs how each write ended and records it in lastSaveFailed, in order; returns the failure of the last.
std::optional<platform::SaveDataError> ReportWrites(std::vector<platform::SaveWriteResult> results);
/// Waits until every save handed over is on disk, then ReportWrites.
std::optional<platform::SaveDataError> FinishWrites(SaveIOComponent& self);

/// Starts the periodic save on the root scene's unscaled game clock, unless it runs already. Fails when
/// the root scene has no TimeScaleComponent.
void StartSaveTimer(SaveIOComponent& self);
void StopSaveTimer(SaveIOComponent& self);
[[nodiscard]] bool HasSaveTimer(const SaveIOComponent& self);

} // namespace SaveIOComponentSystem

/// The periodic save: a plain Save, which leaves the timer's rhythm alone.
class SaveFileTimer final : public ATimer<SaveIOComponent> {
protected:
    void Run(SaveIOComponent* self) override;
};

class SaveIOComponentAwakeSystem final : public AwakeSystem<SaveIOComponent> {
protected:
    void Awake(SaveIOComponent& self) override;
};

/// Reports the writes that ended since the last frame.
class SaveIOComponentUpdateSystem final : public UpdateSystem<SaveIOComponent> {
protected:
    void Update(SaveIOComponent& self) override;
};

} // namespace framework
