/*
 * Checks that the saved classes register under distinct tags, and that a role carries a fresh
 * login time into the save file. The second test follows the whole path: the role is created under
 * a test clock, put into a save, written to a temporary folder, then read back both as an object
 * and as raw bytes. The data folder is process-wide state, so it is installed before the host is
 * built and reset at the end.
 */
#include "game/economy/RoleComponent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/SaveDataStore.h"
#include "game/economy/Registration.h"
#include "game/framework/EntityScene.h"
#include "game/framework/Registration.h"
#include "game/framework/Save.h"
#include "game/framework/SaveIOComponent.h"
#include "game/framework/SaveRegistration.h"
#include "tests/game/framework/FrameworkHost.h"
#include "tests/support/EconomyHost.h"
#include "tests/support/TempFolder.h"

namespace economy {
namespace {
namespace BinaryPackHelper = framework::BinaryPackHelper;
using framework::ClassList;
using framework::SaveTagTable;

/// Every subsystem's list after the framework's core (which the test host registers), in the code
/// loader's order, entered in one table.
void RegisterEverySubsystem(ClassList& classes, SaveTagTable& tags) {
    framework::AddSaveClasses(classes, tags);
    RegisterClasses(classes, tags);
}

TEST(SavedClasses, NoTagIsRegisteredTwice) {
    ClassList classes;
    SaveTagTable tags;
    EXPECT_NO_THROW(RegisterEverySubsystem(classes, tags));
    // Equal counts show that no saved class went without a tag and that no entry replaced another.
    EXPECT_EQ(tags.Size(), classes.SavedClasses().size());
    ASSERT_NE(tags.FindByTag(RoleComponent::kSaveTag), nullptr);
    EXPECT_EQ(tags.FindByTag(RoleComponent::kSaveTag)->type, &framework::TypeOf<RoleComponent>());
}

TEST(RoleComponent, CreationAndEverySaveStampTheTime) {
    const testsupport::TempFolder temp("role");
    const std::filesystem::path& folder = temp.Path();
    platform::InstallDataFolder(folder);

    // The clock starts 999 ms into a second because lastLoginTime holds whole seconds, cut off and
    // not rounded: 1'705'320'000'999 ms gives 1'705'320'000.
    framework::testing::FrameworkHost host{testsupport::EconomyClasses(), 1'705'320'000'999};
    framework::EntityScene& scene = host.Scene();
    auto& role = scene.AddComponent<RoleComponent>();
    EXPECT_EQ(role.lastLoginTime, 1'705'320'000);

    auto& io = scene.AddComponent<framework::SaveIOComponent>();
    auto& saves = scene.AddComponent<framework::SaveComponent>();
    io.SaveComponent = framework::EntityRef<framework::SaveComponent>(saves);
    // The new time reaches the file through this hook, so it must be set before SaveImmediate
    // runs.
    io.beforeSave = &RoleComponentSystem::RefreshBeforeSave;
    framework::SaveSystem::AddEntity(framework::SaveComponentSystem::CreateSave(saves, 1), role);

    // 999 ms + 90'500 ms is 91'499 ms past the starting second, which cuts to 91 s.
    host.clock.Advance(90'500);
    framework::SaveIOComponentSystem::SaveImmediate(io);
    EXPECT_EQ(role.lastLoginTime, 1'705'320'091);

    std::ifstream file(folder / "SaveFile1.data", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto save = BinaryPackHelper::Deserialize<framework::Save>(framework::SavedClasses(), bytes);
    // The unchecked cast relies on the role being the one entity added to this save.
    const auto& saved = static_cast<const RoleComponent&>(*save->entities->begin()->value);
    EXPECT_EQ(saved.lastLoginTime, 1'705'320'091);

    // The record: tag 2001, four members, the time last.
    const std::vector<uint8_t> tail(bytes.end() - 28, bytes.end());
    // The 28 bytes are 3 for the tag, 1 for the member count, 4 + 4 for two collections with
    // length -1, 8 for the Id and 8 for the time, low byte first: 0x65A51E9B is 1'705'320'091.
    const std::vector<uint8_t> expected = {0xFA, 0xD1, 0x07, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                           0xFF, 0xFF, 0,    0,    0,    0,    0,    0,    0,    0,
                                           0x9B, 0x1E, 0xA5, 0x65, 0,    0,    0,    0};
    EXPECT_EQ(tail, expected);

    platform::InstallDataFolder({});
}

} // namespace
} // namespace economy
