#include "game/entry/ProcessEntry.h"

#include "engine/async/FailureHook.h"
#include "game/entry/CodeLoader.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/IdGenerator.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/Singleton.h"
#include "game/framework/TimeInfo.h"
#include "game/framework/TimerComponent.h"

namespace entry::ProcessEntry {

void Start() {
    async::SetFailureHook(
        [](std::exception_ptr failure) { framework::LogPrinter::Error(async::DescribeFailure(failure)); });
    framework::Game::AddSingleton<framework::TimeInfo>();
    framework::Game::AddSingleton<framework::ObjectPool>();
    framework::Game::AddSingleton<framework::IdGenerator>();
    framework::Game::AddSingleton<framework::EntityEventSystem>();
    framework::Game::AddSingleton<framework::TimerComponent>();
    framework::Game::AddSingleton<CodeLoader>().Start();
}

} // namespace entry::ProcessEntry
