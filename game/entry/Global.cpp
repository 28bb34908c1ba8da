/*
 * Turns the scene's authored values into the global script and passes the engine's calls on to the
 * process entry and the singletons. Only the copy that became the instance runs OnAwake.
 */
#include "game/entry/Global.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/entry/ProcessEntry.h"
#include "game/entry/StartupProgress.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/Singleton.h"
#include "game/framework/StringFormat.h"

namespace entry {

// For example, an authored language of 5000000000 becomes 2147483647, where a plain narrowing
// would give 705032704.
Global::Global(const assets::AuthoredValues& values)
    : SceneGlobal(values), gameShortenedName(values.String("gameShortenedName", "")),
      // Out-of-range numbers stay out of range (and are refused by the language switch), never wrap.
      languageType(static_cast<config::LanguageType>(std::clamp<int64_t>(
          values.Int("languageType", 2), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))) {}

const std::string& Global::GameShortenedName() const {
    if (gameShortenedName.empty())
        framework::LogPrinter::Error(
            framework::StringFormat::Format("游戏缩写名没有配置，{0}配置正式缩写名", kTypeName));
    return gameShortenedName;
}

void Global::OnAwake() {
    Wake(Owner());
}

void Global::Start() const {
    try {
        ProcessEntry::Start();
    } catch (...) {
        // Recorded before the rethrow, so Launcher::Quit sees Failed and does not also log an
        // unfinished start-up.
        StartupProgress::Reach(StartupStage::Failed);
        throw;
    }
}

void Global::Update() {
    framework::Game::Update();
}

void Global::LateUpdate() {
    framework::Game::LateUpdate();
}

void Global::Quit() {
    framework::Game::Close();
}

} // namespace entry
