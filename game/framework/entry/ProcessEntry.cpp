/*
 * Brings the process up by hooking task failures to the log, then registering the singletons one
 * after another. The hook comes first so that a task forgotten during a later step already has its
 * failure logged.
 */
#include "game/framework/entry/ProcessEntry.h"

#include "engine/async/FailureHook.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/IdGenerator.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/Singleton.h"
#include "game/framework/TimeInfo.h"
#include "game/framework/TimerComponent.h"
#include "game/framework/entry/CodeLoader.h"

namespace framework::ProcessEntry {

void Start() {
    async::SetFailureHook([](std::exception_ptr failure) { LogPrinter::Error(async::DescribeFailure(failure)); });
    Game::AddSingleton<TimeInfo>();
    Game::AddSingleton<ObjectPool>();
    Game::AddSingleton<IdGenerator>();
    Game::AddSingleton<EntityEventSystem>();
    Game::AddSingleton<TimerComponent>();
    // Started through the reference AddSingleton returns, when the five singletons before it are
    // already registered.
    Game::AddSingleton<CodeLoader>().Start();
}

} // namespace framework::ProcessEntry
