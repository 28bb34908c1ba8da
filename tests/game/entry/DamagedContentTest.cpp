#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlaySession.h"
#include "tests/support/WorldProducers.h"

namespace entry {
namespace {

// The producers of the current world at work; each has a cat of the first kind.
bool ThreeProducersWork(const framework::EntityScene& rootScene) {
    const production::World* world = production::WorldSystem::GetCurrentWorld(rootScene);
    int working = 0;
    if (world)
        testsupport::ForEachProducer(*world, [&working](const production::Producer& producer) {
            if (production::ProducerSystem::IsManualAvailable(producer)) ++working;
        });
    return working >= 3;
}

// A damaged file of the scene is named once, however many of its objects load it: the skeleton of every
// producer's first cat, and the music of the first producer's first cat, a link that leads nowhere.
TEST(DamagedContent, AFileTheScenesObjectsCannotLoadIsNamedOnce) {
    const struct {
        const char* file;
        void (*damage)(const std::filesystem::path& file);
    } cases[] = {
        {"skeletons/Skel_People_Cat01.json",
         [](const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc) << "{"; }},
        {"audio/producer_01_1.wav",
         [](const std::filesystem::path& file) {
             std::filesystem::remove(file);
             std::filesystem::create_symlink("gone.wav", file);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const testsupport::ContentCopy content("damaged-content");
        c.damage(content.Path() / c.file);
        testsupport::GameSandbox sandbox("damaged-content", content.Path());
        const testsupport::LogCapture log;
        ASSERT_GT(testsupport::PlayUntil(sandbox, ThreeProducersWork, 3600, 600), 0);
        const std::vector<std::string> errors = log.Messages(platform::LogLevel::Error);
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [&c](const std::string& line) { return line.find(c.file) != std::string::npos; }),
                  1)
            << ::testing::PrintToString(errors);
    }
}

} // namespace
} // namespace entry
