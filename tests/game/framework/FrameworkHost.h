#pragma once

// Brings the framework's singletons up on a virtual clock for one test, in start-up order, with the log
// recorded instead of printed; everything is torn down again when the host goes out of scope.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/FailureHook.h"
#include "engine/platform/Clock.h"
#include "game/framework/ClassList.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/IdGenerator.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/Registration.h"
#include "game/framework/Root.h"
#include "game/framework/Singleton.h"
#include "game/framework/TimeInfo.h"

namespace framework::testing {

class RecordingLogOutput final : public ILogOutput {
public:
    void Info(std::string_view message) override { infos.emplace_back(message); }
    void Warning(std::string_view message) override { warnings.emplace_back(message); }
    void Error(std::string_view message) override { errors.emplace_back(message); }

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

class FrameworkHost {
public:
    /// 2024-01-15 12:00:00 UTC.
    static constexpr int64_t kDefaultStartUtcMs = 1'705'320'000'000;

    /// `classes` are the test's own, listed after the framework's.
    explicit FrameworkHost(const ClassList& classes = {}, int64_t startUtcMs = kDefaultStartUtcMs) : clock(startUtcMs) {
        platform::InstallClock(&clock);
        auto output = std::make_unique<RecordingLogOutput>();
        log = output.get();
        LogPrinter::Setup(std::move(output));
        async::SetFailureHook([](std::exception_ptr failure) { LogPrinter::Error(async::DescribeFailure(failure)); });
        Game::AddSingleton<TimeInfo>();
        Game::AddSingleton<ObjectPool>();
        Game::AddSingleton<IdGenerator>();
        ClassList all;
        RegisterClasses(all);
        all.Append(classes);
        Game::AddSingleton<EntityEventSystem>().AddTypes(all);
        Game::AddSingleton<Root>();
    }

    ~FrameworkHost() {
        Game::Close();
        async::SetFailureHook(nullptr);
        LogPrinter::Setup(nullptr);
        platform::InstallClock(nullptr);
    }

    FrameworkHost(const FrameworkHost&) = delete;
    FrameworkHost& operator=(const FrameworkHost&) = delete;

    [[nodiscard]] EntityScene& Scene() const { return *Root::Instance()->Scene(); }

    /// One frame `ms` after the last: the clock moves, then the frame and late-frame steps run.
    void Frame(int64_t ms = 16) {
        clock.Advance(ms);
        Game::Update();
        Game::LateUpdate();
    }

    platform::VirtualClock clock;
    RecordingLogOutput* log = nullptr;
};

} // namespace framework::testing
