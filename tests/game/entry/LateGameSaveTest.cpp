// A late-game save, played to by the test player from a new game to the third world, the game quit and
// started again every two minutes of play (a new game's first load turns on the switches that check
// themselves only then, such as the backpack's; later loads change nothing): the game loads the
// save file the last quit wrote and, quitting at once, writes the same bytes again; and the save holds every
// saved class of the game. With MS_SAVE_SEEDS naming a folder it writes the save there too, as
// late-game.bin (scripts/save-seeds keeps the save fuzz corpus current).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/entry/CodeLoader.h"
#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"
#include "game/framework/Save.h"
#include "game/offers/battlepass/BattlePassTaskComponent.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlaySession.h"

namespace entry {
namespace {

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int32_t ClaimedTaskLevels(const framework::EntityScene& scene) {
    const auto* tasks = scene.GetComponent<offers::BattlePassTaskComponent>();
    int32_t claimed = 0;
    if (!tasks) return claimed;
    for (const auto& child : offers::BattlePassTaskComponentSystem::GetChildDict(*tasks).dict) {
        const framework::Entity* task = child.value.Get();
        const auto* level = task ? task->GetComponent<economy::WrapLevelComponent>() : nullptr;
        if (level) claimed += level->level - 1;
    }
    return claimed;
}

// Saved classes that a game at any stage may lack: the entity store the game files nothing in, and the
// producers picked for a selective-feature offer, saved only while one runs.
const std::set<std::string_view> kNotAlwaysSaved = {"DBCollection", "EntityInfo"};

TEST(LateGameSave, EverySavedClassOfTheThirdWorldRoundTripsToTheSameBytes) {
    testsupport::LogCapture log;
    testsupport::GameSandbox sandbox("late-game");
    const int seconds = testsupport::PlayUntil(sandbox, testsupport::WorldUnlocked<3>, 2 * 3600, 2 * 60);
    ASSERT_GT(seconds, 0) << "the third world was not reached";
    std::printf("world 3 unlocked at %d s\n", seconds);

    const std::vector<uint8_t> written = ReadBytes(sandbox.SavePath());
    ASSERT_FALSE(written.empty());
    // The save fuzz corpus keeps this save as a seed; scripts/save-seeds writes it there again.
    if (const char* seeds = std::getenv("MS_SAVE_SEEDS"))
        std::ofstream(std::filesystem::path(seeds) / "late-game.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(written.data()), static_cast<std::streamsize>(written.size()));
    {
        // The game loads the save and quits at once, on the same clock: it writes the same bytes again.
        testsupport::GameBoot boot(sandbox);
        ASSERT_TRUE(boot.Launcher().StartedUp());
        EXPECT_GT(ClaimedTaskLevels(testsupport::GameBoot::Scene()), 0) << "the player claimed no battle-pass task";
    }
    EXPECT_TRUE(ReadBytes(sandbox.SavePath()) == written) << "the save changed on a load and a save";

    framework::SaveTagTable tags;
    const framework::ClassList classes = CodeLoader::GetAssemblyTypes(tags);
    const auto save = framework::BinaryPackHelper::Deserialize<framework::Save>(tags, written);
    // Every class the game keeps in another is declared where it is registered, or the load above would
    // have refused the file.
    EXPECT_NO_THROW(framework::SaveSystem::CheckTree(tags, *save));
    std::set<std::string_view> saved;
    framework::ForEachSavedEntity(tags, *save,
                                  [&](const framework::Entity& entity) { saved.insert(entity.Type().ShortName()); });
    std::vector<std::string_view> missing;
    for (const framework::TypeInfo* type : classes.SavedClasses()) {
        if (!saved.contains(type->ShortName()) && !kNotAlwaysSaved.contains(type->ShortName()))
            missing.push_back(type->ShortName());
    }
    std::string names;
    for (std::string_view name : missing)
        names += std::string(name) + " ";
    EXPECT_TRUE(missing.empty()) << "not in the save: " << names;

    // The codec alone, decoding and encoding again, writes fewer bytes than the game and loses nothing. A
    // switch or timer that its owner writes in place as well as among its children (SavedChildRef) is read
    // once, as the child: the reader skips the copy in place, and the owner's deserialize step, which only
    // the game's load runs, binds the member to the child. Encoded before that step, the member writes
    // "none", one byte where the game writes the child's record again. From then on the bytes hold still.
    const std::vector<uint8_t> alone = framework::BinaryPackHelper::Serialize(tags, *save);
    std::printf("the game writes %zu bytes, the codec alone %zu\n", written.size(), alone.size());
    EXPECT_LT(alone.size(), written.size());
    const auto again = framework::BinaryPackHelper::Deserialize<framework::Save>(tags, alone);
    EXPECT_TRUE(framework::BinaryPackHelper::Serialize(tags, *again) == alone);
    const auto countByClass = [&](const framework::Save& one) {
        std::map<std::string_view, int> counts;
        framework::ForEachSavedEntity(tags, one,
                                      [&](const framework::Entity& entity) { ++counts[entity.Type().ShortName()]; });
        return counts;
    };
    EXPECT_EQ(countByClass(*again), countByClass(*save));
    EXPECT_TRUE(log.Messages(platform::LogLevel::Error).empty());
}

} // namespace
} // namespace entry
