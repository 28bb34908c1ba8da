/*
 * Brings the process up in one pass and routes failures of fire-and-forget tasks to the log. Start
 * sets the failure hook first, so a task that fails during the later steps already reaches
 * LogTaskFailure. The code loader is created midway but started last, once the ports and the ad
 * bundle are in place.
 */
#include "game/entry/ProcessEntry.h"

#include <exception>
#include <set>
#include <string>

#include "engine/assets/ContentError.h"
#include "engine/async/FailureHook.h"
#include "game/entry/AdBundleStart.h"
#include "game/entry/CodeLoader.h"
#include "game/entry/Global.h"
#include "game/entry/PlatformPorts.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/IdGenerator.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/Singleton.h"
#include "game/framework/TimeInfo.h"
#include "game/framework/TimerComponent.h"
#include "game/offers/ads/ADSdkWrapper.h"

namespace entry::ProcessEntry {

void LogTaskFailure(std::exception_ptr failure) {
    // Rethrowing is how the type behind an exception_ptr is told; failure must not be null.
    try {
        std::rethrow_exception(failure);
    } catch (const assets::ContentError& unreadable) {
        // Every object of the scene that loads a damaged file fails on it alike; the file is named once.
        static std::set<std::string> named;
        // Keyed by message text: a second failure with the same text returns here, a different
        // text is logged.
        if (!named.insert(unreadable.what()).second) return;
    } catch (...) {
    }
    framework::LogPrinter::Error(async::DescribeFailure(failure));
}

void Start() {
    async::SetFailureHook(&LogTaskFailure);
    framework::Game::AddSingleton<framework::TimeInfo>();
    framework::Game::AddSingleton<framework::ObjectPool>();
    framework::Game::AddSingleton<framework::IdGenerator>();
    framework::Game::AddSingleton<framework::EntityEventSystem>();
    framework::Game::AddSingleton<framework::TimerComponent>();
    CodeLoader& loader = framework::Game::AddSingleton<CodeLoader>();
    // The ad bundle comes up beside the game, before the game's start-up subscribes to its notifications.
    PlatformPorts::Install();
    const Global* global = Global::Instance();
    framework::Game::AddSingleton(AdBundleStart::NewBundle(global ? global->resourcesReferenceContainer : nullptr));
    // Looks the script up on each call rather than capturing global, which may be destroyed by
    // then; without one the name is empty.
    offers::ADSdkWrapper::InstallGameShortenedName([] {
        const Global* running = Global::Instance();
        return running ? running->GameShortenedName() : std::string();
    });
    loader.Start();
}

} // namespace entry::ProcessEntry
