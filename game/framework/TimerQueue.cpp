/*
 * Bridges TimerQueue to the event system: a due timer's key and entity become an Invoke call, and
 * times that are too small become error logs.
 */
#include "game/framework/TimerQueue.h"

#include <stdexcept>
#include <string>

#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/StringFormat.h"

namespace framework::detail {

void InvokeTimerHandler(int32_t type, const EntityRef<Entity>& args) noexcept {
    Guarded([&] {
        EntityEventSystem* events = EntityEventSystem::Instance();
        // Thrown inside the guard, which logs it; an exception leaving this noexcept function
        // would end the program.
        if (!events) throw std::logic_error("timer fired without an event system: " + std::to_string(type));
        events->Invoke(type, TimerCallback{args});
    });
}

void LogTimeTooSmall(double time) {
    LogPrinter::Error(StringFormat::Format("time too small: {0}", time));
}

void LogOnceTimeTooSmall(double tillTime) {
    LogPrinter::Error(StringFormat::Format("new once time too small: {0}", tillTime));
}

} // namespace framework::detail
