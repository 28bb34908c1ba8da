#pragma once

// Runs one table of start-up steps: the filled slots in table order, each awaited before the next, with the
// root scene checked again before every step (a step may span frames in which the game quits). The empty
// slots, steps of subsystems this build does not have yet, are named once in the log.

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/async/Task.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/StartupSteps.h"

namespace entry {

template <class Table> async::Task<> RunStartupSteps(framework::EntityScene& scene, const Table& steps) {
    const framework::EntityRef<framework::EntityScene> root(scene);
    std::string absent;
    steps.ForEach([&absent](auto slot, const framework::StartupStep* step) {
        if (step) return;
        if (!absent.empty()) absent += ", ";
        absent += Table::Name(slot);
    });
    if (!absent.empty()) framework::LogPrinter::Info("start-up steps not in this build: " + absent);

    for (size_t position = 0; position < Table::kSize; ++position) {
        const auto slot = Table::SlotAt(position);
        const framework::StartupStep* step = steps.Find(slot);
        if (!step) continue;
        if (!root)
            throw std::runtime_error("the root scene went before the start-up step " + std::string(Table::Name(slot)));
        co_await (*step)(*root.Get());
    }
}

} // namespace entry
